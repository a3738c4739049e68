#include "plataforma/audio/qt/DispositivoQt.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace audio {

namespace {

constexpr int kPeriodoAlimentacionMs = 5;
constexpr int kBufferSalidaMs = 80;
constexpr int kMaxFramesTramo = 4096;

std::int64_t ahoraNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Our streams are mono float; take the first format the device accepts at the requested rate.
bool elegirFormato(const QAudioDevice& dispositivo, double tasa, QAudioFormat& formato) {
    const QAudioFormat::SampleFormat muestras[] = {QAudioFormat::Float, QAudioFormat::Int16,
                                                   QAudioFormat::Int32};
    for (int canales : {1, 2}) {
        for (auto m : muestras) {
            QAudioFormat f;
            f.setSampleRate(static_cast<int>(std::lround(tasa)));
            f.setChannelCount(canales);
            f.setSampleFormat(m);
            if (dispositivo.isFormatSupported(f)) {
                formato = f;
                return true;
            }
        }
    }
    return false;
}

// Mono float → the device's interleaved format.
void codificar(const float* mono, int frames, const QAudioFormat& f, char* destino) {
    const int canales = f.channelCount();
    for (int i = 0; i < frames; ++i) {
        const float x = std::isfinite(mono[i]) ? mono[i] : 0.0f;
        for (int c = 0; c < canales; ++c) {
            switch (f.sampleFormat()) {
                case QAudioFormat::Float: {
                    std::memcpy(destino, &x, sizeof(float));
                    destino += sizeof(float);
                    break;
                }
                case QAudioFormat::Int16: {
                    const auto v =
                        static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
                    std::memcpy(destino, &v, sizeof v);
                    destino += sizeof v;
                    break;
                }
                default: {
                    const auto v =
                        static_cast<std::int32_t>(std::llround(std::clamp(x, -1.0f, 1.0f) * 2147483647.0));
                    std::memcpy(destino, &v, sizeof v);
                    destino += sizeof v;
                    break;
                }
            }
        }
    }
}

// The device's interleaved format → mono float (channels averaged).
void decodificar(const char* origen, int frames, const QAudioFormat& f, float* mono) {
    const int canales = f.channelCount();
    for (int i = 0; i < frames; ++i) {
        float suma = 0;
        for (int c = 0; c < canales; ++c) {
            switch (f.sampleFormat()) {
                case QAudioFormat::Float: {
                    float x;
                    std::memcpy(&x, origen, sizeof x);
                    origen += sizeof x;
                    suma += std::isfinite(x) ? x : 0.0f;
                    break;
                }
                case QAudioFormat::Int16: {
                    std::int16_t v;
                    std::memcpy(&v, origen, sizeof v);
                    origen += sizeof v;
                    suma += static_cast<float>(v) / 32768.0f;
                    break;
                }
                default: {
                    std::int32_t v;
                    std::memcpy(&v, origen, sizeof v);
                    origen += sizeof v;
                    suma += static_cast<float>(v / 2147483648.0);
                    break;
                }
            }
        }
        mono[i] = suma / static_cast<float>(canales);
    }
}

}  // namespace

struct DispositivoQt::Privado {
    QThread hilo;
    QObject* trabajador = nullptr;  // lives on `hilo`; parent of the streams and the timer

    // Owned by the device thread once open.
    QAudioSink* sink = nullptr;
    QIODevice* ioSalida = nullptr;
    QTimer* alimentador = nullptr;
    QAudioFormat formatoSalida;
    ClienteSalida* clienteSalida = nullptr;
    std::int64_t escritos = 0;  // frames handed to the sink
    std::vector<float> monoSalida;
    std::vector<char> bytesSalida;

    QAudioSource* source = nullptr;
    QIODevice* ioEntrada = nullptr;
    QAudioFormat formatoEntrada;
    ClienteEntrada* clienteEntrada = nullptr;
    std::vector<char> bytesEntrada;
    std::vector<float> monoEntrada;

    std::atomic<bool> salidaAbierta{false};
    std::atomic<bool> entradaAbierta{false};
    mutable std::mutex mutexError;
    std::string error;
    QMediaDevices* vigilante = nullptr;  // main thread

    void fijarError(std::string e) {
        std::lock_guard b(mutexError);
        error = std::move(e);
    }

    // Runs f on the device thread and waits for it.
    template <typename F>
    void enHilo(F&& f) {
        if (QThread::currentThread() == &hilo) {
            f();
            return;
        }
        QMetaObject::invokeMethod(trabajador, std::forward<F>(f), Qt::BlockingQueuedConnection);
    }

