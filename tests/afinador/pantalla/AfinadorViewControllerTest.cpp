#include "afinador/pantalla/AfinadorViewController.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGlyphRun>
#include <QGraphicsEllipseItem>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <cmath>
#include <filesystem>
#include <random>

#include "afinador/FuenteAfinador.h"
#include "afinador/pantalla/EstiloAfinador.h"
#include "afinador/pantalla/EtiquetaNotaView.h"
#include "afinador/pantalla/GraficaOndaView.h"
#include "comun/ClicReal.h"
#include "comun/DispositivoTemporal.h"
#include "guitarra/Dudavura.h"
#include "modelo/Afinaciones.h"
#include "modelo/SeleccionIdiomas.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/audio/DispositivoNulo.h"
#include "plataforma/audio/PermisoMicrofonoFalso.h"
#include "plataforma/audio/SesionAudio.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/recursos/Recursos.h"
#include "plataforma/ui/EtiquetaElidida.h"
#include "plataforma/ui/Fuentes.h"
#include "plataforma/ui/GestoPan.h"
#include "plataforma/ui/PopoverView.h"
#include "secciones/CaminoConfiguracion.h"
#include "vistas/botones/BotonVectorColorView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"

namespace afinador::pantalla {

namespace {

// The shipped base store, opened once for the program.
class Base {
  public:
    static Base& instancia() {
        static Base b;
        return b;
    }
    almacen::ContextoObjetos* contexto() { return contexto_.get(); }

  private:
    Base() {
        const auto base = recursos::rutaRecurso("DudavuQuillfretBase", "sqlite");
        carpeta_ = std::filesystem::temp_directory_path() /
                   ("dq_afinador_" + std::to_string(std::random_device{}()));
        coordinador_ = std::make_unique<almacen::CoordinadorAlmacenes>(
            almacen::OpcionesAlmacenes{base, carpeta_, "Usuario.sqlite"});
        if (base.empty() || !coordinador_->abrir())
            ADD_FAILURE() << "the base store has not been built";
        contexto_ = std::make_unique<almacen::ContextoObjetos>(*coordinador_);
        if (!contexto_->cargar())
            ADD_FAILURE() << "base store not loaded";
    }
    ~Base() {
        contexto_.reset();
        coordinador_.reset();
        std::error_code ec;
        std::filesystem::remove_all(carpeta_, ec);
    }
    std::filesystem::path carpeta_;
    std::unique_ptr<almacen::CoordinadorAlmacenes> coordinador_;
    std::unique_ptr<almacen::ContextoObjetos> contexto_;
};

// The engine's readout, counting its switches; its input device can come and go.
class FuenteContada final : public FuenteAfinador {
  public:
    double frequency() const override { return 0.0; }
    double amplitude() const override { return 0.0; }
    bool start() override {
        ++arranques;
        return entrada;
    }
    void stop() override { ++paradas; }
    void fijarAlCambiarEntradas(std::function<void()> f) override { avisar = std::move(f); }
    void cambiarEntrada(bool hay) {
        entrada = hay;
        if (avisar) {
            avisar();
        }
    }
    int arranques = 0;
    int paradas = 0;
    bool entrada = true;
    std::function<void()> avisar;
};

class PantallaAfinador : public testing::Test {
  protected:
    void SetUp() override { crear(audio::EstadoPermiso::Concedido); }

    void crear(audio::EstadoPermiso estado, bool entrada = true, QSize tamano = {375, 667}) {
        pantalla.reset();
        guitarra::OpcionesDudavura o;
        o.contexto = Base::instancia().contexto();
        o.dispositivo = std::make_shared<audio::DispositivoNulo>();
        guitarra = std::make_shared<guitarra::Dudavura>(o);
        guitarra->afinar(std::shared_ptr<modelo::Afinaciones>());
        permiso = std::make_shared<audio::PermisoMicrofonoFalso>(estado);
        secciones::ContextoSeccion c{Base::instancia().contexto(), guitarra, [] { return std::string("en"); },
                                     [] { return 1; }};
        creados = 0;
        pantalla = std::make_unique<AfinadorViewController>(
            c, permiso,
            [this, entrada] {
                ++creados;
                auto f = std::make_unique<FuenteContada>();
                f->entrada = entrada;
                fuente = f.get();
                return std::make_unique<Tuner>(&reloj, std::move(f));
            },
            &reloj);
        pantalla->resize(tamano);
        pantalla->viewDidLoad();
    }

    template <class T>
    T* hijo(const char* nombre) const {
        return pantalla->findChild<T*>(QString::fromUtf8(nombre));
    }
    // A plucked string's readings through the engine's delegate call.
    void pulsar(double hz, int lecturas) {
        for (int i = 0; i < 8; ++i) {
            auto p = std::make_shared<Pitch>(pantalla->frecuenciaReferencia());
            p->ObtenerPitchMasCercano(0.0);
            pantalla->tunerDidMeasurePitch(p, 0.0, 0.03);
        }
        for (int i = 0; i < lecturas; ++i) {
            auto p = std::make_shared<Pitch>(pantalla->frecuenciaReferencia());
            p->ObtenerPitchMasCercano(hz);
            pantalla->tunerDidMeasurePitch(p, 0.0, 3.0);
        }
    }

