#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace aplicacion {

// Turns SIGTERM and SIGINT (a session logging out, Ctrl+C in a terminal) into the ordinary quit
// path, so the on-quit save runs and the stores close instead of the process just ending. The
// handler only writes one byte to a pipe; the run loop reads it and calls `alSalir` (by default
// QCoreApplication::exit, which ends every loop running, a notice's own included). A signal read by a loop
// that runs before the main one (a start-up notice waiting for the user) is remembered in pedida(), so
// start-up can end at once instead of running on. One instance at a time; the previous handlers come back
// when it goes.
class SenalesSalida : public QObject {
  public:
    explicit SenalesSalida(std::function<void()> alSalir = {}, QObject* padre = nullptr);
    ~SenalesSalida() override;
    SenalesSalida(const SenalesSalida&) = delete;
    SenalesSalida& operator=(const SenalesSalida&) = delete;

    bool instalada() const { return notificador_ != nullptr; }
    // True once a signal has been read.
    bool pedida() const { return pedida_; }

  private:
    void leer();

    std::function<void()> alSalir_;
    QSocketNotifier* notificador_ = nullptr;
    bool pedida_ = false;
};

}  // namespace aplicacion
