/*
 * Builds a word-wrapped rich-text label from a given look, fills it from a string-table key when
 * the view loads, and works out the height that text needs at a given width. Placing the label and
 * measuring it use the same two margins, so the height returned leaves the label the room it was
 * measured for.
 */
#include "aplicacion/PopoverTextoAyuda.h"

#include <QLabel>

#include <algorithm>

#include "aplicacion/AppDelegate.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/TextoConNegritas.h"

namespace aplicacion {

namespace {
constexpr int kMargenLados = 10;
constexpr int kMargenArribaYAbajo = 5;
}  // namespace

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
    // QColor::name() drops the alpha, so a fully transparent background has to be spelled out or
    // it would be painted as an opaque colour.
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

int PopoverTextoAyuda::heightForWidth(int ancho) const {
    // Measured on a throwaway label, so the answer doesn't depend on viewDidLoad having filled
    // texto_.
    QLabel medida;
    medida.setWordWrap(true);
    medida.setTextFormat(Qt::RichText);
    medida.setFont(texto_->font());
    medida.setText(ui::TextoConNegritas::desdeMarcado(textoLocalizado(clave_)).html());
    // At a width of 300 the text wraps at 280 and 10 is added to its height; widths of 20 or less
    // are measured at 1.
    return medida.heightForWidth(std::max(1, ancho - 2 * kMargenLados)) + 2 * kMargenArribaYAbajo;
}

void PopoverTextoAyuda::resizeEvent(QResizeEvent* e) {
    ui::ViewController::resizeEvent(e);
    texto_->setGeometry(kMargenLados, kMargenArribaYAbajo, width() - 2 * kMargenLados,
                        height() - 2 * kMargenArribaYAbajo);
}

}  // namespace aplicacion