    bool abrirSalidaEnHilo(ClienteSalida* cliente, double tasa) {
        const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
        if (dispositivo.isNull()) {
            fijarError("no audio output device");
            return false;
        }
        if (!elegirFormato(dispositivo, tasa, formatoSalida)) {
            fijarError("the output device does not take " + std::to_string(static_cast<int>(tasa)) + " Hz");
            return false;
        }
        sink = new QAudioSink(dispositivo, formatoSalida, trabajador);
        sink->setBufferSize(formatoSalida.bytesForDuration(kBufferSalidaMs * 1000));
        ioSalida = sink->start();
        if (!ioSalida || sink->error() != QAudio::NoError) {
            fijarError("the audio output did not start");
            cerrarSalidaEnHilo();
            return false;
        }
        clienteSalida = cliente;
        escritos = 0;
        monoSalida.assign(kMaxFramesTramo, 0.0f);
        bytesSalida.assign(static_cast<std::size_t>(formatoSalida.bytesForFrames(kMaxFramesTramo)), 0);
        alimentador = new QTimer(trabajador);
        alimentador->setTimerType(Qt::PreciseTimer);
        alimentador->setInterval(kPeriodoAlimentacionMs);
        QObject::connect(alimentador, &QTimer::timeout, trabajador, [this] { alimentar(); });
        alimentador->start();
        alimentar();
        return true;
    }

    void alimentar() {
        if (!sink || !ioSalida || !clienteSalida)
            return;
        const int bytesPorFrame = formatoSalida.bytesPerFrame();
        int pendientes = sink->bytesFree() / bytesPorFrame;
        while (pendientes > 0) {
            const int n = std::min(pendientes, kMaxFramesTramo);
            // What is queued ahead of this block is what delays it at the speaker.
            const std::int64_t procesados = static_cast<std::int64_t>(
                std::llround(static_cast<double>(sink->processedUSecs()) * formatoSalida.sampleRate() / 1e6));
            const InfoBloque info{ahoraNs(), std::max<std::int64_t>(escritos - procesados, 0)};
            std::fill_n(monoSalida.begin(), n, 0.0f);
            clienteSalida->renderizar(monoSalida.data(), n, info);
            codificar(monoSalida.data(), n, formatoSalida, bytesSalida.data());
            const qint64 escritosAhora =
                ioSalida->write(bytesSalida.data(), static_cast<qint64>(n) * bytesPorFrame);
            if (escritosAhora <= 0)
                break;
            escritos += escritosAhora / bytesPorFrame;
            pendientes -= n;
        }
    }

    void cerrarSalidaEnHilo() {
        if (alimentador) {
            alimentador->stop();
            delete alimentador;
            alimentador = nullptr;
        }
        if (sink) {
            sink->stop();
            delete sink;
            sink = nullptr;
        }
        ioSalida = nullptr;
        clienteSalida = nullptr;
    }

    bool abrirEntradaEnHilo(ClienteEntrada* cliente, double tasa) {
        const QAudioDevice dispositivo = QMediaDevices::defaultAudioInput();
        if (dispositivo.isNull()) {
            fijarError("no audio input device");
            return false;
        }
        if (!elegirFormato(dispositivo, tasa, formatoEntrada)) {
            fijarError("the input device does not take " + std::to_string(static_cast<int>(tasa)) + " Hz");
            return false;
        }
        source = new QAudioSource(dispositivo, formatoEntrada, trabajador);
        ioEntrada = source->start();
        if (!ioEntrada || source->error() != QAudio::NoError) {
            fijarError("the audio input did not start");
            cerrarEntradaEnHilo();
            return false;
        }
        clienteEntrada = cliente;
        bytesEntrada.assign(static_cast<std::size_t>(formatoEntrada.bytesForFrames(kMaxFramesTramo)), 0);
        monoEntrada.assign(kMaxFramesTramo, 0.0f);
        QObject::connect(ioEntrada, &QIODevice::readyRead, trabajador, [this] { leerEntrada(); });
        return true;
    }

    void leerEntrada() {
        if (!ioEntrada || !clienteEntrada)
            return;
        const int bytesPorFrame = formatoEntrada.bytesPerFrame();
        for (;;) {
            const qint64 leidos =
                ioEntrada->read(bytesEntrada.data(), static_cast<qint64>(bytesEntrada.size()));
            if (leidos <= 0)
                break;
            const int frames = static_cast<int>(leidos / bytesPorFrame);
            if (frames <= 0)
                break;
            decodificar(bytesEntrada.data(), frames, formatoEntrada, monoEntrada.data());
            const std::int64_t duracion =
                std::llround(static_cast<double>(frames) * 1e9 / formatoEntrada.sampleRate());
            clienteEntrada->capturar(monoEntrada.data(), frames, InfoBloque{ahoraNs() - duracion, 0});
        }
    }

