#include <gtest/gtest.h>

#include <QListWidget>

#include <cmath>
#include <functional>
#include <numbers>

#include "BancoPantallaMetronomo.h"
#include "comun/ClicReal.h"
#include "metronomo/pantalla/BotonTick.h"
#include "metronomo/pantalla/DisposicionMetronomo.h"
#include "metronomo/pantalla/EstiloMetronomo.h"
#include "metronomo/pantalla/LogicaMetronomo.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/ui/ControlKnob.h"
#include "plataforma/ui/Dispositivo.h"
#include "plataforma/ui/GestoPan.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonVectorColorView.h"

namespace metronomo::pantalla::prueba {
namespace {

constexpr std::int64_t kMs = 1'000'000;

// The point at `grados` clockwise from straight up, `radio` points from the knob's centre, in
// global coordinates.
QPointF puntoKnob(ui::ControlKnob& knob, double grados, double radio = 100) {
    const double a = grados * std::numbers::pi / 180.0;
    const QPointF centro(knob.width() / 2.0, knob.height() / 2.0);
    return knob.mapToGlobal(centro + QPointF(std::sin(a), -std::cos(a)) * radio);
}

// A drag through the given points: press at the first, move through the rest (the pan is
// recognised once the finger has gone 10 points), release at the last.
void arrastrar(ui::GestoPan& gesto, const std::vector<QPointF>& puntos) {
    double ms = 0;
    gesto.presionar(puntos.front(), ms);
    for (std::size_t i = 1; i < puntos.size(); ++i)
        gesto.mover(puntos[i], ms += 16);
    gesto.soltar(puntos.back(), ms + 16);
}

// What each gesture sets, from the screen's first state (100 bpm), on virtual time.
TEST(PantallaMetronomo, GestosDanLosTemposEsperados) {
    struct Caso {
        const char* caso;
        std::function<void(BancoPantallaMetronomo&)> gesto;
        std::int64_t tempo;
    };
    const auto girar = [](std::vector<double> grados) {
        return [grados](BancoPantallaMetronomo& b) {
            ui::ControlKnob& k = *b.pantalla.knob();
            std::vector<QPointF> puntos;
            for (double g : grados)
                puntos.push_back(puntoKnob(k, g));
            arrastrar(*k.gestoPan(), puntos);
        };
    };
    const auto pulsar = [](const char* boton, int veces) {
        return [boton, veces](BancoPantallaMetronomo& b) {
            for (int i = 0; i < veces; ++i)
                b.control(boton)->click();
        };
    };
    const auto tocar = [](std::vector<int> msEntreToques) {
        return [msEntreToques](BancoPantallaMetronomo& b) {
            for (int ms : msEntreToques) {
                b.despachador.avanzar(ms * kMs);
                b.control("tapButton")->click();
            }
        };
    };
    const Caso casos[] = {
        // The pan starts at the second point; 8, 32 and 1 degrees follow.
        {"knob clockwise", girar({0, 20, 28, 60, 61}), 104},
        {"knob anticlockwise", girar({0, -20, -37, -38}), 97},
        {"knob across the -x axis", girar({250, 265, 275, 290}), 102},
        {"knob a whole turn", girar({0, 20, 110, 200, 290, 380}), 100 + 4 * 6},
        {"knob far past the top stays at 330",
         girar({0,    20,   110,  200,  290,  380,  470,  560,  650,  740,  830,  920,  1010, 1100, 1190,
                1280, 1370, 1460, 1550, 1640, 1730, 1820, 1910, 2000, 2090, 2180, 2270, 2360, 2450, 2540,
                2630, 2720, 2810, 2900, 2990, 3080, 3170, 3260, 3350, 3440, 3530, 3620, 3710, 3800, 3890}),
         330},
        {"+ three times", pulsar("botonMas", 3), 103},
        {"- three times", pulsar("botonMenos", 3), 97},
        {"- past the bottom stays at 40", pulsar("botonMenos", 70), 40},
        {"+ past the top stays at 330", pulsar("botonMas", 240), 330},
        {"taps 0.5 s apart", tocar({0, 500}), 120},
        {"taps 0.45 s apart", tocar({0, 450}), 133},
        {"taps 10 s apart", tocar({0, 10'000}), 40},
        {"taps 10.5 s apart set nothing", tocar({0, 10'500}), 100},
        {"a late tap starts the next pair", tocar({0, 10'500, 500}), 120},
        {"three taps: the third starts a pair", tocar({0, 500, 300}), 120},
        {"the fourth tap sets it again", tocar({0, 500, 300, 400}), 150},
        {"two taps at one instant", tocar({0, 0}), 330},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        BancoPantallaMetronomo b;
        ASSERT_EQ(b.motor().tempo(), 100);
        c.gesto(b);
        EXPECT_EQ(b.motor().tempo(), c.tempo);
        EXPECT_EQ(b.texto("labelTempo"), QString::number(c.tempo));
        EXPECT_EQ(b.texto("labelNombreTempo"), nombreTempo(c.tempo));
    }
}

// A vertical pan that starts on TAP, "+" or "-" turns the knob exactly as the same path on the knob.
TEST(PantallaMetronomo, UnaPanDesdeLosBotonesGiraComoSobreElKnob) {
    for (const char* boton : {"tapButton", "botonMas", "botonMenos"}) {
        SCOPED_TRACE(boton);
        std::vector<QPointF> camino;
        std::int64_t tempoBoton = 0;
        float posicionBoton = 0;
        {
            BancoPantallaMetronomo b;
            auto* origen = b.control<vistas::BotonConPanDelegate>(boton);
            ASSERT_TRUE(origen);
            // Straight up from the button's right-hand part, off the knob's vertical axis.
            const QPointF inicio =
                origen->mapToGlobal(QPointF(origen->width() * 0.9, origen->height() / 2.0));
            for (int i = 0; i <= 6; ++i)
                camino.push_back(inicio - QPointF(0, 12.0 * i));
            arrastrar(*origen->gestoPan(), camino);
            tempoBoton = b.motor().tempo();
            posicionBoton = b.pantalla.knob()->posicion();
        }
        BancoPantallaMetronomo sobreKnob;
        arrastrar(*sobreKnob.pantalla.knob()->gestoPan(), camino);
        EXPECT_NE(tempoBoton, 100);
        EXPECT_EQ(tempoBoton, sobreKnob.motor().tempo());
        EXPECT_FLOAT_EQ(posicionBoton, sobreKnob.pantalla.knob()->posicion());
    }
}

TEST(PantallaMetronomo, EmpiezaEnCuatroPorCuatroConElPrimerPulsoAcentuado) {
    BancoPantallaMetronomo b;
    EXPECT_EQ(b.texto("textoMeter"), QStringLiteral("4/4"));
    EXPECT_EQ(b.motor().meter(), 4u);
    EXPECT_EQ(b.motor().division(), 4);
    EXPECT_EQ(b.texto("labelTempo"), QStringLiteral("100"));
    EXPECT_EQ(b.texto("labelNombreTempo"), QStringLiteral("Andante"));
    EXPECT_EQ(b.texto("tapButton"), QStringLiteral("TAP"));
    const std::vector<int> inicio(b.pantalla.arrayDeTicks().begin(), b.pantalla.arrayDeTicks().begin() + 4);
    EXPECT_EQ(inicio, (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(b.motor().arrayDeTicks(), b.pantalla.arrayDeTicks());
    for (int i = 0; i < kNumBotonesTick; ++i)
        EXPECT_EQ(b.pantalla.botonTick(i)->isVisibleTo(&b.pantalla), i < 4) << i;
    EXPECT_EQ(b.pantalla.botonTick(0)->colorEstado(), estilo::kAcento);
    EXPECT_EQ(b.pantalla.botonTick(1)->colorEstado(), estilo::kAzulTick);
    EXPECT_FALSE(b.pantalla.estadoMetronomo());
}

int filaMeter(const char* texto) {
    return static_cast<int>(textosMeter().indexOf(QString::fromLatin1(texto)));
}

// "Aceptar" hands the meter, the beat unit and the grouping's accents to the engine.
TEST(PantallaMetronomo, AceptarUnCompasLoPasaAlMotor) {
    const struct {
        const char* meter;
        int unidad;  // row = engine index
        const char* texto;
        std::vector<int> acentos;
    } casos[] = {
        {"7 (3+4)", 3, "7/8", {2, 1, 1, 2, 1, 1, 1}},
        {"12 (3+3+3+3)", 4, "12/16", {2, 1, 1, 2, 1, 1, 2, 1, 1, 2, 1, 1}},
        {"32", 2, "32/4",
         [] {
             std::vector<int> v(32, 1);
             v[0] = 2;
             return v;
         }()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        BancoPantallaMetronomo b;
        b.elegirCompas(filaMeter(c.meter), c.unidad);
        EXPECT_EQ(b.texto("textoMeter"), QString::fromLatin1(c.texto));
        const auto n = c.acentos.size();
        EXPECT_EQ(b.motor().meter(), n);
        EXPECT_EQ(b.motor().divisionIndex(), c.unidad);
        EXPECT_EQ(std::vector<int>(b.motor().arrayDeTicks().begin(), b.motor().arrayDeTicks().begin() + n),
                  c.acentos);
        for (int i = 0; i < kNumBotonesTick; ++i)
            EXPECT_EQ(b.pantalla.botonTick(i)->isVisibleTo(&b.pantalla), static_cast<std::size_t>(i) < n)
                << i;
        EXPECT_FALSE(b.pantalla.selectorMeter()->presentado());
    }
}

// Turning the wheels and closing the picker without "Aceptar" changes nothing.
TEST(PantallaMetronomo, SinAceptarElSelectorDeCompasNoCambiaNada) {
    BancoPantallaMetronomo b;
    b.pantalla.mostrarSelectorMeter();
    ASSERT_TRUE(b.pantalla.selectorMeter()->presentado());
    b.pantalla.selectorMeter()->columna(0)->setCurrentRow(filaMeter("9"));
    b.pantalla.selectorMeter()->columna(2)->setCurrentRow(3);
    b.pantalla.selectorMeter()->cerrar();
    EXPECT_EQ(b.texto("textoMeter"), QStringLiteral("4/4"));
    EXPECT_EQ(b.motor().meter(), 4u);
    EXPECT_EQ(b.motor().divisionIndex(), 2);
}

// The accents as heard: beat 1 tapped once (accented), beat 2 twice (silent), in 7 (3+4)/4.
TEST(PantallaMetronomo, LosAcentosSeOyenEnSusPulsos) {
    BancoPantallaMetronomo b;
    b.elegirCompas(filaMeter("7 (3+4)"), 2);
    b.motor().setTempo(120);  // 24000 frames a beat
    b.pantalla.botonTick(1)->click();
    b.pantalla.botonTick(2)->click();
    b.pantalla.botonTick(2)->click();
    EXPECT_EQ(b.pantalla.botonTick(1)->colorEstado(), estilo::kAcento);
    EXPECT_EQ(b.pantalla.botonTick(2)->colorEstado().alpha(), 0);
    b.control("playButton")->click();
    ASSERT_TRUE(b.pantalla.estadoMetronomo());
    const std::vector<Golpe> oidos = b.escuchar(14 * 24000);
    const float A = nivelClic(0, true), P = nivelClic(0, false);
    const std::vector<Golpe> esperado{{0, A},          {24000, A},      {3 * 24000, A},  {4 * 24000, P},
                                      {5 * 24000, P},  {6 * 24000, P},  {7 * 24000, A},  {8 * 24000, A},
                                      {10 * 24000, A}, {11 * 24000, P}, {12 * 24000, P}, {13 * 24000, P}};
    EXPECT_EQ(oidos, esperado);
    // A third tap makes beat 2 plain again, heard from the next queued beat.
    b.pantalla.botonTick(2)->click();
    EXPECT_EQ(b.pantalla.arrayDeTicks()[2], 1);
    const std::vector<Golpe> despues = b.escuchar(7 * 24000);
    ASSERT_EQ(despues.size(), 7u);
    EXPECT_EQ(despues[2].nivel, P);
}

// "Aceptar" again resets a beat the user silenced; going from 9 to 3 keeps the accents of the
// hidden beats; one beat more adds a plain beat and leaves the others.
TEST(PantallaMetronomo, LosCambiosDeCompasGuardanOReponenLosAcentos) {
    BancoPantallaMetronomo b;
    b.pantalla.botonTick(2)->click();
    b.pantalla.botonTick(2)->click();
    ASSERT_EQ(b.pantalla.arrayDeTicks()[2], 0);
    b.elegirCompas(filaMeter("4"), 2);
    EXPECT_EQ(b.pantalla.arrayDeTicks()[2], 1);

    b.elegirCompas(filaMeter("9"), 2);
    b.pantalla.botonTick(5)->click();
    b.elegirCompas(filaMeter("3"), 2);
    EXPECT_EQ(b.pantalla.arrayDeTicks()[5], 2);
    for (int i = 3; i < 9; ++i)
        EXPECT_FALSE(b.pantalla.botonTick(i)->isVisibleTo(&b.pantalla)) << i;
    EXPECT_GT(b.pantalla.botonTick(0)->width(), 0);

    b.elegirCompas(filaMeter("4"), 2);
    b.pantalla.botonTick(3)->click();  // accented
    b.pantalla.incrementarMeter();
    EXPECT_EQ(b.motor().meter(), 5u);
    EXPECT_EQ(b.pantalla.arrayDeTicks()[3], 2);
    EXPECT_EQ(b.pantalla.arrayDeTicks()[4], 1);
    EXPECT_TRUE(b.pantalla.botonTick(4)->isVisibleTo(&b.pantalla));
    b.pantalla.reducirMeter();
    EXPECT_EQ(b.motor().meter(), 4u);
    EXPECT_FALSE(b.pantalla.botonTick(4)->isVisibleTo(&b.pantalla));
}

// Without an audio device nothing sounds, so the button keeps "play" and the screen says stopped.
// With no sound output, Play keeps showing play and the screen says there is no sound output;
// once a device takes the sound the notice goes.
TEST(PantallaMetronomo, UnArranqueFallidoSigueMostrandoPlayYLoDice) {
    BancoPantallaMetronomo b;
    auto* play = b.control<vistas::BotonVectorColorView>("playButton");
    auto* aviso = b.control<QLabel>("avisoSinSonido");
    ASSERT_NE(aviso, nullptr);
    b.pantalla.show();
    EXPECT_FALSE(aviso->isVisible());
    b.dispositivo->fijarRechazarApertura(true);
    EXPECT_EQ(comun::clicEnCentro(play), play);
    EXPECT_FALSE(b.pantalla.estadoMetronomo());
    EXPECT_FALSE(b.motor().isRunning());
    EXPECT_EQ(play->imagenVector(), QStringLiteral("playbig"));
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), idiomas::localizado(QStringLiteral("sin salida de sonido")));
    EXPECT_NE(aviso->text(), QStringLiteral("sin salida de sonido"));
    // The notice lies on the screen, clear of the controls.
    EXPECT_TRUE(b.pantalla.rect().contains(aviso->geometry()));
    for (const char* otro : {"playButton", "textoSonido", "botonHome", "textoMeter", "botonTick0"})
        if (QWidget* w = b.control<QWidget>(otro)) {
            EXPECT_FALSE(aviso->geometry().intersects(w->geometry())) << otro;
        }
    EXPECT_FALSE(aviso->geometry().intersects(b.pantalla.knob()->geometry()));
    // Its text fits its frame.
    EXPECT_LE(aviso->heightForWidth(aviso->width()), aviso->height());

    b.dispositivo->fijarRechazarApertura(false);
    comun::clicEnCentro(play);
    EXPECT_TRUE(b.pantalla.estadoMetronomo());
    EXPECT_EQ(play->imagenVector(), QStringLiteral("pausebig"));
    EXPECT_FALSE(aviso->isVisible());
    b.pantalla.cambiarEstadoMetronomo();
    EXPECT_FALSE(b.motor().isRunning());
    EXPECT_EQ(play->imagenVector(), QStringLiteral("playbig"));
}

// The play button wears a one-point ring in its colour, round, over its edge.
TEST(PantallaMetronomo, ElBotonPlayLlevaSuAnillo) {
    BancoPantallaMetronomo b;
    auto* play = b.control<QWidget>("playButton");
    auto* anillo = b.control<QWidget>("bordePlay");
    ASSERT_NE(anillo, nullptr);
    EXPECT_EQ(anillo->geometry(), play->geometry());
    const QImage img = anillo->grab().toImage();
    const int w = img.width(), h = img.height();
    for (QPoint borde : {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)}) {
        const QColor c = img.pixelColor(borde);
        EXPECT_GT(c.alpha(), 120) << borde.x() << "," << borde.y();
        EXPECT_NEAR(c.red(), estilo::kAcento.red(), 40);
        EXPECT_NEAR(c.green(), estilo::kAcento.green(), 40);
    }
    // A ring, not a disc: its middle and its corners are clear.
    EXPECT_EQ(img.pixelColor(w / 2, h / 2).alpha(), 0);
    EXPECT_EQ(img.pixelColor(1, 1).alpha(), 0);
}

// A row of the sound picker is heard from the next beat; only "Aceptar" shows and keeps it.
TEST(PantallaMetronomo, ElSonidoSeOyeAlElegirloYSeGuardaAlAceptar) {
    BancoPantallaMetronomo b;
    EXPECT_EQ(b.texto("textoSonido"), QStringLiteral("Bell and click"));
    EXPECT_EQ(b.prefs.enteroParaClave(QStringLiteral("configIndiceSonidoMetronomo")), 0);
    b.motor().setTempo(120);
    b.control("playButton")->click();
    b.escuchar(24000);
    b.pantalla.mostrarSelectorSonido();
    b.pantalla.selectorSonido()->columna(0)->setCurrentRow(3);
    const std::vector<Golpe> oidos = b.escuchar(3 * 24000);
    ASSERT_EQ(oidos.size(), 3u);
    EXPECT_EQ(oidos[1].nivel, nivelClic(3, false));
    EXPECT_EQ(b.texto("textoSonido"), QStringLiteral("Bell and click"));
    EXPECT_EQ(b.prefs.enteroParaClave(QStringLiteral("configIndiceSonidoMetronomo")), 0);
    b.aceptar(b.pantalla.selectorSonido());
    EXPECT_EQ(b.texto("textoSonido"), QStringLiteral("Claves"));
    EXPECT_EQ(b.prefs.enteroParaClave(QStringLiteral("configIndiceSonidoMetronomo")), 3);
}

// A stored index outside the sets reads as the nearest set, for the picker and the engine alike.
TEST(PantallaMetronomo, UnIndiceDeSonidoGuardadoFueraDeRangoSeAcota) {
    for (const auto& [guardado, esperado] : {std::pair{14, 10}, std::pair{-3, 0}}) {
        preferencias::PreferenciasMemoria prefs;
        prefs.escribirEntero(QStringLiteral("configIndiceSonidoMetronomo"), guardado);
        BancoPantallaMetronomo b;
        b.pantalla.setPreferencias(&prefs);
        b.pantalla.viewDidLoad();
        EXPECT_EQ(b.motor().indiceSonido(), esperado);
        EXPECT_EQ(b.pantalla.selectorSonido()->filaSeleccionada(0), esperado);
        EXPECT_EQ(prefs.enteroParaClave(QStringLiteral("configIndiceSonidoMetronomo")), esperado);
        b.pantalla.setPreferencias(&b.prefs);
    }
}

// The dot of the sounding beat turns white when its beat is heard, then fades back to its state.
TEST(PantallaMetronomo, ElDestelloSigueALosPulsosOidos) {
    BancoPantallaMetronomo b;  // 100 bpm in 4/4: 28800 frames a beat
    b.control("playButton")->click();
    b.escuchar(512);
    EXPECT_EQ(b.pantalla.botonTick(0)->colorPunto(), QColor(Qt::white));
    EXPECT_EQ(b.pantalla.botonTick(1)->colorPunto(), estilo::kAzulTick);
    b.escuchar(28800 - 1024);
    b.conductor.avanzar(200);
    EXPECT_EQ(b.pantalla.botonTick(0)->colorPunto(), estilo::kAcento);
    EXPECT_EQ(b.pantalla.botonTick(1)->colorPunto(), estilo::kAzulTick);
    b.escuchar(1024);
    EXPECT_EQ(b.pantalla.botonTick(1)->colorPunto(), QColor(Qt::white));
    // Stopped, nothing more flashes.
    b.pantalla.cambiarEstadoMetronomo();
    b.despachador.avanzar(200 * kMs);
    b.conductor.avanzar(200);
    b.escuchar(3 * 28800);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(b.pantalla.botonTick(i)->colorPunto(), QColor(Qt::white)) << i;
}

// Flashes of one dot closer together than a flash lasts end on the beat's colour, never stuck
// white or on a colour caught half-way.
TEST(PantallaMetronomo, DestellosSeguidosNoDejanElPuntoBlanco) {
    BancoPantallaMetronomo b;
    BotonTick* t = b.pantalla.botonTick(1);
    for (int i = 0; i < 20; ++i) {
        b.pantalla.metronomeTick(1);
        b.despachador.avanzar(70 * kMs);  // white, then 20 ms into the fade
        b.conductor.avanzar(20);
        EXPECT_NE(t->colorPunto(), estilo::kAzulTick);
    }
    b.despachador.avanzar(100 * kMs);
    b.conductor.avanzar(100);
    EXPECT_EQ(t->colorPunto(), estilo::kAzulTick);
    // An accent changed during a flash is where the fade ends.
    b.pantalla.metronomeTick(1);
    b.despachador.ejecutarPendientes();
    b.pantalla.cambiarEstadoTick(1);
    b.despachador.avanzar(100 * kMs);
    b.conductor.avanzar(100);
    EXPECT_EQ(t->colorPunto(), estilo::kAcento);
    // A beat without a button is ignored.
    b.pantalla.metronomeTick(40);
    b.pantalla.metronomeTick(-1);
    EXPECT_NO_FATAL_FAILURE(b.despachador.avanzar(100 * kMs));
}

// A reload (language change) while playing: stopped, 100 bpm, 4/4, one knob and 32 beat buttons,
// and the knob's next turn measured from its new start, not from where it was before.
TEST(PantallaMetronomo, RecargarDejaLaPantallaComoUnaPrimeraCarga) {
    BancoPantallaMetronomo b;
    b.control("botonMas")->click();
    b.elegirCompas(filaMeter("7"), 3);
    ui::ControlKnob* knob = b.pantalla.knob();
    knob->setPosicion(12.0f);
    b.pantalla.knobPositionChanged(12.0f);
    b.control("playButton")->click();
    ASSERT_TRUE(b.pantalla.estadoMetronomo());
    b.pantalla.viewDidLoad();
    EXPECT_FALSE(b.pantalla.estadoMetronomo());
    EXPECT_FALSE(b.motor().isRunning());
    EXPECT_EQ(b.control<vistas::BotonVectorColorView>("playButton")->imagenVector(),
              QStringLiteral("playbig"));
    EXPECT_EQ(b.motor().tempo(), 100);
    EXPECT_EQ(b.texto("labelTempo"), QStringLiteral("100"));
    EXPECT_EQ(b.texto("textoMeter"), QStringLiteral("4/4"));
    EXPECT_EQ(b.pantalla.findChildren<ui::ControlKnob*>().size(), 1);
    EXPECT_EQ(b.pantalla.findChildren<BotonTick*>().size(), 32);
    EXPECT_EQ(b.pantalla.findChildren<ui::SelectorRuedas*>().size(), 2);
    EXPECT_EQ(knob->posicion(), 0.0f);
    b.pantalla.knobPositionChanged(static_cast<float>(std::numbers::pi / 180));
    EXPECT_EQ(b.motor().tempo(), 101);
}

// The screen places its widgets where the layout says, and again after turning to landscape.
TEST(PantallaMetronomo, ColocaSusControlesSegunLaDisposicionAlGirar) {
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    BancoPantallaMetronomo b;
    const auto comprobar = [&](const ui::Dispositivo& d) {
        const DisposicionMetronomo r = disponerMetronomo(d, b.pantalla.factorTamano(), 4);
        EXPECT_EQ(b.pantalla.knob()->geometry(), r.knob.toRect());
        EXPECT_EQ(b.control<QLabel>("labelTempo")->geometry(), r.tempo.toRect());
        EXPECT_EQ(b.control("playButton")->geometry(), r.play.toRect());
        EXPECT_EQ(b.pantalla.botonTick(3)->geometry(), r.botonesTick[3].toRect());
    };
    comprobar(ui::Dispositivo::actual());
    ui::Dispositivo h = ui::Dispositivo::actual();
    h.orientacion = 3;
    h.limitesPantalla = h.limitesPantalla.transposed();
    ui::Dispositivo::establecer(h);
    b.pantalla.transicionarATamano(h.limitesPantalla);
    comprobar(h);
    EXPECT_GT(b.pantalla.knob()->x(), 667 / 2);
    ui::Dispositivo::establecer(previo);
}

// The shell asks by name, as it does of screens whose headers it does not include.
TEST(PantallaMetronomo, RespondeAlShellPorNombre) {
    BancoPantallaMetronomo b;
    bool estado = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(&b.pantalla, "estadoMetronomo", Q_RETURN_ARG(bool, estado)));
    EXPECT_FALSE(estado);
    ASSERT_TRUE(QMetaObject::invokeMethod(&b.pantalla, "cambiarEstadoMetronomo"));
    EXPECT_TRUE(b.motor().isRunning());
}

}  // namespace
}  // namespace metronomo::pantalla::prueba

namespace metronomo::pantalla::prueba {
namespace {

// Ink on a pixel row or column of the screen's picture: a pixel much lighter than the dark backdrop.
bool hayTinta(const QImage& img, QRect tira) {
    for (int y = tira.top(); y <= tira.bottom(); ++y)
        for (int x = tira.left(); x <= tira.right(); ++x)
            if (QColor(img.pixel(x, y)).lightness() > 128)
                return true;
    return false;
}

// The meter and the sound name are drawn whole inside their buttons: a glyph cut by the button's edge
// leaves ink on its first or last row or column (the slash of "4/4" was cut flat at its foot).
TEST(PantallaMetronomo, LosTextosDeCompasYSonidoCabenEnSusBotones) {
    const ui::Dispositivo previo = ui::Dispositivo::actual();
    ui::Dispositivo pequeno = ui::Dispositivo::telefono();
    pequeno.limitesPantalla = QSizeF(320, 568);
    const struct {
        const char* nombre;
        ui::Dispositivo d;
    } dispositivos[] = {{"phone", ui::Dispositivo::telefono()},
                        {"small phone", pequeno},
                        {"tablet", ui::Dispositivo::tableta()}};
    const struct {
        const char* meter;
        int unidad;
    } compases[] = {{"4", 2}, {"12 (3+3+3+3)", 4}, {"32", 2}, {"7 (3+4)", 3}};
    for (const auto& disp : dispositivos) {
        for (const bool tumbado : {false, true}) {
            ui::Dispositivo d = disp.d;
            if (tumbado) {
                d.orientacion = 3;
                d.limitesPantalla = d.limitesPantalla.transposed();
            }
            ui::Dispositivo::establecer(d);
            BancoPantallaMetronomo b(d.limitesPantalla.toSize());
            for (const auto& c : compases) {
                b.elegirCompas(filaMeter(c.meter), c.unidad);
                const QImage img = b.pantalla.grab().toImage();
                const qreal escala = img.devicePixelRatio();
                for (const char* nombre : {"textoMeter", "textoSonido"}) {
                    SCOPED_TRACE(std::string(disp.nombre) + (tumbado ? " sideways " : " upright ") + c.meter +
                                 " " + nombre);
                    const QRect r = b.control(nombre)->geometry();
                    const QRect p = QRectF(QPointF(r.topLeft()) * escala, QSizeF(r.size()) * escala).toRect();
                    // The sound button's border and its round corners are drawn on its edge: look
                    // two pixels inside it, and along the straight stretch of each side.
                    const bool sonido = std::string(nombre) == "textoSonido";
                    const QRect d = sonido ? p.adjusted(2, 2, -2, -2) : p;
                    const int e = sonido ? static_cast<int>((estilo::kRadioSonido + 1) * escala) : 0;
                    EXPECT_FALSE(hayTinta(img, {d.left() + e, d.top(), d.width() - 2 * e, 1})) << "top";
                    EXPECT_FALSE(hayTinta(img, {d.left() + e, d.bottom(), d.width() - 2 * e, 1})) << "foot";
                    EXPECT_FALSE(hayTinta(img, {d.left(), d.top() + e, 1, d.height() - 2 * e})) << "left";
                    EXPECT_FALSE(hayTinta(img, {d.right(), d.top() + e, 1, d.height() - 2 * e})) << "right";
                }
            }
        }
    }
    ui::Dispositivo::establecer(previo);
}

}  // namespace
}  // namespace metronomo::pantalla::prueba
