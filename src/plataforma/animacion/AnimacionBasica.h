#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QVariant>

#include <functional>

#include "plataforma/animacion/AnimacionPropiedad.h"

namespace animacion {

// A value that moves from one end to the other in a fixed time, as a colour fades or an opacity
// pulses: a fraction 0..1, eased, optionally played back in reverse after each pass and repeated
// until removed, handed to a function that applies it. On the same clock as every other property
// animation, so a virtual clock steps it too.
class AnimacionBasica : public AnimacionPropiedad {
    Q_OBJECT
  public:
    // Entrada is the usual cubic ease-in; EntradaCuadratica the square of the time (a fade that
    // starts slowly and, played back, leaves slowly).
    enum class Curva { Lineal, EntradaSalida, Entrada, EntradaCuadratica };

    struct Opciones {
        int duracionMs = 250;
        Curva curva = Curva::Lineal;
        bool invertir = false;        // back to the start after each pass
        bool repetirSiempre = false;  // until removed
    };

    AnimacionBasica(QObject* objetivo, Opciones opciones, std::function<void(double)> aplicar,
                    QObject* padre = nullptr);

    // A colour from `desde` to `hasta`, interpolated per component (alpha included).
    static AnimacionBasica* colores(QObject* objetivo, QColor desde, QColor hasta, Opciones opciones,
                                    std::function<void(QColor)> escribir);
    // A number from `desde` to `hasta`.
    static AnimacionBasica* numeros(QObject* objetivo, double desde, double hasta, Opciones opciones,
                                    std::function<void(double)> escribir);
    static QColor mezcla(const QColor& a, const QColor& b, double f);

    const Opciones& opciones() const { return opciones_; }
    QVariant desde() const { return desde_; }
    QVariant hasta() const { return hasta_; }

    // The eased fraction at `ms` after the start.
    double fraccionEn(double ms) const;
    QPointF valorEn(double ms) const override { return {fraccionEn(ms), 0}; }
    QPointF velocidadEn(double) const override { return {}; }
    int duration() const override;

    // Writes each time the eased fraction has moved by another 1/`n` of the way between its ends
    // (and at each end of a pass), so every write is a step of the same size to the eye and the
    // slow ends of an eased fade cost few writes; Qt's timer sleeps in between. 0 (the default)
    // leaves the writes to the interval. Takes effect when the animation next starts or resumes.
    void setPasosEscritura(int n) { pasos_ = n; }
    int pasosEscritura() const { return pasos_; }

  protected:
    int calcularDuracion() const override;
    bool escribeAPasos() const override { return pasos_ > 0 || AnimacionPropiedad::escribeAPasos(); }
    int siguienteEscritura(int ms) const override;

  private:
    Opciones opciones_;
    int pasos_ = 0;
    QEasingCurve curva_;
    QVariant desde_, hasta_;
};

}  // namespace animacion
