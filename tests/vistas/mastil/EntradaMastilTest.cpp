#include "plataforma/ui/ReenviadorPan.h"
#include "vistas/PruebaMastil.h"
#include "vistas/mastil/ElementoCuerda.h"

using guitarra::RegistroPosicionAcorde;

namespace vistas {

namespace {

struct BusquedaGrabada : BusquedaTiposAcordeDelegate, BusquedaTiposEscalaDelegate {
    std::vector<std::array<int, 7>> acordes;
    std::vector<std::array<int, 12>> arpegios, escalas;
    void buscarTiposDeAcordeParaPosibles(const std::array<int, 7>* t) override { acordes.push_back(*t); }
    void buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(const std::array<int, 12>* n) override {
        arpegios.push_back(*n);
    }
    void buscarTiposDeEscalaParaNotasSeleccionadas(const std::array<int, 12>* n) override {
        escalas.push_back(*n);
    }
};

struct AfinadorGrabado : MastilDudavuraAfinadorDelegate, EdicionAfinacionDelegate {
    std::vector<std::string> llamadas;
    void cuerdaTocadaEnMastil(int c) override { llamadas.push_back("tocada " + std::to_string(c)); }
    void seleccionarCuerda(int c) override { llamadas.push_back("seleccionar " + std::to_string(c)); }
};

class Entrada : public PruebaMastil {
  protected:
    void SetUp() override {
        trastesBusquedaAcorde.fill(-1);
        notasBusquedaArpegio.fill(0);
        notasBusquedaEscala.fill(0);
    }
};

TEST_F(Entrada, LaBusquedaDeAcordesEmpiezaSinCuerdas) {
    // Before any reset the shared frets read "no string used".
    for (int t : trastesBusquedaAcorde)
        EXPECT_EQ(t, -1);
}

TEST_F(Entrada, ToqueEnAlambresYBandas) {
    for (bool zurdo : {false, true}) {
        preparar(modoMastilPosicionEscala, 6, 0, zurdo);
        sonadas.clear();
        const double y2 = vista->obtenerCoordenadaCentroCuerda(2);
        tocar(punto(3, 2));
        tocar({20, y2});                                     // open-string zone
        tocar({70, y2});                                     // on the nut
        tocar({vista->obtenerCoordenadaTraste(4) + 1, y2});  // just past wire 4
        tocar({vista->obtenerCoordenadaTraste(5) - 1, vista->obtenerCoordenadaCentroCuerda(5)});
        const std::vector<Nota> esperadas{{3, 2}, {0, 2}, {0, 2}, {5, 2}, {5, 5}};
        EXPECT_EQ(sonadas, esperadas) << zurdo;
        // Past wire 24.
        vista->setContentOffset({1e6, 0}, false);
        sonadas.clear();
        tocar({vista->obtenerCoordenadaTraste(24) + 5, y2});
        EXPECT_EQ(sonadas, std::vector<Nota>({{24, 2}}));
    }
}

TEST_F(Entrada, ElCuelloGiradoEncuentraLaMismaCuerdaYTraste) {
    preparar(modoMastilEdicionAfinacion, 6, 0, true, {340, 640});
    AfinadorGrabado editor;
    vista->setEdicionAfinacionDelegate(&editor);
    tocar(punto(2, 4));
    EXPECT_EQ(sonadas, std::vector<Nota>({{0, 4}}));  // mode 0 plays the open string
    EXPECT_EQ(editor.llamadas, std::vector<std::string>({"seleccionar 4"}));
}

TEST_F(Entrada, AEscalaDeDibujoLasSeisCuerdasCabenYElToqueEncuentraCuerdaYTraste) {
    // A phone's strip: 150 points tall, the neck drawn at three quarters of its 200.
    for (bool zurdo : {false, true}) {
        preparar(modoMastilPosicionEscala, 6, 0, zurdo, {337, 150});
        vista->setEscalaDibujo(0.75);
        EXPECT_EQ(vista->tamanoBounds(), QSizeF(337 / 0.75, 200));
        // The neck's wood and every string's wire lie inside the strip.
        const QRectF diapason = vista->diapason()->mapRectToScene(vista->diapason()->boundingRect());
        EXPECT_GE(diapason.top(), -0.5) << zurdo;
        EXPECT_LE(diapason.bottom(), 150.5) << zurdo;
        for (int s = 0; s < 6; ++s) {
            const double y = enWidget(punto(2, s)).y();
            EXPECT_TRUE(y > 0 && y < 150) << "string " << s << " at " << y << (zurdo ? " left-handed" : "");
        }
        sonadas.clear();
        const std::vector<Nota> casos{{3, 0}, {1, 5}, {5, 2}, {0, 4}};
        for (const Nota& n : casos)
            tocar(punto(n.first, n.second));
        EXPECT_EQ(sonadas, casos) << zurdo;
    }
}

TEST_F(Entrada, AEscalaDeDibujoElArrastreYLosLimitesVanEnPuntosDelCuello) {
    preparar(modoMastilPosicionEscala, 6, 0, false, {337, 150});
    vista->setEscalaDibujo(0.5);
    EXPECT_DOUBLE_EQ(vista->limiteOrigen().x(), vista->contentSize().width() - 674);
    vista->setContentOffset({300, 0}, false);
    // 60 points of finger on the drawn neck are 120 points along it.
    arrastrarEnWidget(*vista, {{200, 75}, {190, 75}, {180, 75}, {170, 75}, {160, 75}, {150, 75}, {140, 75}},
                      0, 10, false);
    EXPECT_DOUBLE_EQ(vista->contentOffset().x(), 420);
    vista->gestoPan()->cancelar();
    // The origin at its last place stays within the limits when the scale grows and the view
    // shows less of the neck.
    vista->setContentOffset({1e6, 0}, false);
    EXPECT_DOUBLE_EQ(vista->contentOffset().x(), vista->contentSize().width() - 674);
    vista->setEscalaDibujo(1);
    EXPECT_EQ(vista->tamanoBounds(), QSizeF(337, 150));
    vista->setEscalaDibujo(0.75);
    vista->setContentOffset({1e6, 0}, false);
    vista->setEscalaDibujo(0.5);
    EXPECT_DOUBLE_EQ(vista->contentOffset().x(), vista->contentSize().width() - 674);
    // A scale that is not positive changes nothing.
    vista->setEscalaDibujo(0);
    vista->setEscalaDibujo(-1);
    EXPECT_EQ(vista->escalaDibujo(), 0.5);
}

TEST_F(Entrada, HuecosEntreBandasConCuatroCuerdas) {
    preparar(modoMastilPosicionEscala, 4);
    const double y0 = vista->obtenerCoordenadaCentroCuerda(0), y1 = vista->obtenerCoordenadaCentroCuerda(1);
    tocar({300, (y0 + y1) / 2});  // 28 from each centre, bands reach 25
    EXPECT_TRUE(sonadas.empty());
    tocar({300, y1 - 20});
    EXPECT_EQ(sonadas.size(), 1u);
}

TEST_F(Entrada, IniciarDosVecesDejaUnSoloToque) {
    preparar(modoMastilBusquedaAcorde);
    BusquedaGrabada b;
    vista->setBusquedaTiposAcordeDelegate(&b);
    vista->initMastil();
    vista->initMastil();
    tocar(punto(3, 1));
    EXPECT_EQ(trastesBusquedaAcorde[1], 3);
    EXPECT_EQ(b.acordes.size(), 1u);
    EXPECT_EQ(sonadas.size(), 1u);
}

TEST_F(Entrada, BusquedaDeAcordeConCapo) {
    preparar(modoMastilBusquedaAcorde, 6, 2);
    BusquedaGrabada b;
    vista->setBusquedaTiposAcordeDelegate(&b);
    tocar(punto(0, 3));
    tocar(punto(1, 3));
    EXPECT_TRUE(sonadas.empty());
    EXPECT_TRUE(b.acordes.empty());
    tocar(punto(2, 3));
    EXPECT_EQ(sonadas, std::vector<Nota>({{2, 3}}));
    ASSERT_EQ(b.acordes.size(), 1u);
    EXPECT_EQ(b.acordes[0], (std::array<int, 7>{-1, -1, -1, 2, -1, -1, -1}));
    // The same fret again clears the string, plays nothing and still searches.
    tocar(punto(2, 3));
    EXPECT_EQ(sonadas.size(), 1u);
    ASSERT_EQ(b.acordes.size(), 2u);
    EXPECT_EQ(b.acordes[1][3], -1);
}

TEST_F(Entrada, BusquedaDeAcordeDesplazaHastaElTrasteElegido) {
    preparar(modoMastilBusquedaAcorde);
    const double w = 667, W = vista->contentSize().width();
    const double y = vista->obtenerCoordenadaCentroCuerda(2);
    // Fret 10 barely in view at the right edge: its wire is brought to the edge.
    vista->setContentOffset({vista->obtenerCoordenadaTraste(9) + 5 - w, 0}, false);
    tocar({vista->obtenerCoordenadaTraste(9) + 2, y});
    reloj.avanzar(400, 16);
    EXPECT_EQ(trastesBusquedaAcorde[2], 10);
    EXPECT_EQ(vista->contentOffset().x(), std::min(double(vista->obtenerCoordenadaTraste(10)) - w, W - w));
    // Fret 6 with its centre left of the view: back to the centre of fret 5.
    vista->setContentOffset({vista->obtenerCoordenadaCentroTraste(6) + 5, 0}, false);
    tocar({vista->obtenerCoordenadaCentroTraste(6) + 6, y});
    reloj.avanzar(400, 16);
    EXPECT_EQ(trastesBusquedaAcorde[2], 6);
    EXPECT_EQ(vista->contentOffset().x(), vista->obtenerCoordenadaCentroTraste(5));
    // A fret in view does not scroll.
    const double antes = vista->contentOffset().x();
    tocar({vista->obtenerCoordenadaCentroTraste(8), vista->obtenerCoordenadaCentroCuerda(3)});
    reloj.avanzar(400, 16);
    EXPECT_EQ(vista->contentOffset().x(), antes);
}

TEST_F(Entrada, ElDesplazamientoDeUnToqueDeBusquedaSobreviveAlResultadoQueSeMuestra) {
    // The chords screen answers a search by showing the searched frets at once; that show must
    // not cut short the scroll that brings the tapped fret into view.
    preparar(modoMastilBusquedaAcorde);
    struct Pantalla : BusquedaTiposAcordeDelegate {
        MastilDudavuraView* mastil = nullptr;
        modelo::ListaNombresNotas notas;
        RegistroPosicionAcorde registro = comun::registroVacio();
        void buscarTiposDeAcordeParaPosibles(const std::array<int, 7>* t) override {
            for (int s = 0; s < 7; ++s)
                registro.arrayCuerdasTrastes[s] = (*t)[s];
            mastil->mostrarPosicionAcorde(&registro, modoNotas, nullptr, nullptr, notas, true, false, false);
        }
        void buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(const std::array<int, 12>*) override {}
    } pantalla;
    pantalla.mastil = vista.get();
    pantalla.notas = notas;
    vista->setBusquedaTiposAcordeDelegate(&pantalla);
    const double w = 667, W = vista->contentSize().width();
    vista->setContentOffset({vista->obtenerCoordenadaTraste(9) + 5 - w, 0}, false);
    tocar({vista->obtenerCoordenadaTraste(9) + 2, vista->obtenerCoordenadaCentroCuerda(2)});
    reloj.avanzar(400, 16);
    EXPECT_EQ(vista->contentOffset().x(), std::min(double(vista->obtenerCoordenadaTraste(10)) - w, W - w));
}

TEST_F(Entrada, BusquedaDeArpegioYEscalaAlternanLaNota) {
    preparar(modoMastilBusquedaArpegio);
    BusquedaGrabada b;
    vista->setBusquedaTiposAcordeDelegate(&b);
    vista->setBusquedaTiposEscalaDelegate(&b);
    tocar(punto(5, 5));  // A on the sixth string
    EXPECT_EQ(notasBusquedaArpegio[9], 1);
    tocar(punto(0, 4));  // open A string: the same pitch class goes off again
    EXPECT_EQ(notasBusquedaArpegio[9], 0);
    ASSERT_EQ(b.arpegios.size(), 2u);
    EXPECT_EQ(b.arpegios[0][9], 1);
    EXPECT_EQ(sonadas, std::vector<Nota>({{5, 5}, {0, 4}}));

    vista->SeleccionarModo(modoMastilBusquedaEscala);
    tocar(punto(3, 0));  // G
    EXPECT_EQ(notasBusquedaEscala[7], 1);
    ASSERT_EQ(b.escalas.size(), 1u);
    EXPECT_TRUE(b.escalas[0][7]);
    EXPECT_EQ(notasBusquedaArpegio[7], 0);

    // Clearing one search leaves the others alone.
    notasBusquedaArpegio[2] = 1;
    trastesBusquedaAcorde[0] = 5;
    vista->reinicilizarModoBusqueda(modoMastilBusquedaAcorde);
    EXPECT_EQ(trastesBusquedaAcorde[0], -1);
    EXPECT_EQ(notasBusquedaArpegio[2], 1);
    EXPECT_EQ(notasBusquedaEscala[7], 1);
    vista->reinicilizarModoBusqueda(modoMastilBusquedaEscala);
    EXPECT_EQ(notasBusquedaEscala[7], 0);
}

TEST_F(Entrada, AcordeMostradoSuenaSuTrasteYCallaLaCuerdaSinTocar) {
    preparar(modoMastilPosicionAcorde);
    tocar(punto(5, 5));
    EXPECT_EQ(sonadas, std::vector<Nota>({{0, 5}}));  // nothing shown: the open string
    const RegistroPosicionAcorde r = comun::doMayorAbierto();
    vista->mostrarPosicionAcorde(&r, modoNotas, nullptr, nullptr, notas, false, false, true);
    sonadas.clear();
    tocar(punto(5, 5));
    tocar(punto(7, 4));
    EXPECT_EQ(sonadas, std::vector<Nota>({{3, 4}}));
}

TEST_F(Entrada, UnRasgueoSuenaCadaCuerdaUnaVezEnOrden) {
    preparar(modoMastilPosicionAcorde);
    const RegistroPosicionAcorde r = comun::doMayorAbierto();
    vista->mostrarPosicionAcorde(&r, modoNotas, nullptr, nullptr, notas, false, false, true);
    sonadas.clear();
    const double x = 300;
    std::vector<QPointF> camino;
    for (int s = 0; s <= 5; ++s)
        for (int k = 0; k < 3; ++k)  // three samples inside each band
            camino.push_back({x, vista->obtenerCoordenadaCentroCuerda(s) - 8 + 8 * k});
    arrastrar(camino);
    EXPECT_EQ(sonadas, std::vector<Nota>({{0, 0}, {1, 1}, {0, 2}, {2, 3}, {3, 4}}));  // string 5 is muted
    EXPECT_EQ(vista->contentOffset().x(), 0);
    EXPECT_TRUE(vista->scrollHorizontal());

    // After the end the same string sounds again; a finger that stays in one band sounds it once.
    sonadas.clear();
    const double y = vista->obtenerCoordenadaCentroCuerda(4);
    arrastrar({{x, y - 15}, {x, y - 3}, {x, y + 3}, {x, y + 15}}, 1000);
    EXPECT_EQ(sonadas, std::vector<Nota>({{3, 4}}));
}

TEST_F(Entrada, AfinadorRecibeLaCuerdaYNoSuenaNada) {
    preparar(modoMastilAfinador, 6, 0, false, {340, 640});
    AfinadorGrabado afinador;
    vista->setMastilDudavuraAfinadorDelegate(&afinador);
    tocar(punto(3, 2));
    EXPECT_TRUE(sonadas.empty());
    EXPECT_EQ(afinador.llamadas, std::vector<std::string>({"tocada 2", "seleccionar 2"}));
    // A strum across the turned neck reports each string it crosses.
    afinador.llamadas.clear();
    arrastrar({punto(4, 0), punto(4, 0) + QPointF(15, 0), punto(4, 1), punto(4, 2)});
    EXPECT_EQ(afinador.llamadas, std::vector<std::string>({"tocada 0", "seleccionar 0", "tocada 1",
                                                           "seleccionar 1", "tocada 2", "seleccionar 2"}));
    // Without a delegate nothing happens, and still nothing sounds.
    vista->setMastilDudavuraAfinadorDelegate(nullptr);
    tocar(punto(3, 2));
    EXPECT_TRUE(sonadas.empty());
}

TEST_F(Entrada, SinDelegadoDeEdicionElToqueSuena) {
    preparar(modoMastilPosicionEscala);
    tocar(punto(7, 1));
    EXPECT_EQ(sonadas, std::vector<Nota>({{7, 1}}));
}

TEST_F(Entrada, UnaPanReenviadaRasgueaComoPropia) {
    preparar(modoMastilPosicionAcorde);  // no voicing shown: a strum sounds the open strings
    QWidget boton;
    boton.resize(50, 50);
    ui::GestoPan panBoton(&boton);
    QObject::connect(&panBoton, &ui::GestoPan::accion,
                     [&](ui::GestoPan* g) { vista->procesarPanGesture(*g); });
    // Positions are measured in the fretboard's own coordinates whichever widget saw the finger.
    panBoton.presionar(global(punto(6, 0)), 0);
    panBoton.mover(global(punto(6, 1)), 10);
    panBoton.mover(global(punto(6, 2)), 20);
    EXPECT_EQ(sonadas, std::vector<Nota>({{0, 1}, {0, 2}}));
    EXPECT_FALSE(vista->scrollHorizontal());
    panBoton.cancelar();  // a cancelled pan ends the strum like a lifted finger
    EXPECT_TRUE(vista->scrollHorizontal());
    sonadas.clear();
    panBoton.presionar(global(punto(6, 1)), 100);
    panBoton.mover(global(punto(6, 2)), 110);
    EXPECT_EQ(sonadas, std::vector<Nota>({{0, 2}}));
}

TEST_F(Entrada, UnRasgueoReenviadoQueAcabaQuietoTerminaIgual) {
    // A strum that starts on a button beside the neck, stops, and lifts: the end still arrives, so
    // the neck scrolls again and the last string sounds again on the next strum.
    preparar(modoMastilPosicionAcorde);
    QWidget boton;
    boton.resize(40, 40);
    ui::GestoPan panBoton(&boton);
    ui::ReenviadorPan reenviador;
    reenviador.setPanDelegate(vista.get());
    QObject::connect(&panBoton, &ui::GestoPan::accion,
                     [&](ui::GestoPan* g) { reenviador.procesar(*g, &boton); });
    const double x = 300;
    panBoton.presionar(global({x, vista->obtenerCoordenadaCentroCuerda(2) - 14}), 0);
    panBoton.mover(global({x, vista->obtenerCoordenadaCentroCuerda(2)}), 10);
    panBoton.mover(global({x, vista->obtenerCoordenadaCentroCuerda(3)}), 20);
    EXPECT_FALSE(vista->scrollHorizontal());
    panBoton.soltar(global({x, vista->obtenerCoordenadaCentroCuerda(3)}), 600);
    EXPECT_TRUE(vista->scrollHorizontal());
    EXPECT_EQ(sonadas, std::vector<Nota>({{0, 2}, {0, 3}}));
    sonadas.clear();
    tocar(punto(4, 3));
    EXPECT_EQ(sonadas, std::vector<Nota>({{0, 3}}));
}

}  // namespace

}  // namespace vistas
