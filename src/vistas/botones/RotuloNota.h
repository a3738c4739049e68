#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QStaticText>
#include <QString>

class QAbstractButton;
class QPainter;

namespace animacion {
class AnimacionBasica;
}  // namespace animacion

namespace vistas {

class PaletaIntervalos;

// The text and the underline of a note button: the note's name coloured by its interval above the
// tonic, fading from its previous colour in 0.3 s, and for the chosen note a dashed underline that
// pulses between that colour and white. Shared by the tonic buttons and the small note buttons.
class RotuloNota {
  public:
    static constexpr const char* kClaveColor = "animateColor";
    static constexpr const char* kClaveSubrayado = "strokeColor";

    RotuloNota(QAbstractButton* boton, const PaletaIntervalos& paleta, QString fuente);

    // Lays the text out again for the button's size and applies palette entry `indice` (an index
    // outside 0..12 takes the neutral entry).
    void cambiarEstilo(int indice, bool seleccionado, const QString& texto, double tamano);
    // Lays the same text out again for the button's new size; colours and underline keep on.
    void recolocar();
    // Draws what lies in `zona` (the button's coordinates). The text is laid out once per style,
    // so the underline's pulse and the colour fade only paint glyphs already placed.
    void pintar(QPainter& p, const QRect& zona) const;

    int estilo() const { return estilo_; }
    QRectF marcoTexto() const { return marco_; }
    // The colour the text has once its fade is over, and the one it shows now.
    QColor colorTexto() const { return colorModelo_; }
    QColor colorTextoPresentado() const { return colorPresentado_; }
    bool subrayado() const { return subrayado_; }
    QLineF lineaSubrayado() const { return linea_; }
    QColor colorSubrayadoPresentado() const { return colorSubrayado_; }
    // What the colour fade and the underline's pulse repaint of the button.
    QRect rectanguloTexto() const;
    QRect rectanguloSubrayado() const;
    animacion::AnimacionBasica* animacionColor() const;
    animacion::AnimacionBasica* animacionSubrayado() const;

  private:
    void colocar();

    QAbstractButton* boton_;
    const PaletaIntervalos& paleta_;
    QString fuente_;
    QFont fuenteTexto_;
    QStaticText textoColocado_;
    QString texto_;
    double tamano_ = 0;
    int estilo_ = 0;
    QRectF marco_;
    QColor colorModelo_, colorPresentado_;
    bool subrayado_ = false;
    QLineF linea_;
    QColor colorSubrayado_;
};

}  // namespace vistas
