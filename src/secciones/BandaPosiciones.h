#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

namespace secciones {

// The band at the bottom of a section's positions that a notice or a hint takes while it shows: the
// positions are that much shorter, so what stands in the band covers none of them, and get their
// room back when it goes. Several take their places from the bottom up, in the order they asked.
class BandaPosiciones {
  public:
    // The positions (a sibling of what stands in the band), framed as the layout has just set them;
    // called after every layout.
    void seguir(QWidget* vista);
    // `alto` points for `quien` (0 gives its place back). Answers its place, in the positions'
    // parent's coordinates; empty when there are no positions to take it from.
    QRect reservar(const void* quien, int alto);
    // Where `quien` stands now (empty when it has no place).
    QRect lugar(const void* quien) const;
    // The positions' frame as the layout set it.
    QRect marcoCompleto() const { return marco_; }

  private:
    void aplicar();

    struct Reserva {
        const void* quien;
        int alto;
    };
    QPointer<QWidget> vista_;
    QRect marco_;
    QRect reducido_;
    std::vector<Reserva> reservas_;
};

}  // namespace secciones
