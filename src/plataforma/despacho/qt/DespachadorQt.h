#pragma once

#include <QHash>
#include <QObject>
#include <mutex>
#include <unordered_set>

#include "plataforma/despacho/Despachador.h"

class QTimer;

namespace despacho {

// The application's dispatcher: tasks run on the thread that created it (the GUI thread) through
// QTimer (precise timers for delays and host times) and queued invocations; serial queues are
// worker threads. The host clock is steady_clock, the same one the audio devices stamp blocks with.
class DespachadorQt final : public QObject, public Despachador {
    Q_OBJECT
  public:
    explicit DespachadorQt(QObject* padre = nullptr);
    ~DespachadorQt() override;

    std::int64_t ahoraNs() const override;
    IdTarea enPrincipal(Tarea tarea) override;
    IdTarea enPrincipalTras(std::int64_t retrasoNs, Tarea tarea) override;
    IdTarea enPrincipalEnTiempoHost(std::int64_t tiempoHostNs, Tarea tarea) override;
    IdTarea repetirEnPrincipal(std::int64_t intervaloNs, Tarea tarea) override;
    void cancelar(IdTarea id) override;
    std::unique_ptr<ColaSerie> crearColaSerie(const std::string& etiqueta) override;

  private:
    IdTarea programar(std::int64_t retrasoNs, std::int64_t intervaloNs, Tarea tarea);
    void crearTemporizador(IdTarea id, std::int64_t retrasoNs, std::int64_t intervaloNs, Tarea tarea);

    std::atomic<IdTarea> siguienteId_{1};
    QHash<IdTarea, QTimer*> temporizadores_;  // GUI thread only
    std::mutex mutexCancelados_;
    std::unordered_set<IdTarea> enVuelo_;     // posted from another thread, timer not yet made
    std::unordered_set<IdTarea> cancelados_;  // in flight and cancelled meanwhile
};

}  // namespace despacho
