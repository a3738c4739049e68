#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "vistas/botones/BotonDibujado.h"

namespace vistas {

// A plain button that hands mostly vertical pans to its pan delegate (the fretboard, the
// metronome's knob), so the fretboard can be scrolled and strummed by dragging across it; its pan
// recogniser is there from the start. It shows its title in
// its font and title colour, centred unless told otherwise; a title can also be runs of text in
// colours of their own (the "♭/♯" switch shows the chosen sign in colour).
class BotonConPanDelegate : public BotonDibujado {
    Q_OBJECT
  public:
    struct Tramo {
        QString texto;
        QColor color;
    };

    explicit BotonConPanDelegate(QWidget* padre = nullptr);

    QColor colorTitulo() const { return colorTitulo_; }
    void setColorTitulo(const QColor& c);

    // Where the title sits: Qt::AlignLeft or Qt::AlignRight keep `margen` from that edge; anything
    // else centres it.
    void setAlineacionTitulo(Qt::Alignment alineacion, double margen = 0);
    Qt::Alignment alineacionTitulo() const { return alineacion_; }
    // Coloured runs drawn in place of text(); an empty list goes back to text().
    void setTramosTitulo(QList<Tramo> tramos);
    const QList<Tramo>& tramosTitulo() const { return tramos_; }

  protected:
    void pintarContenido(QPainter& p) const override;

  private:
    QColor colorTitulo_ = Qt::white;
    Qt::Alignment alineacion_ = Qt::AlignCenter;
    double margen_ = 0;
    QList<Tramo> tramos_;
};

}  // namespace vistas
