// The lessons tab: the list, and a lesson page online (a still where the video plays), offline,
// and in a build with no video service, on phone and tablet in both orientations.

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPdfDocument>
#include <QPdfPageRenderer>
#include <QPdfView>
#include <QPdfWriter>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "Galeria.h"
#include "aplicacion/ImagenesAplicacion.h"
#include "comun/DispositivoOrientado.h"
#include "lecciones/LeccionViewController.h"
#include "lecciones/LeccionesViewController.h"
#include "plataforma/documentos/AbridorDocumentosRegistro.h"
#include "plataforma/documentos/VisorPdf.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/web/SondaConexionRegistro.h"
#include "plataforma/web/VistaWeb.h"

namespace {

struct Variante {
    const char* nombre;
    bool tableta;
    bool horizontal;
};

constexpr Variante kVariantes[] = {{"telefono-vertical", false, false},
                                   {"telefono-horizontal", false, true},
                                   {"tableta-vertical", true, false},
                                   {"tableta-horizontal", true, true}};

// Where the player would be: a still of a paused video, drawn, since the picture has no network.
class VistaWebFija : public web::VistaWeb {
  public:
    explicit VistaWebFija(QWidget* padre) : vista_(new QLabel(padre)) { vista_->setScaledContents(true); }
    QWidget* widget() override { return vista_; }
    void cargarHtml(const QString&, const QUrl&) override {
        QImage img(640, 360, QImage::Format_RGB32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, 360);
        g.setColorAt(0, QColor(40, 44, 52));
        g.setColorAt(1, QColor(12, 12, 16));
        p.fillRect(img.rect(), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 173, 239));
        p.drawRoundedRect(QRectF(265, 145, 110, 70), 10, 10);
        QPainterPath triangulo;
        triangulo.moveTo(305, 162);
        triangulo.lineTo(305, 198);
        triangulo.lineTo(338, 180);
        triangulo.closeSubpath();
        p.fillPath(triangulo, Qt::white);
        p.fillRect(QRectF(20, 330, 600, 4), QColor(255, 255, 255, 90));
        p.fillRect(QRectF(20, 330, 120, 4), QColor(0, 173, 239));
        p.end();
        vista_->setPixmap(QPixmap::fromImage(img));
    }

  private:
    QLabel* vista_;
};

lecciones::ServiciosLeccion servicios(std::shared_ptr<web::SondaConexionRegistro> sonda) {
    lecciones::ServiciosLeccion s;
    s.sonda = std::move(sonda);
    s.documentos = std::make_shared<documentos::AbridorDocumentosRegistro>();
    s.direccionServicioVideo = QStringLiteral("https://servicio.example");
    s.direccionReproductorVideo = QStringLiteral("https://reproductor.example");
    s.crearVistaWeb = [](QWidget* padre, const QUrl&,
                         lecciones::ServiciosLeccion::AbrirFuera) -> std::unique_ptr<web::VistaWeb> {
        return std::make_unique<VistaWebFija>(padre);
    };
    return s;
}

// The lesson's own document when the build made it, else a page of our own.
std::filesystem::path documentoMuestra(const QString& carpeta) {
    if (auto r = recursos::rutaRecurso("Pentatonic Scales", "pdf"); !r.empty())
        return r;
    const QString ruta = carpeta + QStringLiteral("/Pentatonic Scales.pdf");
    QPdfWriter w(ruta);
    QPainter p(&w);
    QFont f = p.font();
    f.setPointSize(28);
    p.setFont(f);
    p.drawText(QRect(0, 0, w.width(), w.height() / 4), Qt::AlignCenter, QStringLiteral("Pentatonic Scales"));
    p.setPen(QPen(Qt::black, 20));
    for (int i = 0; i < 6; ++i)
        p.drawLine(w.width() / 8, w.height() / 3 + i * 150, w.width() * 7 / 8, w.height() / 3 + i * 150);
    p.end();
    return ruta.toStdString();
}

// Waits, at most `msMaximo`, until the PDF view over `w` has its first page rendered and shows it.
// The view asks for a page when it paints and gets it back from a worker thread later, a long while
// later on a loaded machine; until then it paints the page blank. So the picture is taken once the
// renderer has handed page 0 over, and not at all (a failure) if it never does.
bool esperarPrimeraPagina(QWidget& w, int msMaximo) {
    auto* vista = w.window()->findChild<QPdfView*>(QStringLiteral("vistaPdf"));
    QPdfDocument* documento = vista ? vista->document() : nullptr;
    // The view's own renderer is its child; it is the one that serves the view's paints.
    auto* renderizador = vista ? vista->findChild<QPdfPageRenderer*>() : nullptr;
    if (!documento || !renderizador) {
        std::fprintf(stderr, "no PDF view with a document and a renderer to wait for\n");
        return false;
    }
    QEventLoop bucle;
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, &bucle, &QEventLoop::quit);
    plazo.start(msMaximo);
    if (documento->status() != QPdfDocument::Status::Ready) {
        QObject::connect(documento, &QPdfDocument::statusChanged, &bucle, [&](QPdfDocument::Status s) {
            if (s == QPdfDocument::Status::Ready || s == QPdfDocument::Status::Error)
                bucle.quit();
        });
        bucle.exec();
        if (documento->status() != QPdfDocument::Status::Ready) {
            std::fprintf(stderr, "the lesson document did not load\n");
            return false;
        }
    }
    bool servida = false;
    QObject::connect(renderizador, &QPdfPageRenderer::pageRendered, &bucle, [&](int pagina) {
        if (pagina == 0) {
            servida = true;
            bucle.quit();
        }
    });
    // A paint is what asks for the visible pages.
    QImage muestra(w.size(), QImage::Format_RGB32);
    w.render(&muestra);
    if (!servida && plazo.isActive())
        bucle.exec();
    if (!servida) {
        std::fprintf(stderr, "the lesson document's first page was not rendered within %d ms\n", msMaximo);
        return false;
    }
    // The view keeps the page and repaints in the loop; one more turn lets the update through.
    QCoreApplication::processEvents();
    return true;
}