    despacho::DespachadorVirtual reloj;
    std::shared_ptr<guitarra::Dudavura> guitarra;
    std::shared_ptr<audio::PermisoMicrofonoFalso> permiso;
    std::unique_ptr<AfinadorViewController> pantalla;
    FuenteContada* fuente = nullptr;
    int creados = 0;
};

TEST_F(PantallaAfinador, LecturasEnPantallaYMarcaDeAfinada) {
    ASSERT_TRUE(pantalla->estadoActivo());
    ASSERT_TRUE(pantalla->tuner()->estaActivo());
    EXPECT_EQ(hijo<QLabel>("labelNombreAfinacion")->text(), "Standard");
    pulsar(110.0 * std::pow(2.0, 2 / 1200.0), 22);
    EXPECT_EQ(hijo<EtiquetaNotaView>("labelNota")->texto(), "A 2");
    EXPECT_EQ(hijo<QLabel>("labelCentsPositivo")->text(), "+2 cents");
    EXPECT_EQ(pantalla->procesador().afinadas()[4], 1);
    EXPECT_TRUE(hijo<GraficaOndaView>("audioPlot")->isVisibleTo(pantalla.get()));
    // A reading without a frequency clears the display and hides the plot.
    auto vacio = std::make_shared<Pitch>(440);
    pantalla->tunerDidMeasurePitch(vacio, 0.0, 3.0);
    EXPECT_EQ(hijo<EtiquetaNotaView>("labelNota")->texto(), "");
    EXPECT_EQ(hijo<QLabel>("labelCentsPositivo")->text(), "");
    EXPECT_FALSE(hijo<GraficaOndaView>("audioPlot")->isVisibleTo(pantalla.get()));
    // Coming into view again clears the marks.
    pantalla->viewWillAppear(false);
    EXPECT_EQ(pantalla->procesador().afinadas()[4], 0);
}

// A long name of the user's shrinks to a readable size, then ends in an ellipsis inside its frame
// instead of being cut at both ends; the label keeps the whole name.
TEST_F(PantallaAfinador, UnNombreLargoTerminaEnPuntosSuspensivos) {
    auto larga = Base::instancia().contexto()->insertar<modelo::Afinaciones>("AfinacionesUsuario");
    const std::string nombre = "My open tuning for slide blues on the old resonator";
    larga->definirIdAfinacion("afinador-larga");
    larga->definirNombreUsuario(nombre);
    larga->definirCategoria(1);
    larga->definirNumeroCuerdas(6);
    const int notas[6][2] = {{2, 4}, {9, 3}, {6, 3}, {2, 3}, {9, 2}, {2, 2}};
    for (int c = 0; c < 6; ++c)
        larga->definirNota(notas[c][0], notas[c][1], "", c);
    larga->inicializarArrays();
    ASSERT_TRUE(guitarra->afinar(larga));
    pantalla->reconfigurar();
    auto* titulo = hijo<ui::EtiquetaElidida>("labelNombreAfinacion");
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->text().toStdString(), nombre);
    const QString visto = titulo->textoMostrado();
    EXPECT_TRUE(visto.startsWith("My open") && visto.endsWith(QChar(0x2026))) << visto.toStdString();
    EXPECT_GE(titulo->fuenteMostrada().pixelSize(), 16);
    EXPECT_LE(QFontMetricsF(titulo->fuenteMostrada()).horizontalAdvance(visto), titulo->width());
    Base::instancia().contexto()->eliminar(larga);
}

TEST_F(PantallaAfinador, FrecuenciaDeReferencia) {
    pantalla->mostrarPopoverReferencia();
    ASSERT_TRUE(pantalla->popoverReferencia());
    auto* reset = pantalla->popoverReferencia()->findChild<QPushButton*>("botonRestaurarReferencia");
    auto* mas = pantalla->popoverReferencia()->findChild<QAbstractButton*>("mas");
    ASSERT_TRUE(reset && mas);
    EXPECT_FALSE(reset->isVisibleTo(pantalla->popoverReferencia()));
    pulsar(110.0, 22);
    ASSERT_EQ(pantalla->procesador().afinadas()[4], 1);
    const int arranques = fuente->arranques;
    QTest::mouseClick(mas, Qt::LeftButton);
    EXPECT_EQ(pantalla->frecuenciaReferencia(), 441);
    EXPECT_EQ(hijo<QPushButton>("botonFrecuencia")->text(), "A 441 Hz");
    EXPECT_TRUE(reset->isVisibleTo(pantalla->popoverReferencia()));
    EXPECT_EQ(pantalla->procesador().afinadas()[4], 0);  // every change clears the marks
    EXPECT_NEAR(pantalla->procesador().frecuenciaObjetivo(4), 110.25, 1e-3);
    EXPECT_EQ(fuente->arranques, arranques + 1);  // stopped and listening again
    EXPECT_TRUE(pantalla->tuner()->estaActivo());
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(hijo<QPushButton>("botonFrecuencia")->text(), "A 440 Hz");
    EXPECT_FALSE(reset->isVisibleTo(pantalla->popoverReferencia()));
    // The range ends hold.
    for (int i = 0; i < 15; ++i) {
        pantalla->aumentarReferencia();
    }
    EXPECT_EQ(pantalla->frecuenciaReferencia(), 450);
    for (int i = 0; i < 50; ++i) {
        pantalla->disminuirReferencia();
    }
    EXPECT_EQ(pantalla->frecuenciaReferencia(), 410);
    pantalla->popoverReferencia()->cerrar(false);
}

TEST_F(PantallaAfinador, ToqueDeCuerdaPausaYElijeEnManual) {
    pantalla->cuerdaTocadaEnMastil(3);
    pantalla->seleccionarCuerda(3);  // automatic: nothing is chosen
    EXPECT_EQ(pantalla->cuerdaSeleccionada(), -1);
    EXPECT_FALSE(pantalla->tuner()->estaActivo());
    reloj.avanzar(1'000'000'000);
    EXPECT_TRUE(pantalla->tuner()->estaActivo());

    pantalla->conmutarModo();
    ASSERT_TRUE(pantalla->modoManual());
    pantalla->cuerdaTocadaEnMastil(2);
    pantalla->seleccionarCuerda(2);
    EXPECT_EQ(pantalla->cuerdaSeleccionada(), 2);
    reloj.avanzar(600'000'000);
    pantalla->cuerdaTocadaEnMastil(2);  // a second tap in the pause: still one resume, the first
    reloj.avanzar(400'000'000);
    EXPECT_TRUE(pantalla->tuner()->estaActivo());
    EXPECT_FALSE(pantalla->pausaTrasToqueActiva());
    // Not shown any more: the pause ends without listening again.
    pantalla->cuerdaTocadaEnMastil(1);
    pantalla->viewDidDisappear(false);
    reloj.avanzar(1'000'000'000);
    EXPECT_FALSE(pantalla->tuner()->estaActivo());
    // Leaving manual mode forgets the string.
    pantalla->conmutarModo();
    EXPECT_EQ(pantalla->cuerdaSeleccionada(), -1);
}

TEST_F(PantallaAfinador, SinPermisoSeMuestraElAccesoHastaQueSeConcede) {
    crear(audio::EstadoPermiso::NoDeterminado);
    auto* acceso = hijo<QPushButton>("botonAccesoMicrofono");
    EXPECT_TRUE(acceso->isVisibleTo(pantalla.get()));
    EXPECT_EQ(pantalla->tuner(), nullptr);
    EXPECT_FALSE(hijo<GraficaOndaView>("audioPlot")->isVisibleTo(pantalla.get()));
    // Without an engine the reference changes only the title.
    pantalla->aumentarReferencia();
    EXPECT_EQ(hijo<QPushButton>("botonFrecuencia")->text(), "A 441 Hz");
    pantalla->restaurarReferencia();
    permiso->responder(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(acceso->isVisibleTo(pantalla.get()));
    ASSERT_NE(pantalla->tuner(), nullptr);
    EXPECT_TRUE(pantalla->estadoActivo());
    // The first reading that passes brings the plot back.
    pulsar(110.0, 12);
    EXPECT_TRUE(hijo<GraficaOndaView>("audioPlot")->isVisibleTo(pantalla.get()));
}

TEST_F(PantallaAfinador, RecargaSinDuplicarMotorYMetronomo) {
    pantalla->viewDidLoad();  // a language reload: load again, then deactivate
    pantalla->desactivar();
    EXPECT_EQ(creados, 1);
    EXPECT_EQ(pantalla->findChildren<EtiquetaNotaView*>("labelNota").size(), 1);
    EXPECT_FALSE(pantalla->tuner()->estaActivo());

    bool sonando = true;
    int alternadas = 0;
    int homes = 0;
    pantalla->setMetronomo([&] { return sonando; },
                           [&] {
                               ++alternadas;
                               sonando = !sonando;
                           });
    pantalla->setAlVolverAHome([&] { ++homes; });
    pantalla->viewWillAppear(false);
    EXPECT_EQ(alternadas, 1);
    EXPECT_FALSE(sonando);
    pantalla->viewDidAppear(false);
    pantalla->volverAHome();
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(alternadas, 2);
    EXPECT_TRUE(sonando);
    EXPECT_FALSE(pantalla->estadoActivo());
    // Not playing: home leaves it alone.
    sonando = false;
    pantalla->viewWillAppear(false);
    pantalla->volverAHome();
    EXPECT_EQ(alternadas, 2);
}

// On a tablet the neck is drawn at the layout's scale, as wide under the panel as on a phone: its
// strings lie f times as far apart as a phone's.
TEST_F(PantallaAfinador, ElMastilSeDibujaALaEscalaDeLaDisposicion) {
    auto separacion = [this] {
        vistas::MastilDudavuraView* m = pantalla->mastil();
        const QPointF primera =
            m->mapearAWidget({m->obtenerCoordenadaCentroTraste(1), m->obtenerCoordenadaCentroCuerda(0)});
        const QPointF ultima =
            m->mapearAWidget({m->obtenerCoordenadaCentroTraste(1), m->obtenerCoordenadaCentroCuerda(5)});
        return std::hypot(ultima.x() - primera.x(), ultima.y() - primera.y());
    };
    const double telefono = separacion();
    EXPECT_DOUBLE_EQ(pantalla->mastil()->escalaDibujo(), 1.0);
    comun::DispositivoTemporal tableta(ui::Dispositivo::tableta());
    crear(audio::EstadoPermiso::Concedido, true, {768, 1024});
    const double f = pantalla->disposicion().factor;
    ASSERT_NEAR(f, 1.535, 1e-3);
    EXPECT_DOUBLE_EQ(pantalla->mastil()->escalaDibujo(), f);
    EXPECT_NEAR(separacion(), telefono * f, 1.0);
    // Five string gaps take most of the panel's width, as on a phone.
    EXPECT_GT(separacion(), 0.7 * pantalla->disposicion().panel.width());
}

// A drag across the background strums the upright neck: sideways drags go on to it, and each
// string crossed is played as a tap on it would be.
TEST_F(PantallaAfinador, UnArrastreEnElFondoRasgueaElMastil) {
    struct Cuerdas final : vistas::MastilDudavuraAfinadorDelegate {
        void cuerdaTocadaEnMastil(int cuerda) override { tocadas.push_back(cuerda); }
        void seleccionarCuerda(int) override {}
        std::vector<int> tocadas;
    } cuerdas;
    pantalla->mastil()->setMastilDudavuraAfinadorDelegate(&cuerdas);
    pantalla->show();
    auto* fondo = hijo<vistas::FondoView>("fondo");
    ASSERT_NE(fondo, nullptr);
    EXPECT_EQ(fondo->modoPanDelegate(), 1);
    ui::GestoPan* gesto = fondo->gestoPan();
    vistas::MastilDudavuraView* m = pantalla->mastil();
    auto global = [m](int cuerda) {
        return m->mapToGlobal(m->mapearAWidget(
            {m->obtenerCoordenadaCentroTraste(2), m->obtenerCoordenadaCentroCuerda(cuerda)}));
    };
    gesto->presionar(global(0), 0);
    for (int c = 1; c <= 5; ++c) {
        gesto->mover(global(c), 10.0 * c);
    }
    gesto->soltar(global(5), 60);
    EXPECT_GE(cuerdas.tocadas.size(), 4u);
    EXPECT_EQ(cuerdas.tocadas.back(), 5);
}

// Without permission the access button shows and a click on it leads to the permission page.
TEST_F(PantallaAfinador, ElBotonDeAccesoLlevaALosPermisos) {
    crear(audio::EstadoPermiso::Denegado);
    int idas = 0;
    pantalla->setAlIrAAccesoMicrofono([&] { ++idas; });
    auto* acceso = hijo<QPushButton>("botonAccesoMicrofono");
    pantalla->show();
    ASSERT_TRUE(comun::alcanzable(acceso));
    EXPECT_EQ(comun::clicEnCentro(acceso), acceso);
    EXPECT_EQ(idas, 1);
}

// The reference popover steps with its plus and minus pictures, and every tap on the reference
// button opens it, also while one is still open.
TEST_F(PantallaAfinador, ElPopoverDeReferenciaSeAbreACadaToque) {
    pantalla->show();
    auto* boton = hijo<QPushButton>("botonFrecuencia");
    QTest::mouseClick(boton, Qt::LeftButton);
    QPointer<ui::PopoverView> primero = pantalla->popoverReferencia();
    ASSERT_TRUE(primero);
    for (const char* imagen : {"mas", "menos"}) {
        auto* b = primero->findChild<vistas::BotonVectorColorView*>(imagen);
        ASSERT_NE(b, nullptr) << imagen;
        EXPECT_EQ(b->imagenVector(), imagen);
        EXPECT_EQ(b->colorVector(), QColor::fromRgbF(1, 1, 1, 0.8));
    }
    QTest::mouseClick(primero->findChild<vistas::BotonVectorColorView*>("menos"), Qt::LeftButton);
    EXPECT_EQ(pantalla->frecuenciaReferencia(), 439);
    QTest::mouseClick(boton, Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(pantalla->popoverReferencia());
    EXPECT_NE(pantalla->popoverReferencia(), primero);
    EXPECT_TRUE(pantalla->popoverReferencia()->presentado());
    EXPECT_FALSE(primero && primero->presentado());
    pantalla->popoverReferencia()->cerrar(false);
    QCoreApplication::processEvents();
    QTest::mouseClick(boton, Qt::LeftButton);
    ASSERT_TRUE(pantalla->popoverReferencia());
    pantalla->popoverReferencia()->cerrar(false);
}

// The octave digit stands beside the note name with its baseline 10 points (times the factor)
// lower, as drawn on screen.
TEST_F(PantallaAfinador, LaOctavaBajaDeLaLineaBase) {
    pantalla->show();
    pulsar(110.0, 12);
    auto* nota = hijo<EtiquetaNotaView>("labelNota");
    ASSERT_EQ(nota->texto(), "A 2");
    const QImage imagen = nota->grab().toImage();
    // Ink is the tuned green of the note.
    auto tinta = [&](int x, int y) {
        const QRgb c = imagen.pixel(x, y);
        return qGreen(c) - qRed(c) > 80;
    };
    // The lowest row with ink in the left and in the right part of the drawing: the A and the 2 both
    // stand on their baselines.
    auto fondoDe = [&](int desde, int hasta) {
        for (int y = imagen.height() - 1; y >= 0; --y) {
            for (int x = desde; x < hasta; ++x) {
                if (tinta(x, y)) {
                    return y;
                }
            }
        }
        return -1;
    };
    int izquierda = imagen.width(), derecha = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            if (tinta(x, y)) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
            }
        }
    }
    ASSERT_LT(izquierda, derecha);
    const int corte = izquierda + (derecha - izquierda) * 3 / 4;
    const int pieNombre = fondoDe(izquierda, corte - 10);
    const int pieOctava = fondoDe(corte, derecha + 1);
    EXPECT_NEAR(pieOctava - pieNombre, 10.0 * pantalla->disposicion().factor, 1.5);
}

// Activating again forgets a pluck heard before: the first readings after it show nothing until a
// new pluck.
TEST_F(PantallaAfinador, ActivarOlvidaLaPulsacion) {
    pulsar(110.0, 12);
    ASSERT_TRUE(pantalla->procesador().pulsacionDetectada());
    pantalla->desactivar();
    pantalla->activar();
    EXPECT_FALSE(pantalla->procesador().pulsacionDetectada());
}

// The tuner records and plays: play-and-record, mixed with others, to the speaker or a Bluetooth
// headset; while shown the output goes to the speaker.
TEST_F(PantallaAfinador, LaSesionGrabaYReproduce) {
    audio::SesionAudio& sesion = audio::SesionAudio::compartida();
    sesion.reiniciar();
    crear(audio::EstadoPermiso::Concedido);
    EXPECT_EQ(sesion.categoria(), audio::CategoriaSesion::ReproduccionYGrabacion);
    EXPECT_EQ(sesion.opciones(), 41u);
    EXPECT_TRUE(sesion.activa());
    sesion.reiniciar();
    pantalla->viewWillAppear(false);
    EXPECT_EQ(sesion.categoria(), audio::CategoriaSesion::ReproduccionYGrabacion);
    EXPECT_EQ(sesion.opciones(), 41u);
    EXPECT_TRUE(sesion.altavozForzado());
    pantalla->viewDidAppear(false);
    pantalla->viewDidDisappear(false);
    EXPECT_FALSE(sesion.altavozForzado());
    sesion.reiniciar();
}

// With no input device the screen says there is no microphone (no plot, no disc), and says it again
// whenever a device appears or goes: an input that appears is listened to at once.
TEST_F(PantallaAfinador, SinMicrofonoLoDiceYLoVuelveADecir) {
    crear(audio::EstadoPermiso::Concedido, false);
    pantalla->show();
    auto* aviso = hijo<QLabel>("labelSinEntrada");
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), "No microphone found. Connect one to tune.");
    EXPECT_FALSE(hijo<GraficaOndaView>("audioPlot")->isVisible());
    EXPECT_TRUE(pantalla->sinEntrada());

