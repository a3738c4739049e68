/*
 * Builds a lesson row's widgets once and refills them for each lesson shown. The constructor fixes
 * fonts and colours, configurar() puts in one lesson's data, and colocar() turns the row's current
 * size into frames. Both configurar() and resizeEvent() end in colocar(), which relies on the
 * stored tablet flag and the unscaled picture.
 */
#include "lecciones/CeldaLeccion.h"

#include <QLabel>

#include "lecciones/DisposicionLecciones.h"
#include "lecciones/EstiloLecciones.h"
#include "plataforma/ui/Fuentes.h"
#include "vistas/botones/BotonVectorColorView.h"

namespace lecciones {

namespace el = estilo_lecciones;

namespace {

// Plain text keeps markup characters in a lesson's text literal. The style sheet takes the colour
// as #RRGGBB, so an alpha in `color` would be lost.
QLabel* etiqueta(QWidget* padre, const char* nombre, const QColor& color) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(color.name()));
    return l;
}

}  // namespace

CeldaLeccion::CeldaLeccion(QWidget* parent) : ui::CeldaTabla(QString::fromLatin1(kIdentificador), parent) {
    setColorFondo(el::kFondoCelda);
    setEstiloSeleccion(EstiloSeleccion::Ninguno);
    QWidget* c = contentView();

    imagen_ = new QLabel(c);
    imagen_->setObjectName(QStringLiteral("imagenLeccion"));
    imagen_->setAlignment(Qt::AlignCenter);

    titulo_ = etiqueta(c, "tituloLeccion", el::kTitulo);
    titulo_->setFont(
        ui::Fuentes::fuente(QString::fromLatin1(el::kFuenteTituloCelda), el::kTamanoTituloCelda));
    descripcion_ = etiqueta(c, "descripcionLeccion", el::kBlanco);
    descripcion_->setFont(
        ui::Fuentes::fuente(QString::fromLatin1(el::kFuenteDescripcionCelda), el::kTamanoDescripcionCelda));
    descripcion_->setWordWrap(true);
    descripcion_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiquetaVacia_ = etiqueta(c, "etiquetaVaciaLeccion", el::kBlanco);

    botonPlay_ = new vistas::BotonVectorColorView(c);
    botonPlay_->setObjectName(QStringLiteral("botonPlayLeccion"));
    // A one-colour icon: its colour's alpha is the button's.
    QColor play = el::kPlay;
    play.setAlphaF(el::kAlfaPlay);
    botonPlay_->setColorVector(play);
    botonPlay_->setImagenVector(QStringLiteral("playbig"));
    botonPlay_->setCursor(Qt::PointingHandCursor);
    botonPlay_->inicializar();
}

void CeldaLeccion::configurar(int fila, const QString& titulo, const QString& descripcion,
                              const QPixmap& imagen, bool tableta, bool conVideo) {
    tableta_ = tableta;
    titulo_->setText(titulo);
    descripcion_->setText(descripcion);
    etiquetaVacia_->setText(QString());  // the empty key's text
    botonPlay_->setIdentificadorBoton(fila);
    botonPlay_->setAccessibleName(titulo);
    botonPlay_->setVisible(conVideo);
    // Kept unscaled, so each resize scales from the full picture and not from an already shrunken
    // copy.
    original_ = imagen;
    // New contents or a changed tablet flag can alter the frames without any resize event, so the
    // layout is redone here.
    colocar();
}

void CeldaLeccion::resizeEvent(QResizeEvent* e) {
    ui::CeldaTabla::resizeEvent(e);
    colocar();
}

void CeldaLeccion::colocar() {
    // A long title wraps, and the description moves down under it.
    const int anchoTitulo = qMax(1, width() - 30);
    const DisposicionCeldaLeccion d =
        calcularDisposicionCeldaLeccion(width(), height(), tableta_, titulo_->heightForWidth(anchoTitulo));
    imagen_->setGeometry(d.imagen.toRect());
    titulo_->setGeometry(d.titulo.toRect());
    descripcion_->setGeometry(d.descripcion.toRect());
    etiquetaVacia_->setGeometry(d.etiquetaVacia.toRect());
    botonPlay_->setGeometry(d.botonPlay.toRect());
    botonPlay_->autoAjustar();
    // Clears the label, or a refilled row would go on showing the previous lesson's picture.
    if (original_.isNull() || imagen_->size().isEmpty()) {
        imagen_->setPixmap(QPixmap());
        return;
    }
    // Scaled in device pixels and then marked with the ratio, which keeps the picture sharp: at
    // ratio 2 a 320 x 180 label gets up to 640 x 360 pixels, drawn at 320 x 180.
    const qreal escala = devicePixelRatioF();
    QPixmap p = original_.scaled(imagen_->size() * escala, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.setDevicePixelRatio(escala);
    imagen_->setPixmap(p);
}

}  // namespace lecciones