int pintarLecciones(const QString& carpeta) {
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    int fallos = 0;
    auto ruta = [&](const QString& nombre, const Variante& v) {
        return carpeta + QLatin1Char('/') + nombre + QLatin1Char('-') + QString::fromLatin1(v.nombre) +
               QStringLiteral(".png");
    };
    for (const Variante& v : kVariantes) {
        const ui::Dispositivo d = comun::dispositivoOrientado(v.tableta, v.horizontal);
        ui::Dispositivo::establecer(d);
        for (bool conServicio : {true, false}) {
            lecciones::ServiciosLeccion s = servicios(std::make_shared<web::SondaConexionRegistro>());
            if (!conServicio) {
                // The default build names no video service: no picture offers to play.
                s.direccionServicioVideo.clear();
                s.direccionReproductorVideo.clear();
            }
            lecciones::LeccionesViewController lista(std::move(s));
            lista.setImagenLogo([](double lado, double escala) {
                return aplicacion::ImagenesAplicacion::tenida(QStringLiteral("logo"), lado, escala,
                                                              Qt::white);
            });
            lista.resize(d.limitesPantalla.toSize());
            lista.cargarVistaSiHaceFalta();
            lista.viewWillAppear(false);
            fallos += !galeria::guardar(
                lista, ruta(conServicio ? QStringLiteral("lista") : QStringLiteral("lista-sin-servicio"), v));
        }
        struct Pagina {
            const char* nombre;
            const char* leccion;
            bool enLinea;
            bool sinServicio = false;
            bool documentoIlegible = false;  // its document cannot be read, and the PDF button was tapped
        };
        for (const Pagina& pg :
             {Pagina{"leccion-en-linea", "pentatonic", true}, Pagina{"leccion-sin-conexion", "caged", false},
              Pagina{"leccion-conectando", "minorpbacking", true},
              Pagina{"leccion-sin-servicio", "intrchords", false, true},
              Pagina{"leccion-sin-servicio-pdf", "pentatonic", false, true},
              Pagina{"leccion-documento-ilegible", "pentatonic", true, false, true}}) {
            auto sonda = std::make_shared<web::SondaConexionRegistro>();
            lecciones::ServiciosLeccion s = servicios(sonda);
            auto abridor = std::make_shared<documentos::AbridorDocumentosRegistro>();
            s.documentos = abridor;
            if (pg.sinServicio) {
                // The default build names no video service.
                s.direccionServicioVideo.clear();
                s.direccionReproductorVideo.clear();
            }
            lecciones::LeccionViewController pagina(std::move(s));
            pagina.setLeccionId(QString::fromLatin1(pg.leccion));
            pagina.resize(d.limitesPantalla.toSize());
            pagina.cargarVistaSiHaceFalta();
            pagina.viewWillAppear(false);
            if (QLatin1String(pg.nombre) != QLatin1String("leccion-conectando") && !pg.sinServicio)
                sonda->responder(pg.enLinea);
            if (pg.documentoIlegible) {
                abridor->abre = false;
                pagina.abrirDocumento();
            }
            fallos += !galeria::guardar(pagina, ruta(QString::fromLatin1(pg.nombre), v));
            if (pg.enLinea && !pg.documentoIlegible &&
                QLatin1String(pg.leccion) == QLatin1String("pentatonic")) {
                documentos::VisorPdf visor;
                if (visor.abrir(documentoMuestra(carpeta), &pagina, {})) {
                    // Bounded so that a page that never comes fails the picture instead of hanging.
                    if (esperarPrimeraPagina(pagina, 15000))
                        fallos += !galeria::guardar(pagina, ruta(QStringLiteral("documento"), v));
                    else
                        ++fallos;
                }
            }
        }
    }
    QFile::remove(carpeta + QStringLiteral("/Pentatonic Scales.pdf"));
    ui::Dispositivo::establecer(previo);
    return fallos;
}

const galeria::Registro registro("lecciones", pintarLecciones);

}  // namespace