    const int arranques = fuente->arranques;
    fuente->cambiarEntrada(true);
    EXPECT_EQ(fuente->arranques, arranques + 1);
    EXPECT_FALSE(aviso->isVisible());
    EXPECT_TRUE(pantalla->tuner()->estaActivo());
    pulsar(110.0, 12);
    EXPECT_TRUE(hijo<GraficaOndaView>("audioPlot")->isVisible());

    fuente->cambiarEntrada(false);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_FALSE(hijo<GraficaOndaView>("audioPlot")->isVisible());
    // Not listening (another tab shown): a change starts nothing and says nothing.
    pantalla->viewDidDisappear(false);
    EXPECT_FALSE(aviso->isVisible());
    const int parado = fuente->arranques;
    fuente->cambiarEntrada(true);
    EXPECT_EQ(fuente->arranques, parado);
}

// The note naming chosen at home reaches a tuner already loaded: its neck names the strings in the
// new naming at once, both ways, without a reload.
TEST_F(PantallaAfinador, ElMastilSigueAlCambioDeNombresDeNotas) {
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const QString previo = bundle.language();
    bundle.setLanguage(QStringLiteral("es"));
    modelo::SeleccionIdiomasTemporal seleccion({"es", "es", 1});
    crear(audio::EstadoPermiso::Concedido);
    secciones::CaminoConfiguracion::Destinos destinos;
    destinos.guitarra = guitarra;
    destinos.receptores = [this] { return std::vector<secciones::ReceptorConfiguracion*>{pantalla.get()}; };
    destinos.fijarIdiomaNotas = [](bool ingles) { modelo::seleccionIdiomas().idiomaNotas = ingles ? 1 : 0; };
    secciones::CaminoConfiguracion camino(destinos);
    auto cuerdas = [this] {
        QStringList r;
        for (int s = 0; s < 6; ++s)
            r << pantalla->mastil()->textoAfinacion(s)->texto();
        return r.join(' ').toStdString();
    };
    EXPECT_EQ(cuerdas(), "E4 B3 G3 D3 A2 E2");
    secciones::DiccionarioConfiguracion d;
    d.idiomaNotas = false;
    camino.aplicar(d);
    EXPECT_EQ(cuerdas(), "Mi4 Si3 Sol3 Re3 La2 Mi2");
    d.idiomaNotas = true;
    camino.aplicar(d);
    EXPECT_EQ(cuerdas(), "E4 B3 G3 D3 A2 E2");
    bundle.setLanguage(previo);
}

