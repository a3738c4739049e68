#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include "PruebaLecciones.h"
#include "comun/ClicReal.h"
#include "comun/DispositivoOrientado.h"
#include "lecciones/DisposicionLeccion.h"
#include "lecciones/LeccionViewController.h"
#include "lecciones/PaginaVideoLeccion.h"
#include "lecciones/TablaLecciones.h"
#include "plataforma/ui/PopoverView.h"

using lecciones::LeccionViewController;

namespace {

struct Pagina {
    explicit Pagina(const QString& id, const ui::Dispositivo& d = ui::Dispositivo::telefono(),
                    QString reproductor = QStringLiteral("https://reproductor.example"),
                    QString servicio = QStringLiteral("https://servicio.example"))
        : dispositivo(d) {
        falsos.textos = {{"Leccion", "Lesson"},
                         {"Backing Track", "Backing Track"},
                         {"Tutorial", "Tutorial"},
                         {"conectando a video host", "Connecting"},
                         {"error conexion", "No connection"},
                         {"toca cc para subtitulos", "(CC for subtitles)"},
                         {"pentatonic-titulo", "Pentatonic scales"},
                         {"pentatonic-descripcion", "Five notes."},
                         {"video no disponible en esta version", "No videos in this build"}};
        lecciones::ServiciosLeccion s = falsos.servicios(std::move(reproductor));
        s.direccionServicioVideo = std::move(servicio);
        vc = std::make_unique<LeccionViewController>(std::move(s));
        vc->setLeccionId(id);
        vc->resize(d.limitesPantalla.toSize());
        vc->cargarVistaSiHaceFalta();
        vc->viewWillAppear(false);
        vc->viewDidAppear(false);
    }

    QLabel* etiqueta(const char* nombre) const { return vc->findChild<QLabel*>(nombre); }
    QWidget* pdf() const { return vc->findChild<QWidget*>("botonPdf"); }
    web::VistaWebRegistro* vista() const { return falsos.vistas.empty() ? nullptr : falsos.vistas.front(); }
    // Whether `a` lies over `b` among the page's own widgets.
    bool delante(QWidget* a, QWidget* b) const {
        const QObjectList& h = vc->children();
        return h.indexOf(a) > h.indexOf(b);
    }

    prueba::DispositivoPrueba dispositivo;
    prueba::ServiciosFalsos falsos;
    std::unique_ptr<LeccionViewController> vc;
};

}  // namespace

// The page opens at once on its connecting text, probing the service without waiting for it.
TEST(Leccion, MuestraConectandoMientrasPrueba) {
    Pagina p(QStringLiteral("pentatonic"));
    ASSERT_EQ(p.falsos.sonda->direcciones().size(), 1u);
    EXPECT_EQ(p.falsos.sonda->direcciones()[0], QUrl("https://servicio.example"));
    EXPECT_TRUE(p.falsos.sonda->pendiente());
    QLabel* error = p.etiqueta("errorConexion");
    EXPECT_EQ(error->text(), "Connecting");
    ASSERT_NE(p.vista(), nullptr);
    EXPECT_TRUE(p.delante(error, p.vista()->widget()));
    EXPECT_TRUE(p.vista()->cargas().empty());
    EXPECT_EQ(p.etiqueta("tituloLabel")->text(), "Pentatonic scales");
    EXPECT_EQ(p.etiqueta("descripcionLabel")->text(), "Five notes. (CC for subtitles)");
    EXPECT_TRUE(p.pdf()->isHidden());
}

