#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "plataforma/despacho/ColaSerie.h"

namespace despacho {

// Serial queue on a worker thread of its own. The destructor drops tasks not yet started, waits
// for the running one and joins the thread.
class ColaSerieHilo final : public ColaSerie {
  public:
    explicit ColaSerieHilo(std::string etiqueta);
    ~ColaSerieHilo() override;

    void encolar(std::function<void()> tarea) override;
    void encolarYEsperar(std::function<void()> tarea) override;
    const std::string& etiqueta() const { return etiqueta_; }

  private:
    void bucle();
    std::string etiqueta_;
    std::mutex mutex_;
    std::condition_variable hayTrabajo_;
    std::deque<std::function<void()>> tareas_;
    bool terminar_ = false;
    std::thread hilo_;
};

}  // namespace despacho