// Drawn in the window at every size: the neck and the waveform end inside it, above its foot, and
// the neck still shows every open string's name whole, with the nut below them.
TEST_F(PantallaAfinador, ElMastilYLaOndaQuedanDentroDeLaVentana) {
    const struct {
        bool tableta;
        QSize tamano;
    } casos[] = {{false, {375, 667}}, {false, {667, 375}}, {false, {320, 568}}, {false, {568, 320}},
                 {false, {414, 896}}, {true, {768, 1024}}, {true, {1024, 768}}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.tamano.width() << "x" << caso.tamano.height());
        ui::Dispositivo d = caso.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
        d.limitesPantalla = caso.tamano;
        d.orientacion = caso.tamano.width() > caso.tamano.height() ? 3 : 1;
        d.margenesSeguros = {};
        comun::DispositivoTemporal dispositivo(d);
        crear(audio::EstadoPermiso::Concedido, true, caso.tamano);
        pantalla->show();
        pulsar(110.0, 12);
        const QRect ventana = pantalla->rect();
        auto* onda = hijo<GraficaOndaView>("audioPlot");
        vistas::MastilDudavuraView* m = pantalla->mastil();
        ASSERT_TRUE(onda->isVisible());
        EXPECT_TRUE(ventana.contains(onda->geometry()));
        EXPECT_TRUE(ventana.contains(m->geometry()));
        EXPECT_LT(m->geometry().bottom(), ventana.bottom());
        for (int s = 0; s < 6; ++s) {
            const QRectF nombre = m->mapFromScene(m->textoAfinacion(s)->sceneBoundingRect()).boundingRect();
            EXPECT_TRUE(QRectF(m->rect()).contains(nombre)) << "string " << s;
        }
    }
}

