#include "aplicacion/PopoverTextoAyuda.h"

#include <QLabel>

#include "aplicacion/AppDelegate.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/TextoConNegritas.h"

namespace aplicacion {

PopoverTextoAyuda::PopoverTextoAyuda(const Aspecto& a, QString clave) : clave_(std::move(clave)) {
    setObjectName(QString::fromLatin1(a.nombre));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, a.fondo);
    setPalette(p);
    texto_ = new QLabel(this);
    texto_->setObjectName(QString::fromLatin1(a.nombreTexto));
    texto_->setWordWrap(true);
    texto_->setTextFormat(Qt::RichText);
    texto_->setAlignment(a.alineacion);
    texto_->setStyleSheet(QStringLiteral("color: %1; background: %2")
                              .arg(a.colorTexto.name(), a.fondoTexto.alpha() == 0
                                                            ? QStringLiteral("transparent")
                                                            : a.fondoTexto.name()));
    texto_->setFont(ui::Fuentes::fuente(QString::fromLatin1(a.fuente), a.tamano));
}

void PopoverTextoAyuda::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    texto_->setText(ui::TextoConNegritas::desdeMarcado(textoLocalizado(clave_)).html());
}

void PopoverTextoAyuda::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    texto_->setGeometry(10, 5, width() - 20, height() - 10);
}

}  // namespace aplicacion
