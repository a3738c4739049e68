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
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

namespace audio {

namespace {

constexpr int kPeriodoAlimentacionMs = 5;
constexpr int kBufferSalidaMs = 80;
constexpr int kMaxFramesTramo = 4096;
// The capture asks for short fragments: a recording stream left to the sound server's defaults
// may deliver its audio a few hundred milliseconds (or seconds) at a time, and the tuner and the
// waveform would then see nothing new for that long.
constexpr int kPeriodoEntradaMs = 20;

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

// The names of a direction's devices, for the settings lists.
std::vector<std::string> nombres(const QList<QAudioDevice>& dispositivos) {
    std::vector<std::string> n;
    for (const QAudioDevice& d : dispositivos)
        n.push_back(d.description().toStdString());
    return n;
}

// The output or the input side of the device: its stream (QAudioSink or QAudioSource), the I/O
// device the stream was started on, its format and whether the side is open. Both sides open and
// close their streams the same way; only what they do with the I/O device differs.
template <typename Flujo>
struct Sentido {
    static constexpr bool kSalida = std::is_same_v<Flujo, QAudioSink>;
    static constexpr const char* kNombre = kSalida ? "output" : "input";

    Flujo* flujo = nullptr;  // owned by the device thread once open
    QIODevice* io = nullptr;
    QAudioFormat formato;
    std::atomic<bool> abierto{false};

    // On the device thread (`padre` lives there): the default device of this side, the first format
    // it takes at `tasa`, the stream started in push mode (with a buffer of `bufferMs` when
    // positive). Empty when it started; otherwise what failed, and nothing is left open.
    std::string abrir(double tasa, QObject* padre, int bufferMs) {
        const QAudioDevice dispositivo =
            kSalida ? QMediaDevices::defaultAudioOutput() : QMediaDevices::defaultAudioInput();
        if (dispositivo.isNull())
            return std::string("no audio ") + kNombre + " device";
        if (!elegirFormato(dispositivo, tasa, formato))
            return std::string("the ") + kNombre + " device does not take " +
                   std::to_string(static_cast<int>(tasa)) + " Hz";
        flujo = new Flujo(dispositivo, formato, padre);
        if (bufferMs > 0)
            flujo->setBufferSize(formato.bytesForDuration(bufferMs * 1000));
        io = flujo->start();
        if (!io || flujo->error() != QAudio::NoError) {
            cerrar();
            return std::string("the audio ") + kNombre + " did not start";
        }
        return {};
    }

    // On the device thread: stops and deletes the stream.
    void cerrar() {
        if (flujo) {
            flujo->stop();
            delete flujo;
            flujo = nullptr;
        }
        io = nullptr;
    }
};

}  // namespace

struct DispositivoQt::Privado {
    QThread hilo;
    QObject* trabajador = nullptr;  // lives on `hilo`; parent of the streams and the timer

    // Owned by the device thread once open.
    Sentido<QAudioSink> salida;
    // Feeds the sink while the client has something to render; stopped at rest (see alimentar).
    QTimer* alimentador = nullptr;
    // A wake-up is posted to the device thread and not yet run: later ones need not post again.
    std::atomic<bool> despertarPendiente{false};
    ClienteSalida* clienteSalida = nullptr;
    std::int64_t escritos = 0;  // frames handed to the sink
    std::vector<float> monoSalida;
    std::vector<char> bytesSalida;

    Sentido<QAudioSource> entrada;
    ClienteEntrada* clienteEntrada = nullptr;
    std::vector<char> bytesEntrada;
    std::vector<float> monoEntrada;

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

    // What the public open of either side does: refuse a missing client or rate, close the side if
    // it is open, then open it on the device thread with `abrirEnHilo`.
    template <typename Flujo, typename Cliente, typename Abrir, typename Cerrar>
    bool abrir(Sentido<Flujo>& sentido, Cliente* cliente, double tasa, Abrir&& abrirEnHilo,
               Cerrar&& cerrarEnHilo) {
        if (!cliente || !(tasa > 0))
            return false;
        if (!QCoreApplication::instance() || !hilo.isRunning()) {
            fijarError("Qt Multimedia needs a running application object");
            return false;
        }
        cerrar(sentido, cerrarEnHilo);
        bool ok = false;
        enHilo([&] { ok = abrirEnHilo(cliente, tasa); });
        sentido.abierto = ok;
        return ok;
    }

    template <typename Flujo, typename Cerrar>
    void cerrar(Sentido<Flujo>& sentido, Cerrar&& cerrarEnHilo) {
        if (!sentido.abierto.exchange(false))
            return;
        enHilo(cerrarEnHilo);
    }