// The interface language for a scope, put back at its end even when an assertion leaves early.
class IdiomaTemporal {
  public:
    IdiomaTemporal() : previo_(idiomas::BundleLocalization::sharedInstance().language()) {}
    ~IdiomaTemporal() { idiomas::BundleLocalization::sharedInstance().setLanguage(previo_); }
    IdiomaTemporal(const IdiomaTemporal&) = delete;
    IdiomaTemporal& operator=(const IdiomaTemporal&) = delete;
    void fijar(const char* idioma) {
        idiomas::BundleLocalization::sharedInstance().setLanguage(QString::fromLatin1(idioma));
    }

  private:
    QString previo_;
};

// The window sizes a tuner is laid out for: phones and tablets, upright and sideways, the small phone.
struct TamanoVentana {
    bool tableta;
    QSize tamano;
};
constexpr TamanoVentana kTamanos[] = {{false, {375, 667}}, {false, {667, 375}}, {false, {320, 568}},
                                      {false, {568, 320}}, {false, {414, 896}}, {false, {896, 414}},
                                      {true, {768, 1024}}, {true, {1024, 768}}};

ui::Dispositivo dispositivoPara(const TamanoVentana& t) {
    ui::Dispositivo d = t.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono();
    d.limitesPantalla = t.tamano;
    d.orientacion = t.tamano.width() > t.tamano.height() ? 3 : 1;
    d.margenesSeguros = {};
    return d;
}

