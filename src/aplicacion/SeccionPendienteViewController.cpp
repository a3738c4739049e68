/*
 * Builds a plain page with a top bar, a back button and one centred line of text. The work is
 * split by stage: cargarVista makes the widgets with their colours and fonts, viewDidLoad fills in
 * the localized texts, and resizeEvent places everything by fixed distances from the edges. The
 * texts can only be set once the widgets exist, so cargarVista has to run before viewDidLoad.
 */
#include "aplicacion/SeccionPendienteViewController.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include "aplicacion/AppDelegate.h"
#include "aplicacion/EstiloAplicacion.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/TabBarController.h"

namespace aplicacion {

SeccionPendienteViewController::SeccionPendienteViewController(QString claveTitulo, QWidget* parent)
    : ui::ViewController(parent), claveTitulo_(std::move(claveTitulo)) {
    // Uses the member, since the parameter has already been moved from.
    setObjectName(QStringLiteral("seccionPendiente_") + claveTitulo_);
}

void SeccionPendienteViewController::cargarVista() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, estilo::kFondoPantalla);
    setPalette(p);

    barra_ = new QWidget(this);
    barra_->setAutoFillBackground(true);
    QPalette pb = barra_->palette();
    pb.setColor(QPalette::Window, estilo::kBanner);
    barra_->setPalette(pb);

    titulo_ = new QLabel(barra_);
    titulo_->setObjectName(QStringLiteral("tituloSeccion"));
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setStyleSheet(QStringLiteral("color: white"));
    titulo_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 15));

    volver_ = new QPushButton(barra_);
    volver_->setObjectName(QStringLiteral("botonVolver"));
    volver_->setFlat(true);
    volver_->setStyleSheet(QStringLiteral("color: white; border: none; text-align: left"));
    volver_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), 15));
    // The delegate is looked up at click time and nothing is captured; without a delegate or a tab
    // controller the click does nothing.
    connect(volver_, &QPushButton::clicked, this, [] {
        if (AppDelegate* d = AppDelegate::compartido(); d && d->tabBarController())
            d->tabBarController()->setSelectedIndex(static_cast<int>(secciones::IndiceSeccion::Home));
    });

    texto_ = new QLabel(this);
    texto_->setObjectName(QStringLiteral("textoPendiente"));
    texto_->setAlignment(Qt::AlignCenter);
    texto_->setWordWrap(true);
    texto_->setStyleSheet(QStringLiteral("color: white"));
    texto_->setFont(ui::Fuentes::fuente(QStringLiteral("HelveticaNeue-Light"), 17));
}

void SeccionPendienteViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    titulo_->setText(textoLocalizado(claveTitulo_));
    texto_->setText(textoLocalizado(QStringLiteral("Seccion en preparacion")));
    volver_->setText(QStringLiteral("< ") + textoLocalizado(QStringLiteral("Atrás")));
}

void SeccionPendienteViewController::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    // The child pointers stay null until cargarVista has run, so an earlier resize has nothing to
    // place.
    if (!barra_)
        return;
    const int w = e->size().width();
    barra_->setGeometry(0, 0, w, 50);
    // Equal margins of 80 keep the title centred on the whole bar, not on the space beside the
    // button: at a width of 320 it spans 80 to 240.
    titulo_->setGeometry(80, 15, w - 160, 20);
    volver_->setGeometry(8, 10, 90, 30);
    // Leaves 50 for the bar and the same below, so the text centres on the full page: at a height
    // of 480 its middle is at 240.
    texto_->setGeometry(20, 50, w - 40, e->size().height() - 100);
}

}  // namespace aplicacion
