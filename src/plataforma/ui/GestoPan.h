#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <deque>

namespace ui {

enum class EstadoGesto { Posible, Comenzado, Cambiado, Terminado, Cancelado, Fallido };

// A pan recogniser on a widget, fed from its mouse (and single-touch) events: it begins after the
// finger has moved 10 points, reports each move and the release, and measures location, translation
// and velocity in any widget's coordinates (a widget with a SistemaCoordenadas is measured in that
// system). Velocity is the least-squares slope of the positions of the last 100 ms. The core
// (presionar/mover/soltar/cancelar with positions in global coordinates and times in ms) is public so
// tests can drive exact motions without events.
class GestoPan : public QObject {
    Q_OBJECT
  public:
    static constexpr double kDistanciaComienzo = 10.0;
    static constexpr double kVentanaVelocidadMs = 100.0;

    explicit GestoPan(QWidget* vista = nullptr);

    QWidget* vista() const { return vista_; }
    EstadoGesto estado() const { return estado_; }

    virtual QPointF ubicacionEn(const QWidget* w) const;
    virtual QPointF traslacionEn(const QWidget* w) const;
    virtual QPointF velocidadEn(const QWidget* w) const;

    // Global position and velocity (points per second) as recorded.
    QPointF ubicacionGlobal() const { return actual_; }
    QPointF velocidadGlobal() const;

    void presionar(QPointF global, double ms);
    void mover(QPointF global, double ms);
    void soltar(QPointF global, double ms);
    void cancelar();

  signals:
    // Every state change and every move after the start.
    void accion(ui::GestoPan* gesto);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void fijarEstado(EstadoGesto e);

  private:
    struct Muestra {
        QPointF punto;
        double ms;
    };
    QPointer<QWidget> vista_;
    EstadoGesto estado_ = EstadoGesto::Posible;
    bool presionado_ = false;
    QPointF inicio_, actual_;
    std::deque<Muestra> muestras_;
};

}  // namespace ui