// A string other than the one picked by hand: the warning to play the right string shows whole,
// inside the window, and lies over nothing the tuner shows, least of all the neck's nut.
TEST_F(PantallaAfinador, ElAvisoDeCuerdaIncorrectaNoTapaNada) {
    IdiomaTemporal idiomas;
    for (const char* idioma : {"en", "es", "de", "ja"})
        for (const auto& caso : kTamanos) {
            SCOPED_TRACE(testing::Message()
                         << caso.tamano.width() << "x" << caso.tamano.height() << " " << idioma);
            idiomas.fijar(idioma);
            comun::DispositivoTemporal dispositivo(dispositivoPara(caso));
            crear(audio::EstadoPermiso::Concedido, true, caso.tamano);
            pantalla->show();
            pantalla->conmutarModo();
            pantalla->seleccionarCuerda(1);
            pulsar(110.0, 12);
            auto* aviso = hijo<QLabel>("labelCuerdaIncorrecta");
            ASSERT_TRUE(aviso->isVisible());
            const QRect marco = aviso->geometry();
            EXPECT_TRUE(pantalla->rect().contains(marco));
            const QSize texto = aviso->fontMetrics().size(0, aviso->text());
            EXPECT_GE(marco.width(), texto.width());
            EXPECT_GE(marco.height(), texto.height());
            for (const char* nombre : {"labelNota", "labelCentsPositivo", "labelDemasiado", "botonAuto",
                                       "panelAfinador", "labelNombreAfinacion", "mastilDudavura"}) {
                auto* w = hijo<QWidget>(nombre);
                ASSERT_TRUE(w) << nombre;
                EXPECT_FALSE(w->isVisible() && w->geometry().intersects(marco)) << nombre;
            }
            auto* onda = hijo<GraficaOndaView>("audioPlot");
            EXPECT_FALSE(onda->isVisible() && onda->geometry().intersects(marco));
            // The nut ends inside the neck's frame: the open strings are seen to end on it.
            vistas::MastilDudavuraView* m = pantalla->mastil();
            const QPointF cejuela =
                m->mapFromScene(m->raiz()->mapToScene(QPointF(m->geometria().finCejuela(), 0)));
            EXPECT_LT(cejuela.y(), m->height());
        }
}

