#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

#include "modelo/NotaNatural.h"
#include "vistas/botones/BotonConPanDelegate.h"

namespace modelo {
class Afinaciones;
}

namespace vistas {

// The sections' settings button. On a phone a white gear. On a tablet a strip that also sums up
// the instrument: the tuning's notes (green, bottom left), the capo (top left), the left-handed
// mode when it is on (between them) and the gear (top right). Whether it is the tablet kind is
// fixed when it is made. Mostly vertical pans go on to the fretboard.
class BotonConfiguracionView : public BotonConPanDelegate {
    Q_OBJECT
  public:
    // A text of the strip. `marco` is where its ink lies (the glyphs of the faces that draw it), fitted
    // to its line; `fuente` is the size it was fitted at and `visible` what is drawn, the text elided
    // when even the smallest size does not fit the button's width.
    struct CapaTexto {
        QString texto;
        QFont fuente;
        QColor color;
        double opacidad = 1;
        QRectF marco;
        bool oculta = false;
        QString visible;
        QPointF lineaBase;
    };

    explicit BotonConfiguracionView(QWidget* padre = nullptr);

    bool esTableta() const { return tableta_; }
    double margenVertical() const { return margenVertical_; }

    // Lays out the tuning text and returns the width of its ink at full size (the screen makes the
    // button that wide; given less, the text is made smaller, then elided). On a phone nothing is
    // drawn but the width of the note names is still measured. No tuning: no notes.
    double actualizarNotasAfinacionCapa(const modelo::Afinaciones* afinacion,
                                        const modelo::ListaNombresNotas& notas);
    void actualizarConfigCapa();
    void actualizarCapoCapa(int trasteCapo);
    void actualizarModoZurdoCapa(bool zurdo);

    // How many times the texts were fitted to the button: once per change of a text, of whether the
    // hand is shown, or of the button's size, never again for the same ones.
    int vecesDispuesto() const { return vecesDispuesto_; }

    // The text layers exist on a tablet only.
    const std::optional<CapaTexto>& textoNotasAfinacionCapa() const { return afinacion_; }
    const std::optional<CapaTexto>& textoCapoCapa() const { return capo_; }
    const std::optional<CapaTexto>& textoModoZurdoCapa() const { return zurdo_; }
    // Until a screen places the gear, it sits where the button's frame puts it at creation.
    QRectF configCapa() const;

    // "Sin Capo" below fret 1, else "Capo" and the fret, in the interface language.
    static QString textoCapo(int trasteCapo);

  protected:
    void pintarContenido(QPainter& p) const override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void colocarEngranaje();
    // Fits the tuning to the bottom line and the capo and hand to the top line, by their inks, unless
    // the texts and the size are those last fitted. Answers whether anything was fitted again.
    bool disponer();

    const bool tableta_;
    const double margenVertical_;
    std::optional<CapaTexto> afinacion_, capo_, zurdo_;
    QRectF engranaje_;
    bool engranajeColocado_ = false;
    // What the layers were last fitted from: measuring the texts by their ink is the costly part,
    // and the screens hand the button the same texts on every layout pass.
    struct Dispuesto {
        QString afinacion, capo, zurdo;
        bool zurdoOculto = true;
        QSize tamano;
        bool operator==(const Dispuesto&) const = default;
    };
    std::optional<Dispuesto> dispuesto_;
    int vecesDispuesto_ = 0;
    // The tuning text last measured and the width of its ink at full size.
    QString textoMedido_;
    double anchoMedido_ = 0;
};

}  // namespace vistas
