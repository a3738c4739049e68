#pragma once

#include <QMargins>
#include <QPointer>
#include <QSize>

#include <functional>

#include "plataforma/ui/ViewController.h"

class QLabel;
class QPushButton;

namespace animacion {
class AnimacionPropiedad;
}  // namespace animacion

namespace secciones {

// The content of a help popover: a text with bold runs (escaped, so a translation's own characters
// show as written), optional back and forward arrows, and for the first-visit hints a pulse.
class VistaAyuda : public ui::ViewController {
    Q_OBJECT
  public:
    enum class Forma { IndicadorAyuda, IndicadorBuscador, Paso };

    VistaAyuda(const QString& textoMarcado, Forma forma, QWidget* parent = nullptr);

    void setFlechas(bool atras, bool adelante, std::function<void()> alAtras,
                    std::function<void()> alAdelante);
    // The size that holds `textoMarcado` in `forma` without empty room: no wider than `propuesto`
    // (a step keeps its width, its arrows need it), as tall as the wrapped text needs.
    static QSize tamanoParaTexto(const QString& textoMarcado, Forma forma, QSize propuesto);
    // How tall its text needs it at a width, for a popover that has to narrow it.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override {
        return tamanoParaTexto(marcado_, forma_, QSize(ancho, 0)).height();
    }
    QLabel* etiqueta() const { return etiqueta_; }
    QPushButton* flechaAtras() const { return atras_; }
    QPushButton* flechaAdelante() const { return adelante_; }
    // The first-visit hints' pulse: running while the hint is on screen, paused while it is hidden.
    animacion::AnimacionPropiedad* pulso() const;
    bool pulsando() const;
    double opacidadTexto() const;
    // The text key shown, for whoever needs to tell the popovers apart.
    QString clave;

  protected:
    void cargarVista() override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    static constexpr const char* kClavePulso = "pulso";

    void colocar();
    // Between the popover's edges and its text.
    static QMargins margenes(Forma forma);
    void fijarOpacidadTexto(double opacidad);

    QString marcado_;
    Forma forma_;
    QLabel* etiqueta_ = nullptr;
    QPushButton* atras_ = nullptr;
    QPushButton* adelante_ = nullptr;
};

}  // namespace secciones
