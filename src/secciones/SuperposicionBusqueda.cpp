/*
 * Builds and drives the widgets that cover a screen while the user searches from tapped notes.
 * `construir` has to run first, because the other methods use its pointers without checking them,
 * and `fijarTextos` has to run before `mostrar` or `actualizarTocadas`, which read the two titles
 * it stores. `mostrar` and `ocultar` switch the group on and off, and `actualizarTocadas` picks
 * between the prompt and the clear button. `aplicarMarcos` places the widgets and redraws the hand
 * picture for its size.
 */
#include "secciones/SuperposicionBusqueda.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <initializer_list>

#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/Iconos.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/DisposicionSeccion.h"
#include "secciones/EstiloSuperposicionBusqueda.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/fondos/FondoView.h"

namespace secciones {

namespace {

// Plain text keeps any markup characters in a translated string visible as typed. The label
// belongs to `padre`, which deletes it.
QLabel* etiqueta(QWidget* padre, const char* nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Drawn in the screen's own style rather than the desktop's.
vistas::BotonConPanDelegate* boton(QWidget* padre, const char* nombre) {
    auto* b = new vistas::BotonConPanDelegate(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Labels and buttons take their text colour from different palette roles, so the same colour goes
// into all three. The other roles are kept, since a copy of the widget's own palette is changed.
void colorTexto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// The keys hold accented letters, as in "Limpiar Diapasón", so they are read as UTF-8; Latin-1
// would turn them into other keys.
QString texto(const char* clave) {
    return idiomas::BundleLocalization::sharedInstance().texto(QString::fromUtf8(clave));
}

}  // namespace

// The created widgets become children of `padre`; `tablaResultados` is only referenced and keeps
// its owner. Calling this twice would leave the first set in `padre`, no longer reachable from
// here.
void SuperposicionBusqueda::construir(QWidget* padre, QWidget* tablaResultados, const char* nombreCerrar) {
    fondo_ = new vistas::FondoView(padre);
    fondo_->setObjectName(QStringLiteral("panelAtrasTablaBusqueda"));
    tabla_ = tablaResultados;
    titulo_ = etiqueta(padre, "labelBusqueda");
    cerrar_ = boton(padre, nombreCerrar);
    limpiar_ = boton(padre, "botonLimpiarDiapason");
    sinResultados_ = etiqueta(padre, "labelSinResultados");
    seleccionaNotas_ = etiqueta(padre, "labelSeleccionaNotasEnDiapason");
    mano_ = etiqueta(padre, "imagenManoYDiapason");
}

void SuperposicionBusqueda::fijarTextos(const QString& titulo, const QString& tituloResultado,
                                        const QString& sinResultados, double f) {
    auto fuente = [](double tamano) { return ui::Fuentes::fuente(QStringLiteral("HelveticaNeue"), tamano); };
    textoTitulo_ = titulo;
    textoTituloResultado_ = tituloResultado;
    // This puts back the title for no tapped notes, so `actualizarTocadas` has to follow if notes
    // are tapped at that moment.
    titulo_->setText(titulo);
    titulo_->setFont(fuente(estilo::kTamanoTituloBusqueda * f));
    colorTexto(titulo_, estilo::kTituloBusqueda);
    sinResultados_->setText(sinResultados);
    sinResultados_->setFont(fuente(estilo::kTamanoSinResultados * f));
    colorTexto(sinResultados_, estilo::kSinResultados);
    seleccionaNotas_->setText(texto("Selecciona notas en el Diapasón"));
    seleccionaNotas_->setFont(fuente(estilo::kTamanoSeleccionaNotas * f));
    colorTexto(seleccionaNotas_, estilo::kSeleccionaNotas);
    cerrar_->setText(texto("Cerrar"));
    limpiar_->setText(texto("Limpiar Diapasón"));
    for (vistas::BotonConPanDelegate* b : {cerrar_, limpiar_})
        b->setFont(fuente(estilo::kTamanoBotonesBusqueda * f));
}

// Unlike `ocultar`, this also hides the no-results text. The casts give the list one element type,
// which a braced list of mixed pointers needs.
void SuperposicionBusqueda::ocultarTodo() {
    for (QWidget* w : {static_cast<QWidget*>(fondo_), tabla_, static_cast<QWidget*>(titulo_),
                       static_cast<QWidget*>(cerrar_), static_cast<QWidget*>(limpiar_),
                       static_cast<QWidget*>(sinResultados_), static_cast<QWidget*>(seleccionaNotas_),
                       static_cast<QWidget*>(mano_)})
        w->hide();
}

void SuperposicionBusqueda::mostrar(bool hayTocadas) {
    for (QWidget* w : {static_cast<QWidget*>(fondo_), tabla_, static_cast<QWidget*>(titulo_),
                       static_cast<QWidget*>(cerrar_)})
        w->show();
    // The clear button, the prompt and its picture are missing from the list above because their
    // visibility depends on `hayTocadas`, settled in the next call.
    sinResultados_->hide();
    actualizarTocadas(hayTocadas);
}

void SuperposicionBusqueda::ocultar(bool sinPosiciones) {
    for (QWidget* w : {static_cast<QWidget*>(fondo_), tabla_, static_cast<QWidget*>(titulo_),
                       static_cast<QWidget*>(cerrar_), static_cast<QWidget*>(limpiar_),
                       static_cast<QWidget*>(seleccionaNotas_), static_cast<QWidget*>(mano_)})
        w->hide();
    sinResultados_->setVisible(sinPosiciones);
}

void SuperposicionBusqueda::actualizarTocadas(bool hayTocadas) {
    limpiar_->setVisible(hayTocadas);
    titulo_->setText(hayTocadas ? textoTituloResultado_ : textoTitulo_);
    seleccionaNotas_->setVisible(!hayTocadas);
    mano_->setVisible(!hayTocadas);
}

// Frames and widgets are matched by position alone, so this array must keep the order in which the
// header's template fills `m`.
void SuperposicionBusqueda::aplicarMarcos(const std::array<Marco, 8>& m) {
    const std::array<QWidget*, 8> widgets{fondo_,   tabla_,         titulo_,          cerrar_,
                                          limpiar_, sinResultados_, seleccionaNotas_, mano_};
    for (std::size_t i = 0; i < widgets.size(); ++i)
        aplicarMarco(widgets[i], m[i]);
    // The hand-on-fretboard picture in the prompt's grey at 0.6: the results table behind it is white,
    // so a white picture would not show. Drawn again only when its size changes.
    const QSize lado = mano_->size();
    // The property holds the size last drawn. Before the first drawing it is unset and reads as an
    // invalid size, which differs from any real one.
    if (lado.isEmpty() || mano_->property("ladoImagen").toSize() == lado)
        return;
    // Stored before loading, so a picture that cannot be loaded is not asked for again until the
    // size changes.
    mano_->setProperty("ladoImagen", lado);
    // Drawn at twice the size and shown at pixel ratio 2: a 100 by 60 label gets 200 by 120
    // pixels.
    QImage img = ui::Iconos::plantilla(QStringLiteral("manoydiapason"), lado * 2);
    if (img.isNull())
        return;
    QPainter p(&img);
    // SourceIn keeps the picture's shape and replaces its colour: a pixel of alpha 0.5 filled at
    // 0.6 ends at 0.3.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QColor c = estilo::kSeleccionaNotas;
    c.setAlphaF(0.6);
    p.fillRect(img.rect(), c);
    p.end();
    QPixmap pix = QPixmap::fromImage(img);
    pix.setDevicePixelRatio(2);
    mano_->setPixmap(pix);
}

// Each raise puts a widget on top of the earlier ones, so the backdrop goes first; raised last, it
// would cover the rest. The no-results text is left out.
void SuperposicionBusqueda::elevar() {
    for (QWidget* w : {static_cast<QWidget*>(fondo_), tabla_, static_cast<QWidget*>(titulo_),
                       static_cast<QWidget*>(cerrar_), static_cast<QWidget*>(limpiar_),
                       static_cast<QWidget*>(seleccionaNotas_), static_cast<QWidget*>(mano_)})
        w->raise();
}

}  // namespace secciones
