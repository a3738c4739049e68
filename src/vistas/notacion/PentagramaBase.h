#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>
#include <vector>

#include "modelo/NotaNatural.h"
#include "vistas/notacion/ListaCapas.h"

namespace vistas {

// What the chord staff and the scale staff share: a button whose picture is a list of layers,
// rebuilt whole on every redraw and on every resize, with whole-note heads in the type's order, each
// with its accidental, its name and its interval underneath and its ledger lines.
class PentagramaBase : public QAbstractButton {
    Q_OBJECT
  public:
    const ListaCapas& capas() const { return capas_; }
    // The staff step of each note drawn, in the type's order.
    const std::vector<int>& pasos() const { return pasos_; }
    double factorEscala() const { return k_; }

  protected:
    explicit PentagramaBase(QWidget* padre);

    // The clef, head and ledger pictures every staff of one class shares, drawn again only for
    // another layout factor or screen scale.
    struct Fijas {
        double k = -1, escala = -1;
        QPixmap clave, cabeza, lineaCorta;
        const Fijas& para(double factor);
    };

    // The notes' texts and pictures: names and accidentals by pitch class, symbols by interval.
    struct Notas {
        std::array<QPixmap, 12> nombres, alteraciones, intervalos;
        std::array<QString, 12> textosNombres, textosAlteraciones, textosIntervalos;
        std::array<int, 12> orden{};
        int numeroNotas = 0;
        int tonica = 0;
        // The texts of a type spelled on its tonic (names, their signs, the staff's signs and the
        // interval symbols) and its notes in order, with their letters; gives each note's step.
        std::vector<int> deletrear(const modelo::TextosNotas& nombresNotas, const modelo::TextosNotas& signos,
                                   const modelo::TextosNotas& signosPentagrama,
                                   const modelo::TextosNotas& simbolos, const std::array<int, 12>& enOrden,
                                   const std::array<int, 12>& letras);
        // The pictures of those texts at layout factor k.
        void dibujar(double k);
    };

    // Where the pieces of one note go: the head's corner, the name's and the interval's, and the
    // frame the accidental is stretched to.
    struct Lugar {
        QPointF cabeza, nombre, intervalo;
        QRectF alteracion;
    };
    // Adds the heads in the type's order, the i-th where `lugar(i, y)` puts it (y: the head's top
    // for its staff step above `base`), with its pieces and its ledger lines.
    void anadirNotas(const Notas& notas, const Fijas& fijas, double base, double k,
                     const std::function<Lugar(int i, double y)>& lugar);

    // Lays the layers out again for the present size.
    virtual void dibujarDiagrama() = 0;

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

    double k_ = 1, d_ = 0;
    std::vector<int> pasos_;
    ListaCapas capas_;
};

}  // namespace vistas