    void cerrarEntradaEnHilo() {
        if (source) {
            source->stop();
            delete source;
            source = nullptr;
        }
        ioEntrada = nullptr;
        clienteEntrada = nullptr;
    }
};

DispositivoQt::DispositivoQt() : d_(std::make_unique<Privado>()) {
    d_->trabajador = new QObject;
    // Without an application object a thread's event loop cannot run; the device then stays closed.
    if (!QCoreApplication::instance())
        return;
    d_->trabajador->moveToThread(&d_->hilo);
    d_->hilo.setObjectName("audio");
    d_->hilo.start(QThread::TimeCriticalPriority);
}

DispositivoQt::~DispositivoQt() {
    cerrarEntrada();
    cerrarSalida();
    QObject* trabajador = d_->trabajador;
    if (d_->hilo.isRunning()) {
        QMetaObject::invokeMethod(
            trabajador, [trabajador] { delete trabajador; }, Qt::BlockingQueuedConnection);
        d_->hilo.quit();
        d_->hilo.wait();
    } else {
        delete trabajador;
    }
    delete d_->vigilante;
}

bool DispositivoQt::abrirSalida(ClienteSalida* cliente, double tasa) {
    if (!cliente || !(tasa > 0))
        return false;
    if (!QCoreApplication::instance() || !d_->hilo.isRunning()) {
        d_->fijarError("Qt Multimedia needs a running application object");
        return false;
    }
    cerrarSalida();
    bool ok = false;
    d_->enHilo([&] { ok = d_->abrirSalidaEnHilo(cliente, tasa); });
    d_->salidaAbierta = ok;
    return ok;
}

void DispositivoQt::cerrarSalida() {
    if (!d_->salidaAbierta.exchange(false))
        return;
    d_->enHilo([&] { d_->cerrarSalidaEnHilo(); });
}

bool DispositivoQt::salidaAbierta() const {
    return d_->salidaAbierta;
}

bool DispositivoQt::abrirEntrada(ClienteEntrada* cliente, double tasa) {
    if (!cliente || !(tasa > 0))
        return false;
    if (!QCoreApplication::instance() || !d_->hilo.isRunning()) {
        d_->fijarError("Qt Multimedia needs a running application object");
        return false;
    }
    cerrarEntrada();
    bool ok = false;
    d_->enHilo([&] { ok = d_->abrirEntradaEnHilo(cliente, tasa); });
    d_->entradaAbierta = ok;
    return ok;
}

void DispositivoQt::cerrarEntrada() {
    if (!d_->entradaAbierta.exchange(false))
        return;
    d_->enHilo([&] { d_->cerrarEntradaEnHilo(); });
}

bool DispositivoQt::entradaAbierta() const {
    return d_->entradaAbierta;
}

std::vector<std::string> DispositivoQt::dispositivosSalida() const {
    std::vector<std::string> nombres;
    if (!QCoreApplication::instance())
        return nombres;
    for (const QAudioDevice& d : QMediaDevices::audioOutputs())
        nombres.push_back(d.description().toStdString());
    return nombres;
}

std::vector<std::string> DispositivoQt::dispositivosEntrada() const {
    std::vector<std::string> nombres;
    if (!QCoreApplication::instance())
        return nombres;
    for (const QAudioDevice& d : QMediaDevices::audioInputs())
        nombres.push_back(d.description().toStdString());
    return nombres;
}

void DispositivoQt::fijarAlCambiarDispositivos(std::function<void()> avisar) {
    delete d_->vigilante;
    d_->vigilante = nullptr;
    if (!avisar || !QCoreApplication::instance())
        return;
    d_->vigilante = new QMediaDevices;
    QObject::connect(d_->vigilante, &QMediaDevices::audioInputsChanged, d_->vigilante, avisar);
    QObject::connect(d_->vigilante, &QMediaDevices::audioOutputsChanged, d_->vigilante, avisar);
}

std::string DispositivoQt::ultimoError() const {
    std::lock_guard b(d_->mutexError);
    return d_->error;
}

FabricaDispositivos DispositivoQt::fabrica() {
    return [] { return std::make_shared<DispositivoQt>(); };
}

}  // namespace audio
