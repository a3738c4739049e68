#include "plataforma/web/VistaWebMotor.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <unistd.h>

#include "plataforma/web/PaginaRestringida.h"

namespace web {

namespace {

// One off-the-record profile for every lesson view: no cookies, cache or history on disk. It
// lives as long as the application, after the last page.
QWebEngineProfile* perfilCompartido() {
    static QPointer<QWebEngineProfile> perfil;
    if (!perfil)
        perfil = new QWebEngineProfile(QCoreApplication::instance());
    return perfil;
}

}  // namespace

void VistaWebMotor::prepararEntorno() {
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

VistaWebMotor::VistaWebMotor(QWidget* padre, QUrl reproductor, std::function<void(const QUrl&)> abrirFuera) {
    prepararEntorno();
    vista_ = new QWebEngineView(padre);
    vista_->setObjectName(QStringLiteral("vistaWeb"));
    vista_->setContextMenuPolicy(Qt::NoContextMenu);
    pagina_ =
        new PaginaRestringida(perfilCompartido(), std::move(reproductor), std::move(abrirFuera), vista_);
    pagina_->setBackgroundColor(Qt::black);
    vista_->setPage(pagina_);
}

VistaWebMotor::~VistaWebMotor() {
    // The page goes before its view, and the view with its parent unless it went first.
    delete pagina_.data();
    delete vista_.data();
}

QWidget* VistaWebMotor::widget() {
    return vista_;
}

QWebEnginePage* VistaWebMotor::pagina() const {
    return pagina_;
}

void VistaWebMotor::cargarHtml(const QString& html, const QUrl& base) {
    if (!pagina_)
        return;
    pagina_->esperarCargaPropia();
    pagina_->setHtml(html, base);
}

}  // namespace web