    bool abrirSalidaEnHilo(ClienteSalida* cliente, double tasa) {
        if (std::string e = salida.abrir(tasa, trabajador, kBufferSalidaMs); !e.empty()) {
            fijarError(std::move(e));
            return false;
        }
        clienteSalida = cliente;
        escritos = 0;
        despertarPendiente.store(false);
        monoSalida.assign(kMaxFramesTramo, 0.0f);
        bytesSalida.assign(static_cast<std::size_t>(salida.formato.bytesForFrames(kMaxFramesTramo)), 0);
        QObject::connect(salida.flujo, &QAudioSink::stateChanged, trabajador,
                         [this](QAudio::State e) { alCambiarEstadoSalida(e); });
        alimentador = new QTimer(trabajador);
        alimentador->setTimerType(Qt::PreciseTimer);
        alimentador->setInterval(kPeriodoAlimentacionMs);
        QObject::connect(alimentador, &QTimer::timeout, trabajador, [this] { alimentar(); });
        alimentador->start();
        alimentar();
        return true;
    }

    void alimentar() {
        QAudioSink* sink = salida.flujo;
        QIODevice* ioSalida = salida.io;
        if (!sink || !ioSalida || !clienteSalida)
            return;
        const QAudioFormat& formatoSalida = salida.formato;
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
        // Nothing more will sound until the client is given something: the feed stops and the
        // thread sleeps until reanudarSalida, instead of waking every few ms.
        if (clienteSalida->enReposo() && alimentador)
            alimentador->stop();
    }

    // Device thread: the client has work again.
    void despertar() {
        despertarPendiente.store(false);
        if (!alimentador || alimentador->isActive())
            return;
        if (salida.flujo && salida.flujo->state() == QAudio::SuspendedState)
            salida.flujo->resume();
        alimentador->start();
        alimentar();
    }

    // Once the sink has played out what it held at rest, it is suspended too: its own timers and
    // the sound server's stream stop until the next wake-up.
    void alCambiarEstadoSalida(QAudio::State estado) {
        if (estado == QAudio::IdleState && salida.flujo && alimentador && !alimentador->isActive())
            salida.flujo->suspend();
    }

    void cerrarSalidaEnHilo() {
        if (alimentador) {
            alimentador->stop();
            delete alimentador;
            alimentador = nullptr;
        }
        salida.cerrar();
        clienteSalida = nullptr;
    }

    bool abrirEntradaEnHilo(ClienteEntrada* cliente, double tasa) {
        if (std::string e = entrada.abrir(tasa, trabajador, kPeriodoEntradaMs); !e.empty()) {
            fijarError(std::move(e));
            return false;
        }
        clienteEntrada = cliente;
        bytesEntrada.assign(static_cast<std::size_t>(entrada.formato.bytesForFrames(kMaxFramesTramo)), 0);
        monoEntrada.assign(kMaxFramesTramo, 0.0f);
        QObject::connect(entrada.io, &QIODevice::readyRead, trabajador, [this] { leerEntrada(); });
        return true;
    }

    void leerEntrada() {
        QIODevice* ioEntrada = entrada.io;
        if (!ioEntrada || !clienteEntrada)
            return;
        const QAudioFormat& formatoEntrada = entrada.formato;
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
        entrada.cerrar();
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
    Privado& d = *d_;
    return d.abrir(
        d.salida, cliente, tasa, [&d](ClienteSalida* c, double t) { return d.abrirSalidaEnHilo(c, t); },
        [&d] { d.cerrarSalidaEnHilo(); });
}

void DispositivoQt::cerrarSalida() {
    Privado& d = *d_;
    d.cerrar(d.salida, [&d] { d.cerrarSalidaEnHilo(); });
}

bool DispositivoQt::salidaAbierta() const {
    return d_->salida.abierto;
}

void DispositivoQt::reanudarSalida() {
    Privado& d = *d_;
    // Every command is followed by a wake-up that runs after it on the device thread (a pending
    // one runs later still), so none can be left unrendered by a feed that stopped just before.
    if (!d.salida.abierto || d.despertarPendiente.exchange(true))
        return;
    QMetaObject::invokeMethod(
        d.trabajador, [&d] { d.despertar(); }, Qt::QueuedConnection);
}

bool DispositivoQt::alimentandoSalida() const {
    bool activo = false;
    Privado& d = *d_;
    if (d.salida.abierto)
        d.enHilo([&d, &activo] { activo = d.alimentador && d.alimentador->isActive(); });
    return activo;
}

bool DispositivoQt::abrirEntrada(ClienteEntrada* cliente, double tasa) {
    Privado& d = *d_;
    return d.abrir(
        d.entrada, cliente, tasa, [&d](ClienteEntrada* c, double t) { return d.abrirEntradaEnHilo(c, t); },
        [&d] { d.cerrarEntradaEnHilo(); });
}

void DispositivoQt::cerrarEntrada() {
    Privado& d = *d_;
    d.cerrar(d.entrada, [&d] { d.cerrarEntradaEnHilo(); });
}

bool DispositivoQt::entradaAbierta() const {
    return d_->entrada.abierto;
}

std::vector<std::string> DispositivoQt::dispositivosSalida() const {
    if (!QCoreApplication::instance())
        return {};
    return nombres(QMediaDevices::audioOutputs());
}

std::vector<std::string> DispositivoQt::dispositivosEntrada() const {
    if (!QCoreApplication::instance())
        return {};
    return nombres(QMediaDevices::audioInputs());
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