// However the neck's frame is cut to the window, it ends on a fret: no fret marker is left half shown.
TEST_F(PantallaAfinador, NingunaMarcaDeTrasteQuedaCortada) {
    for (const bool zurdo : {false, true}) {
        for (const auto& caso : kTamanos) {
            SCOPED_TRACE(testing::Message() << caso.tamano.width() << "x" << caso.tamano.height()
                                            << (zurdo ? " left-handed" : ""));
            comun::DispositivoTemporal dispositivo(dispositivoPara(caso));
            crear(audio::EstadoPermiso::Concedido, true, caso.tamano);
            guitarra->setModoZurdo(zurdo);
            pantalla->reconfigurar();
            pantalla->show();
            vistas::MastilDudavuraView* m = pantalla->mastil();
            const QRectF marco(m->rect());
            for (int i = 0; i < 10; ++i) {
                QGraphicsEllipseItem* marca = m->circuloTraste(i);
                if (!marca || !marca->isVisible())
                    continue;
                const QRectF r = m->mapFromScene(marca->sceneBoundingRect()).boundingRect();
                if (!r.intersects(marco))
                    continue;
                EXPECT_TRUE(marco.contains(r)) << "marker " << i << " at " << r.y() << "-" << r.bottom()
                                               << " in a frame " << marco.height() << " high";
            }
        }
    }
}

// The face that draws each sign of a text in a font.
QStringList carasDeLosSignos(const QString& texto, const QFont& fuente) {
    QTextLayout disposicionTexto(texto, fuente);
    disposicionTexto.beginLayout();
    disposicionTexto.createLine();
    disposicionTexto.endLayout();
    QStringList caras;
    for (int i = 0; i < texto.size(); ++i)
        if (texto.at(i) == QChar(0x266F) || texto.at(i) == QChar(0x266D))
            for (const QGlyphRun& r : disposicionTexto.glyphRuns(i, 1))
                caras << r.rawFont().familyName();
    return caras;
}