TEST(Leccion, EnLineaCargaElVideoConSuCategoriaYSuDocumento) {
    prueba::RecursosPrueba recursos;
    {
        QFile f(QString::fromStdString(recursos.ruta("Pentatonic Scales.pdf").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    Pagina p(QStringLiteral("pentatonic"));
    ASSERT_TRUE(p.falsos.sonda->responder(true));
    ASSERT_EQ(p.vista()->cargas().size(), 1u);
    const auto& [html, base] = p.vista()->cargas()[0];
    EXPECT_EQ(html, lecciones::paginaVideoLeccion(QStringLiteral("https://reproductor.example"),
                                                  QStringLiteral("345223041?h=f21a6c8e04"), false, 355,
                                                  355.0 * 9 / 16));
    EXPECT_TRUE(html.contains("/video/345223041?h=f21a6c8e04\" width=\"355.000000\" height=\"199.687500\""));
    EXPECT_EQ(base, QUrl("https://reproductor.example"));
    EXPECT_TRUE(p.delante(p.vista()->widget(), p.etiqueta("errorConexion")));
    EXPECT_EQ(p.etiqueta("leccionesLabel")->text(), "Lesson");
    EXPECT_TRUE(p.vc->existeDocumento());
    EXPECT_EQ(p.vc->documento(), "Pentatonic Scales");
    EXPECT_FALSE(p.pdf()->isHidden());

    // The document opens; once it closes the page lays itself out again (here for a rotation made
    // while it was up).
    p.vc->findChild<QAbstractButton*>("botonPdf")->click();
    ASSERT_EQ(p.falsos.documentos->abiertos().size(), 1u);
    EXPECT_EQ(p.falsos.documentos->abiertos()[0], recursos.ruta("Pentatonic Scales.pdf"));
    ui::Dispositivo::establecer(comun::dispositivoOrientado(false, true));
    p.vc->resize(667, 375);
    ASSERT_TRUE(p.falsos.documentos->cerrar());
    const auto horizontal = lecciones::calcularDisposicionLeccion(ui::Dispositivo::actual());
    EXPECT_EQ(p.vista()->widget()->geometry(), horizontal.vistaWeb.toRect());
    EXPECT_EQ(p.vista()->cargas().size(), 1u);
}

// The 35 rows online: every one a category, exactly the ten with a document a PDF button.
TEST(Leccion, CategoriaYBotonPdfDeCadaFila) {
    int conDocumento = 0;
    for (const lecciones::FilaLeccion& f : lecciones::tablaLecciones()) {
        const QString id = QString::fromUtf8(f.id.data(), qsizetype(f.id.size()));
        SCOPED_TRACE(id.toStdString());
        Pagina p(id);
        ASSERT_TRUE(p.falsos.sonda->responder(true));
        EXPECT_EQ(p.vista()->cargas().size(), 1u);
        const QString categoria = p.etiqueta("leccionesLabel")->text();
        EXPECT_EQ(categoria, QString::fromUtf8(f.categoria.data(), qsizetype(f.categoria.size())) == "Leccion"
                                 ? QStringLiteral("Lesson")
                                 : QString::fromUtf8(f.categoria.data(), qsizetype(f.categoria.size())));
        EXPECT_EQ(!p.pdf()->isHidden(), !f.documento.empty());
        conDocumento += !p.pdf()->isHidden();
        if (f.id == "minorpbacking") {
            EXPECT_EQ(categoria, "Backing Track");
        }
        if (f.id == "tuning" || f.id == "acosetup" || f.id == "elesetup") {
            EXPECT_EQ(categoria, "Tutorial");
        }
    }
    EXPECT_EQ(conDocumento, 10);
}

// Offline, or with a player address the page cannot load, the error stands in the video's frame:
// nothing loaded, no category, no PDF button, title and description as usual.
TEST(Leccion, SinConexionMuestraElErrorYNadaDeLaFila) {
    struct Caso {
        const char* nombre;
        bool alcanzable;
        QString reproductor;
    };
    for (const Caso& c :
         {Caso{"sin conexion", false, QStringLiteral("https://reproductor.example")},
          Caso{"reproductor sin https", true, QStringLiteral("http://reproductor.example")}}) {
        SCOPED_TRACE(c.nombre);
        Pagina p(QStringLiteral("pentatonic"), ui::Dispositivo::telefono(), c.reproductor);
        ASSERT_TRUE(p.falsos.sonda->responder(c.alcanzable));
        QLabel* error = p.etiqueta("errorConexion");
        EXPECT_EQ(error->text(), "No connection");
        EXPECT_TRUE(p.delante(error, p.vista()->widget()));
        EXPECT_TRUE(p.vista()->cargas().empty());
        EXPECT_TRUE(p.etiqueta("leccionesLabel")->text().isEmpty());
        EXPECT_FALSE(p.vc->tipoVideo().has_value());
        EXPECT_TRUE(p.pdf()->isHidden());
        EXPECT_EQ(p.etiqueta("descripcionLabel")->text(), "Five notes. (CC for subtitles)");
        EXPECT_EQ(error->geometry(), p.vista()->widget()->geometry());
        // The PDF button's action does nothing either.
        p.vc->abrirDocumento();
        EXPECT_TRUE(p.falsos.documentos->abiertos().empty());
    }
}

TEST(Leccion, UnaLeccionDesconocidaNoPruebaNiCarga) {
    Pagina p(QStringLiteral("noexiste"));
    EXPECT_TRUE(p.falsos.sonda->direcciones().empty());
    EXPECT_TRUE(p.vista()->cargas().empty());
    EXPECT_TRUE(p.etiqueta("errorConexion")->text().isEmpty());
    EXPECT_TRUE(p.pdf()->isHidden());
    EXPECT_EQ(p.etiqueta("tituloLabel")->text(), "noexiste-titulo");
}

// A document the resources lack opens nothing.
TEST(Leccion, UnDocumentoQueFaltaNoAbreNada) {
    prueba::RecursosPrueba recursos;
    Pagina p(QStringLiteral("caged"));
    ASSERT_TRUE(p.falsos.sonda->responder(true));
    EXPECT_FALSE(p.pdf()->isHidden());
    p.vc->abrirDocumento();
    EXPECT_TRUE(p.falsos.documentos->abiertos().empty());
}

// A document that is there but cannot be read as a PDF: tapping its button says so over the page,
// pointing at the button, and a tap elsewhere puts the notice away.
TEST(Leccion, UnDocumentoDanadoDiceQueNoSePuedeAbrir) {
    prueba::RecursosPrueba recursos;
    {
        QFile f(QString::fromStdString(recursos.ruta("Pentatonic Scales.pdf").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n\x00\xff truncated");
    }
    Pagina p(QStringLiteral("pentatonic"));
    p.falsos.textos.insert("Error abrir documento", "This document cannot be opened.");
    p.falsos.documentos->abre = false;
    ASSERT_TRUE(p.falsos.sonda->responder(true));
    p.vc->show();
    ASSERT_FALSE(p.pdf()->isHidden());
    EXPECT_EQ(comun::clicEnCentro(p.pdf()), p.pdf());
    ASSERT_EQ(p.falsos.documentos->abiertos().size(), 1u);  // asked, and refused
    auto* aviso = p.vc->window()->findChild<ui::PopoverView*>("avisoDocumento");
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->presentado());
    EXPECT_EQ(aviso->vistaOrigen(), p.pdf());
    auto* texto = aviso->findChild<QLabel*>("textoAvisoDocumento");
    ASSERT_NE(texto, nullptr);
    EXPECT_EQ(texto->text(), "This document cannot be opened.");
    EXPECT_TRUE(texto->isVisible());
    // A second tap shows one notice, not two.
    p.vc->abrirDocumento();
    QPointer<ui::PopoverView> arriba;
    int presentados = 0;
    for (auto* a : p.vc->window()->findChildren<ui::PopoverView*>("avisoDocumento"))
        if (a->presentado()) {
            ++presentados;
            arriba = a;
        }
    EXPECT_EQ(presentados, 1);
    // Leaving the page takes the notice with it.
    ASSERT_TRUE(arriba);
    p.vc->viewWillDisappear(false);
    EXPECT_TRUE(!arriba || !arriba->presentado());

    // The same for a document the resources lack.
    Pagina sin(QStringLiteral("caged"));
    sin.falsos.textos.insert("Error abrir documento", "This document cannot be opened.");
    ASSERT_TRUE(sin.falsos.sonda->responder(true));
    sin.vc->show();
    sin.vc->abrirDocumento();
    EXPECT_TRUE(sin.falsos.documentos->abiertos().empty());
    EXPECT_NE(sin.vc->window()->findChild<ui::PopoverView*>("avisoDocumento"), nullptr);
}

// After a rotation the video takes its new frame, the connection text with it; the page is not
// written again.
TEST(Leccion, LaRotacionMueveElVideoSinRehacerLaPagina) {
    Pagina p(QStringLiteral("pentatonic"), comun::dispositivoOrientado(true, false));
    ASSERT_TRUE(p.falsos.sonda->responder(true));
    ASSERT_EQ(p.vista()->cargas().size(), 1u);
    EXPECT_TRUE(p.vista()->cargas()[0].first.contains("f21a6c8e04#t=1s\" width=\"748.000000\""));
    ui::Dispositivo::establecer(comun::dispositivoOrientado(true, true));
    p.vc->transicionarATamano(QSizeF(1024, 768));
    const auto d = lecciones::calcularDisposicionLeccion(ui::Dispositivo::actual());
    EXPECT_EQ(p.vista()->widget()->geometry(), d.vistaWeb.toRect());
    EXPECT_EQ(p.etiqueta("errorConexion")->geometry(), d.vistaWeb.toRect());
    EXPECT_EQ(p.vista()->cargas().size(), 1u);
}

// Leaving the page while it still probes cancels the probe; its answer never reaches the page.
TEST(Leccion, SalirCancelaLaPrueba) {
    auto falsos = std::make_unique<Pagina>(QStringLiteral("pentatonic"));
    auto sonda = falsos->falsos.sonda;
    falsos->vc->viewWillDisappear(true);
    EXPECT_EQ(sonda->cancelaciones(), 1);
    EXPECT_FALSE(sonda->pendiente());
    falsos.reset();

    // Destroyed while probing (dismissed without its disappear calls).
    auto otra = std::make_unique<Pagina>(QStringLiteral("caged"));
    auto sonda2 = otra->falsos.sonda;
    otra.reset();
    EXPECT_EQ(sonda2->cancelaciones(), 1);
    EXPECT_FALSE(sonda2->responder(true));
}

// A build with no video service (either address left empty): no probe and no web view; the video's
// frame says there are no videos in this build, and the lesson's own category, title, description
// and document are there, the document opening at a click.
TEST(Leccion, SinServicioDeVideoMuestraLaLeccionYLoDice) {
    prueba::RecursosPrueba recursos;
    {
        QFile f(QString::fromStdString(recursos.ruta("Pentatonic Scales.pdf").string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    const std::pair<QString, QString> casos[] = {{QString(), QString()},
                                                 {QString(), QStringLiteral("https://servicio.example")},
                                                 {QStringLiteral("https://reproductor.example"), QString()}};
    for (const auto& [reproductor, servicio] : casos) {
        SCOPED_TRACE((reproductor + " | " + servicio).toStdString());
        Pagina p(QStringLiteral("pentatonic"), ui::Dispositivo::telefono(), reproductor, servicio);
        EXPECT_TRUE(p.falsos.sonda->direcciones().empty());
        EXPECT_TRUE(p.falsos.vistas.empty());
        EXPECT_EQ(p.etiqueta("errorConexion")->text(), "No videos in this build");
        EXPECT_EQ(p.etiqueta("leccionesLabel")->text(), "Lesson");
        EXPECT_EQ(p.etiqueta("tituloLabel")->text(), "Pentatonic scales");
        EXPECT_EQ(p.etiqueta("descripcionLabel")->text(), "Five notes.");
        ASSERT_FALSE(p.pdf()->isHidden());
        EXPECT_EQ(comun::clicEnCentro(p.pdf()), p.pdf());
        ASSERT_EQ(p.falsos.documentos->abiertos().size(), 1u);
        EXPECT_EQ(p.falsos.documentos->abiertos()[0], recursos.ruta("Pentatonic Scales.pdf"));
    }
    // A lesson without a document has no PDF button there either.
    Pagina sin(QStringLiteral("minorpbacking"), ui::Dispositivo::telefono(), QString(), QString());
    EXPECT_EQ(sin.etiqueta("leccionesLabel")->text(), "Backing Track");
    EXPECT_TRUE(sin.pdf()->isHidden());
}

// Every layout: a description longer than its frame scrolls to its last line, and the title's
// longest word fits the title's width (a narrow landscape phone included).
TEST(Leccion, DescripcionQueSeDesplazaYTituloQueCabe) {
    for (bool tableta : {false, true})
        for (bool horizontal : {false, true}) {
            SCOPED_TRACE(std::string(tableta ? "tablet" : "phone") + (horizontal ? " landscape" : ""));
            prueba::DispositivoPrueba dispositivo(comun::dispositivoOrientado(tableta, horizontal));
            prueba::ServiciosFalsos falsos;
            const QString largo = QStringLiteral("Every shape moves up the neck. ").repeated(30);
            falsos.textos = {{"intrchords-titulo", "Introduction to chords"},
                             {"intrchords-descripcion", largo}};
            LeccionViewController vc(falsos.servicios(QString()));
            vc.setLeccionId(QStringLiteral("intrchords"));
            vc.resize(ui::Dispositivo::actual().limitesPantalla.toSize());
            vc.cargarVistaSiHaceFalta();
            vc.viewWillAppear(false);
            vc.show();
            vc.viewDidAppear(false);

            auto* area = vc.findChild<QScrollArea*>("desplazamientoDescripcion");
            auto* texto = vc.findChild<QLabel*>("descripcionLabel");
            ASSERT_NE(area, nullptr);
            // The label holds the whole text, and the area scrolls over all of it.
            EXPECT_GE(texto->height(), texto->heightForWidth(texto->width()));
            EXPECT_EQ(area->verticalScrollBar()->maximum(), texto->height() - area->viewport()->height());
            EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
            // A bar says there is more.
            EXPECT_TRUE(area->verticalScrollBar()->isVisible());
            EXPECT_LE(texto->width(), area->viewport()->width());

            auto* titulo = vc.findChild<QLabel*>("tituloLabel");
            const QFontMetrics m(titulo->font());
            EXPECT_LE(m.horizontalAdvance(QStringLiteral("Introduction")), titulo->width());
            EXPECT_LE(m.boundingRect(titulo->rect(), Qt::TextWordWrap, titulo->text()).height(),
                      titulo->height());
        }
}

// Without a video service the video's frame shows the lesson's picture, whole, with the line that
// says there are no videos under it on the page's own ground: no black box, in every layout.
TEST(Leccion, SinServicioLaImagenDeLaLeccionConLaLineaDebajo) {
    prueba::RecursosPrueba recursos;
    QImage imagen(160, 90, QImage::Format_RGB32);
    imagen.fill(QColor(220, 30, 30));
    for (int y = 0; y < 90; ++y)
        for (int x = 80; x < 160; ++x)
            imagen.setPixel(x, y, qRgb(30, 60, 220));
    ASSERT_TRUE(imagen.save(QString::fromStdString(recursos.ruta("pentatonic.jpeg").string()), "JPEG", 95));
    const ui::Dispositivo dispositivos[] = {
        ui::Dispositivo::telefono(), comun::dispositivoOrientado(false, true),
        comun::dispositivoOrientado(true, false), comun::dispositivoOrientado(true, true)};
    for (const ui::Dispositivo& d : dispositivos) {
        SCOPED_TRACE(d.limitesPantalla.width());
        Pagina p(QStringLiteral("pentatonic"), d, QString(), QString());
        p.vc->show();
        const QRect marco = lecciones::calcularDisposicionLeccion(d).vistaWeb.toRect();
        QLabel* foto = p.etiqueta("imagenLeccion");
        QLabel* linea = p.etiqueta("errorConexion");
        ASSERT_NE(foto, nullptr);
        ASSERT_TRUE(foto->isVisible() && linea->isVisible());
        EXPECT_EQ(linea->text(), "No videos in this build");
        EXPECT_TRUE(marco.contains(foto->geometry())) << marco.height() << " " << foto->geometry().height();
        EXPECT_TRUE(marco.contains(linea->geometry()));
        EXPECT_GE(linea->y(), foto->geometry().bottom());
        EXPECT_GE(linea->height(), QFontMetrics(linea->font()).height());
        // The picture keeps its shape and takes most of the frame.
        EXPECT_NEAR(double(foto->width()) / foto->height(), 16.0 / 9.0, 0.05);
        EXPECT_GT(foto->height(), marco.height() * 0.6);

        const QImage pantalla = p.vc->grab().toImage();
        auto color = [&](QPoint punto) { return QColor(pantalla.pixel(punto)); };
        const QRect f = foto->geometry();
        const QColor izquierda = color(f.center() - QPoint(f.width() / 4, 0));
        const QColor derecha = color(f.center() + QPoint(f.width() / 4, 0));
        EXPECT_GT(izquierda.red(), 180);
        EXPECT_LT(izquierda.blue(), 80);
        EXPECT_GT(derecha.blue(), 180);
        EXPECT_LT(derecha.red(), 80);
        // Beside the line's text, the page's ground.
        EXPECT_EQ(color(linea->geometry().topLeft() + QPoint(2, 1)), QColor(53, 53, 58));
    }
}
