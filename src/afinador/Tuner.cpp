#include "afinador/Tuner.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "afinador/CadenaMicrofono.h"

namespace afinador {

namespace {

despacho::Despachador* elegirDespachador(despacho::Despachador* d) {
    despacho::Despachador* elegido = d ? d : despacho::despachadorPrincipal();
    assert(elegido && "install the main dispatcher before making a Tuner");
    return elegido;
}

}  // namespace

Tuner::Tuner(despacho::Despachador* despachador, std::unique_ptr<FuenteAfinador> fuente)
    : despachador_(elegirDespachador(despachador)), fuente_(std::move(fuente)) {}

Tuner::~Tuner() {
    if (despachador_) {
        despachador_->cancelar(timer_);
    }
    if (fuente_ && estaActivo_) {
        fuente_->stop();
    }
}

void Tuner::inicializar() {
    if (!fuente_) {
        fuente_ = std::make_unique<CadenaMicrofono>();
    }
    pitch_ = std::make_shared<Pitch>(frecuenciaReferencia_);
    muestrasMedidaPitch_ = -1;
}

audio::EntradaAudio* Tuner::microphone() const {
    auto* cadena = dynamic_cast<CadenaMicrofono*>(fuente_.get());
    return cadena ? &cadena->microphone() : nullptr;
}

void Tuner::actualizarFrecuenciaReferencia() {
    pitch_ = std::make_shared<Pitch>(frecuenciaReferencia_);
    muestrasMedidaPitch_ = -1;
}

void Tuner::startMonitoring() {
    if (!fuente_ || !pitch_) {
        inicializar();
    }
    estaActivo_ = true;
    hayEntrada_ = fuente_->start();
    arrayPitch_.fill(0);
    indicePitchEnArray_ = 0;
    muestrasVistas_ = -1;
    // Everything runs on the main thread, so replacing the timer directly keeps the calls' order:
    // a stop followed at once by a start leaves exactly one timer. With no input every poll would
    // read silence and repaint a screen that cannot change.
    if (despachador_) {
        despachador_->cancelar(timer_);
        timer_ = 0;
        if (hayEntrada_)
            timer_ = despachador_->repetirEnPrincipal(despacho::nsDeSegundos(kIntervaloSondeo),
                                                      [this] { tick(); });
    }
}

void Tuner::setAlCambiarEntradas(std::function<void()> avisar) {
    if (fuente_) {
        fuente_->fijarAlCambiarEntradas(std::move(avisar));
    }
}

void Tuner::stopMonitoring() {
    if (despachador_) {
        despachador_->cancelar(timer_);
    }
    timer_ = 0;
    if (fuente_) {
        fuente_->stop();
    }
    estaActivo_ = false;
}

void Tuner::empujarEnHistorial(int clave) {
    if (indicePitchEnArray_ < kTamanoHistorial - 1) {
        arrayPitch_[indicePitchEnArray_++] = clave;
    } else {
        std::move(arrayPitch_.begin() + 1, arrayPitch_.end(), arrayPitch_.begin());
        arrayPitch_[kTamanoHistorial - 1] = clave;
    }
}

void Tuner::tick() {
    if (!fuente_ || !pitch_) {
        return;
    }
    const double f = fuente_->frequency();
    const double a = fuente_->amplitude();
    const EstadoCaptura captura = fuente_->captura();
    pitchActual_ = std::make_shared<Pitch>(frecuenciaReferencia_);
    pitchActual_->ObtenerPitchMasCercano(f);
    pitchActual_->setAnalisis(captura.analisis);
    if (a >= kUmbralAmplitud) {
        ultimoPitchAntesDeUmbralAmplitudMinima_ = formatearPitchParaArray(*pitchActual_);
        pitch_ = pitchActual_;
        muestrasMedidaPitch_ = captura.analisis >= 0 ? captura.muestrasEnAnalisis : -1;
    } else {
        empujarEnHistorial(formatearPitchParaArray(*pitchActual_));
        if (std::find(arrayPitch_.begin(), arrayPitch_.end(), ultimoPitchAntesDeUmbralAmplitudMinima_) ==
            arrayPitch_.end()) {
            pitch_->ObtenerPitchMasCercano(0.0);
        }
    }
    // How stale the reading is goes by the audio taken in since its measurement, not by the polls:
    // the capture may hand over a few hundred milliseconds at a time, and between two blocks the
    // polls see nothing new without anything being held.
    // A capture that stops bringing audio leaves the tracker's last values standing: the reading is
    // then as stale as can be.
    const std::int64_t ahora = despachador_ ? despachador_->ahoraNs() : 0;
    if (captura.muestras != muestrasVistas_) {
        muestrasVistas_ = captura.muestras;
        vistasNs_ = ahora;
    }
    const bool parada = ahora - vistasNs_ > despacho::nsDeSegundos(kEsperaCaptura);
    const bool medida = captura.analisis >= 0 && captura.muestrasPorAnalisis > 0 &&
                        muestrasMedidaPitch_ >= 0 && pitch_->analisis() >= 0;
    double antiguedad = -1.0;
    if (medida) {
        antiguedad = parada ? std::numeric_limits<double>::infinity()
                            : static_cast<double>(captura.muestras - muestrasMedidaPitch_) /
                                  captura.muestrasPorAnalisis;
    }
    pitch_->setAntiguedad(antiguedad);
    if (delegate_) {
        delegate_->tunerDidMeasurePitch(pitch_, 0.0, a);
    }
}

}  // namespace afinador