// The tuner writes its sharps with the sign the rest of the application uses: the note it hears,
// the neck's string names and the panel's mark, in letters and in solfege, each sign drawn from the
// Latin text's sign face, never the CJK one.
TEST_F(PantallaAfinador, LosSostenidosLlevanSuSigno) {
    auto abierta = Base::instancia().contexto()->insertar<modelo::Afinaciones>("AfinacionesUsuario");
    abierta->definirIdAfinacion("afinador-abierta-re");
    abierta->definirNombreUsuario("Open D");
    abierta->definirCategoria(1);
    abierta->definirNumeroCuerdas(6);
    const int notas[6][2] = {{2, 4}, {9, 3}, {6, 3}, {2, 3}, {9, 2}, {2, 2}};
    for (int c = 0; c < 6; ++c)
        abierta->definirNota(notas[c][0], notas[c][1], "", c);
    abierta->inicializarArrays();
    IdiomaTemporal idioma;
    const struct {
        const char* idioma;
        std::uint8_t idiomaNotas;
        const char* nota;
        const char* cuerda;
    } casos[] = {{"en", 1, "F\u266F 3", "F\u266F3"},
                 {"es", 0, "Fa\u266F 3", "Fa\u266F3"},
                 {"ja", 0, "\u30D5\u30A1\u266F 3", "\u30D5\u30A1\u266F3"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        idioma.fijar(caso.idioma);
        modelo::SeleccionIdiomasTemporal seleccion({caso.idioma, caso.idioma, caso.idiomaNotas});
        crear(audio::EstadoPermiso::Concedido);
        ASSERT_TRUE(guitarra->afinar(abierta));
        pantalla->reconfigurar();
        pantalla->show();
        pulsar(184.9972, 12);  // F#3, the open third string
        auto* nota = hijo<EtiquetaNotaView>("labelNota");
        EXPECT_EQ(nota->texto().toStdString(), caso.nota);
        EXPECT_EQ(pantalla->mastil()->textoAfinacion(2)->texto().toStdString(), caso.cuerda);
        const QFont fuenteNota =
            ui::Fuentes::fuente(estilo::kFuenteNota, std::lround(160 * pantalla->disposicion().factor));
        EXPECT_EQ(carasDeLosSignos(nota->texto(), fuenteNota), QStringList{"DejaVu Sans"});
        // The panel's marks are drawn as the signs would be written in the panel's face.
        const DisposicionAfinador& r = pantalla->disposicion();
        const QImage panel = hijo<QWidget>("panelAfinador")->grab().toImage();
        const QFont fuenteMarca = ui::Fuentes::fuente(estilo::kFuenteMedia, std::lround(22 * r.factor));
        EXPECT_EQ(carasDeLosSignos(QStringLiteral("\u266D\u266F"), fuenteMarca),
                  (QStringList{"DejaVu Sans", "DejaVu Sans"}));
        for (const auto& [marco, signo] :
             {std::pair{r.bemol, QChar(0x266D)}, std::pair{r.sostenido, QChar(0x266F)}}) {
            const QRect m = marco.toAlignedRect();
            QImage esperado(m.size(), panel.format());
            esperado.fill(estilo::kPanel);
            QPainter p(&esperado);
            p.setRenderHint(QPainter::Antialiasing);
            p.setFont(fuenteMarca);
            p.setPen(estilo::kMarcaAlteracion);
            p.drawText(QRectF(marco.topLeft() - m.topLeft(), marco.size()), Qt::AlignCenter, QString(signo));
            p.end();
            EXPECT_EQ(panel.copy(m), esperado) << "mark " << QString(signo).toStdString();
        }
    }
    Base::instancia().contexto()->eliminar(abierta);
}

// A note name written wide, as the Japanese "ファ♯", is drawn smaller rather than run past the
// window's sides; a short one keeps its size. Ink is looked for in the screen's picture.
TEST_F(PantallaAfinador, UnaNotaAnchaCabeEnLaVentana) {
    IdiomaTemporal idioma;
    const struct {
        const char* idioma;
        double hz;
        int reducida;  // 1 drawn smaller, 0 at its size, -1 by the window
    } casos[] = {{"ja", 184.9972, 1}, {"es", 207.6523, -1}, {"en", 110.0, 0}};
    for (const QSize tamano : {QSize(375, 667), QSize(320, 568), QSize(568, 320), QSize(667, 375)}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(testing::Message()
                         << tamano.width() << "x" << tamano.height() << " " << caso.idioma << " " << caso.hz);
            idioma.fijar(caso.idioma);
            ui::Dispositivo d = ui::Dispositivo::telefono();
            d.limitesPantalla = tamano;
            d.orientacion = tamano.width() > tamano.height() ? 3 : 1;
            d.margenesSeguros = {};
            comun::DispositivoTemporal dispositivo(d);
            crear(audio::EstadoPermiso::Concedido, true, tamano);
            pantalla->show();
            pulsar(caso.hz, 12);
            auto* nota = hijo<EtiquetaNotaView>("labelNota");
            ASSERT_FALSE(nota->texto().isEmpty());
            if (caso.reducida >= 0) {
                EXPECT_EQ(nota->escala() < 1, caso.reducida == 1);
            }
            // The note, green when tuned and light otherwise, stays clear of its frame's sides,
            // which upright are the window's.
            const QImage imagen = pantalla->grab().toImage();
            const QRect marco = nota->geometry();
            int izquierda = marco.right() + 1, derecha = marco.left() - 1;
            for (int y = marco.top(); y <= marco.bottom(); ++y)
                for (int x = marco.left(); x <= marco.right(); ++x) {
                    const QRgb c = imagen.pixel(x, y);
                    const bool verde = qGreen(c) - qRed(c) > 80;
                    const bool clara = qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
                    if (verde || clara) {
                        izquierda = std::min(izquierda, x);
                        derecha = std::max(derecha, x);
                    }
                }
            ASSERT_LE(izquierda, derecha);
            EXPECT_GT(izquierda, marco.left());
            EXPECT_LT(derecha, marco.right());
        }
    }
}

}  // namespace

}  // namespace afinador::pantalla
