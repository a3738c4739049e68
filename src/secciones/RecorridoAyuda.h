#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace secciones {

// Where a help popover points: a point in the widget's own bounds, from one of its edges or its
// middle plus an offset.
struct AnclaAyuda {
    enum class Horizontal { Izquierda, Medio, Derecha };
    enum class Vertical { Arriba, Medio, Abajo };
    Horizontal h = Horizontal::Medio;
    double dx = 0;
    Vertical v = Vertical::Medio;
    double dy = 0;

    QPointF en(QSize tamano) const;
};

// Directions the popover's arrow may point; Arriba means the popover lies below its anchor.
enum FlechaAyuda : unsigned { Arriba = 1, Abajo = 2, Izquierda = 4, Derecha = 8, Cualquiera = 15 };

// One step of a screen's tour, built from the screen's state when the tour reaches it.
struct PasoAyuda {
    QWidget* widget = nullptr;  // none, or hidden: the step is skipped
    bool aplica = true;         // the step's own conditions
    AnclaAyuda ancla;
    unsigned flechas = FlechaAyuda::Cualquiera;
    QSize tamano;
    QString clave;          // text key
    bool sinAtras = false;  // no back arrow on this step

    // Every field but sinAtras at once, as the screens' step tables write them.
    void fijar(QWidget* w, bool aplicaPaso, AnclaAyuda a, unsigned f, QSize t, const char* claveTexto) {
        widget = w;
        aplica = aplicaPaso;
        ancla = a;
        flechas = f;
        tamano = t;
        clave = QString::fromUtf8(claveTexto);
    }
};

// The first step from `desde` on, walking `direccion` (+1 or -1) within 1..ultimo, that `visible`
// accepts; none when every remaining step that way is skipped.
std::optional<int> pasoVisible(int desde, int direccion, int ultimo, const std::function<bool(int)>& visible);

// The guided tour of a section screen: steps 1..ultimo, walked forward and back, skipping steps that
// do not apply. The screen supplies its step table and the way to show and close a step.
class RecorridoAyuda {
  public:
    using FuentePasos = std::function<PasoAyuda(int paso)>;
    // Shows step `paso` with the arrows it has; the screen wires the arrows to siguiente/anterior.
    using Presentador =
        std::function<void(int paso, const PasoAyuda&, bool flechaAtras, bool flechaAdelante)>;
    using Cerrar = std::function<void()>;

    void configurar(int ultimoPaso, FuentePasos fuente, Presentador presentar, Cerrar cerrar);
    void setUltimoPaso(int ultimo) { ultimo_ = ultimo; }
    // Steps count as visible when their widget is visible within this screen, shown or not.
    void setPantalla(QWidget* pantalla) { pantalla_ = pantalla; }

    // From the first step that applies.
    void mostrarAyuda();
    void siguiente();
    void anterior();

    // The step on view, or the last one shown once the tour ended; 0 before any.
    int pasoActual() const { return actual_; }

  private:
    void mostrar(int desde, int direccion);

    int ultimo_ = 0;
    int actual_ = 0;
    QWidget* pantalla_ = nullptr;
    FuentePasos fuente_;
    Presentador presentar_;
    Cerrar cerrar_;
};

}  // namespace secciones
