// The arpeggios screen's search through settings changes, reloads and leaving and coming back: the
// sequences the random walk found, kept as named cases.
#include <QAbstractButton>

#include <sstream>

#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "comun/ClicReal.h"
#include "comun/Cubrimiento.h"
#include "comun/DispositivoOrientado.h"
#include "comun/PaseoPantallaSeccion.h"
#include "plataforma/ui/GridView.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/mastil/ModoMastil.h"

namespace {

using arpegios::pantalla::SeccionArpegiosViewController;

class VidaBusquedaArpegios : public comun::FixturaPaseo<SeccionArpegiosViewController> {
  protected:
    explicit VidaBusquedaArpegios(ui::Dispositivo d = ui::Dispositivo::telefono()) : FixturaPaseo(d) {}
    const char* nombreCerrar() const override { return "botonCerrarBusquedaTiposAcorde"; }
    const char* nombreResultados() const override { return "tiposAcordeBusquedaTableView"; }
    const char* nombreCategorias() const override { return "categoriasAcordeTableView"; }

    void tocar(std::initializer_list<int> notas) {
        for (int n : notas)
            vistas::notasBusquedaArpegio[static_cast<std::size_t>(n)] = 1;
        p().buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(&vistas::notasBusquedaArpegio);
    }
    int elegidas() const {
        return static_cast<int>(
            std::count(pantalla->notasBusqueda().begin(), pantalla->notasBusqueda().end(), 1));
    }
};

// A reload with search mode on (the interface language, basic mode, the note names) ends
// search mode: every tonic button takes a tap again, not only those of the notes tapped.
TEST_F(VidaBusquedaArpegios, UnaRecargaEnModoBusquedaDejaTodasLasTonicasActivas) {
    cargar();
    recargarEnModoBusqueda([this] { tocar({2}); });
}

// A reload (basic mode, the note names) while the neck is up at the position on view: the
// reload's slide to the nut and the position shown again end with that position in view.
TEST_F(VidaBusquedaArpegios, UnaRecargaConElCuelloArribaDejaLaPosicionEnVista) {
    cargar();
    const auto fueraDeVista = [&] {
        comun::terminarAnimaciones(pantalla.get());
        const int k = p().indicePosicionArpegioSeleccionadaEnGrid();
        const auto& lista = p().posiciones().posiciones;
        if (k < 1 || k > static_cast<int>(lista.size()))
            return std::string("no position chosen");
        const QRectF b = mastil()->bounds();
        std::ostringstream f;
        for (int c = 0; c < guitarra->numeroCuerdas(); ++c)
            for (int t = 0; t <= 24; ++t)
                if (lista[static_cast<std::size_t>(k - 1)].nota(c, t) >= 0) {
                    const double x = mastil()->obtenerCoordenadaCentroTraste(t);
                    if (x < b.left() - 0.5 || x > b.right() + 0.5)
                        f << "fret " << t << " at " << x << " outside " << b.left() << ".." << b.right()
                          << "; ";
                }
        return f.str();
    };
    ASSERT_EQ(fueraDeVista(), "");
    ASSERT_GT(mastil()->contentOffset().x(), 0);
    for (int vez = 0; vez < 2; ++vez) {
        auto d = ajustes();
        if (vez == 0)
            d.modo = !*d.modo;
        else
            d.idiomaNotas = !*d.idiomaNotas;
        desdeHome(d);
        EXPECT_EQ(fueraDeVista(), "") << (vez == 0 ? "basic mode" : "note names");
    }
}

TEST_F(VidaBusquedaArpegios, CadaAjusteRecibidoAntesDeCargarSeAplicaAlCargar) {
    auto d = ajustes();
    d.afinacion = afinacion("standard7");
    d.trasteCapo = 2;
    d.modoZurdo = true;
    d.modo = true;
    d.modoAvanzado = true;
    guitarra->afinar(d.afinacion);
    guitarra->setCapoEnTraste(2);
    guitarra->setModoZurdo(true);
    p().ActualizarConfiguracionDesdeOtroControlador(d);
    cargar();
    EXPECT_TRUE(mastil()->modoZurdo());
    EXPECT_EQ(p().capoEnTraste(), 2);
    EXPECT_EQ(p().numeroCuerdasDudavura(), 7);
    EXPECT_TRUE(p().modoBasico());
    EXPECT_TRUE(p().modoAvanzado());
}

// A reload empties the results with their table, and the fretboard forgets the chosen notes.
TEST_F(VidaBusquedaArpegios, UnaRecargaVaciaLaTablaYLasNotasDelMastil) {
    cargar();
    pulsar("botonBuscar");
    tocar({0, 4, 7, 11});
    ASSERT_GT(tabla(nombreResultados())->numeroFilas(0), 0);
    auto d = ajustes();
    d.modo = true;
    desdeHome(d);
    EXPECT_EQ(tabla(nombreResultados())->numeroFilas(0), 0);
    EXPECT_EQ(vistas::notasBusquedaArpegio, (std::array<int, 12>{}));
    pulsar("botonBuscar");
    tocar({2});
    EXPECT_EQ(elegidas(), 1);
}

// Leaving the search and coming back keeps the result the user chose, spelled again.
TEST_F(VidaBusquedaArpegios, VolverALaBusquedaConservaElResultadoElegido) {
    cargar();
    pulsar("botonBuscar");
    tocar({0, 4, 7, 9});
    ASSERT_GT(tabla(nombreResultados())->numeroFilas(0), 1);
    p().seleccionarFilaBusqueda(1);
    const auto elegido = p().busqueda().tipoAcordeSeleccionadoEnModoBusqueda;
    pulsar("botonCerrarBusquedaTiposAcorde");
    pulsar("botonBuscar");
    EXPECT_EQ(p().filaBusquedaSeleccionada(), 1);
    EXPECT_EQ(tabla(nombreResultados())->filaSeleccionada(), (ui::RutaIndice{0, 1}));
    EXPECT_EQ(p().busqueda().tipoAcordeSeleccionadoEnModoBusqueda, elegido);
}

// With the search closed, another capo forgets it: no old rows under the prompt when it opens again.
TEST_F(VidaBusquedaArpegios, OtraCejillaConLaBusquedaCerradaNoDejaFilasViejas) {
    cargar();
    pulsar("botonBuscar");
    tocar({0, 4, 7});
    pulsar("botonCerrarBusquedaTiposAcorde");
    auto d = ajustes();
    d.trasteCapo = 2;
    desdeHome(d);
    pulsar("botonBuscar");
    EXPECT_EQ(tabla(nombreResultados())->numeroFilas(0), 0);
    EXPECT_TRUE(visible(hijo("labelSeleccionaNotasEnDiapason")));
    EXPECT_FALSE(visible(hijo("botonLimpiarDiapason")));
}

// Taking a reading over on B scrolls the phone's tonic row to B.
TEST_F(VidaBusquedaArpegios, TomarUnResultadoMuestraSuTonicaEnElTelefono) {
    cargar();
    pulsar("botonBuscar");
    tocar({11, 3, 6});  // B major
    ASSERT_EQ(p().busqueda().arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[0]->tonica(), 11);
    p().seleccionarTipoAcordeDesdeBusqueda(0);
    comun::terminarAnimaciones(pantalla.get());
    EXPECT_EQ(p().tonicaSeleccionadaInt(), 11);
    EXPECT_EQ(comprobarTonica(11, false), "");
}

// After a turn the grid starts at least one cell down, as the scales grid does.
// After a taken-over reading a category chosen still shows its first type, wherever its list was
// scrolled before.
TEST_F(VidaBusquedaArpegios, TrasTomarUnaLecturaLaCategoriaMuestraSuPrimerTipo) {
    cargar();
    pulsar("botonBuscar");
    tocar({0, 4, 7});
    p().seleccionarTipoAcordeDesdeBusqueda(0);
    ASSERT_TRUE(p().modoFiltroBusqueda());
    auto* tipos = tabla("tiposTableView");
    auto* categorias = tabla(nombreCategorias());
    for (int c = 0; c < filasTotales(categorias); ++c) {
        tipos->setOffsetContenido({0, tipos->offsetMaximo().y()}, false);
        clickFila(categorias, c);
        comun::terminarAnimaciones(pantalla.get());
        EXPECT_EQ(comprobarSeleccionEnVista("tiposTableView"), "") << "category " << c;
    }
}

TEST_F(VidaBusquedaArpegios, TrasGirarElGridBajaAlMenosUnaCelda) {
    cargar();
    auto* grid = hijo<ui::GridView>("gridPosiscionesView");
    grid->setOffsetContenido({0, 0}, false);
    girar();
    comun::terminarAnimaciones(pantalla.get());
    EXPECT_GE(grid->offsetContenido().y(), p().tamanoCeldas().alto - 0.5);
}

}  // namespace

namespace {

// The search overlay, opened over the banner of a reading taken over, lies over it on every device
// and in both modes: the banner takes no tap meant for the overlay's title, buttons or first rows.
class SuperposicionSobreBanner : public VidaBusquedaArpegios,
                                 public ::testing::WithParamInterface<std::tuple<bool, bool, bool>> {
  protected:
    SuperposicionSobreBanner()
        : VidaBusquedaArpegios(
              comun::dispositivoOrientado(std::get<0>(GetParam()), std::get<1>(GetParam()))) {}
    std::string bannerTomaToques() {
        return comun::alcanzaDebajo(
            hijo("panelFiltroBusqueda"),
            {hijo("panelAtrasTablaBusqueda"), tabla(nombreResultados()), hijo("labelBusqueda"),
             hijo(nombreCerrar()), hijo("botonLimpiarDiapason")});
    }
};

TEST_P(SuperposicionSobreBanner, ElBannerDeLaLecturaTomadaQuedaDebajo) {
    prefs.escribirEntero("configModo", std::get<2>(GetParam()) ? 1 : 0);
    cargar();
    pulsar("botonBuscar");
    tocar({2, 6, 9, 0});
    auto* resultados = tabla(nombreResultados());
    ASSERT_GT(resultados->numeroFilas(0), 0);
    resultados->desplazarAFila({0, 0}, ui::PosicionDesplazamiento::Ninguna, false);
    QTest::mouseClick(secciones::flechaDeCelda(resultados->celdaEnRuta({0, 0})), Qt::LeftButton);
    ASSERT_TRUE(visible(hijo("panelFiltroBusqueda")));
    const int tonica = p().tonicaSeleccionadaInt();
    pulsar("botonBuscar");
    EXPECT_EQ(bannerTomaToques(), "");
    // The finger on Close closes the search and leaves the reading on view.
    EXPECT_EQ(comun::clicEnCentro(hijo(nombreCerrar())), hijo(nombreCerrar()));
    EXPECT_FALSE(p().estadoConmutadorModoBusqueda());
    EXPECT_TRUE(p().modoFiltroBusqueda());
    EXPECT_EQ(p().tonicaSeleccionadaInt(), tonica);
}

INSTANTIATE_TEST_SUITE_P(Dispositivos, SuperposicionSobreBanner,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool()),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param) ? "Tableta" : "Telefono") +
                                    (std::get<1>(i.param) ? "Horizontal" : "Vertical") +
                                    (std::get<2>(i.param) ? "Basico" : "Avanzado");
                         });

}  // namespace

namespace {

// Advanced mode turned either way keeps the arpeggio on view: its root, its signs, the type and the
// position chosen, its row still chosen.
TEST_F(VidaBusquedaArpegios, ElModoAvanzadoNoCambiaElArpegioEnVista) {
    cargar();
    pulsar("botonNota2");
    auto* tipos = tabla("tiposTableView");
    clickFila(tipos, 1);
    pulsar("botonSelectorBemolSostenido");
    ASSERT_FALSE(p().sostenidos());
    p().celdaDeGridPulsadaEnIndice(2);
    const auto simbolo = p().tipoAcordeSeleccionado()->simbolo_largo_principal();
    for (bool avanzado : {true, false}) {
        auto d = ajustes();
        d.modoAvanzado = avanzado;
        desdeHome(d);
        EXPECT_EQ(p().modoAvanzado(), avanzado);
        EXPECT_EQ(p().tonicaSeleccionadaInt(), 2);
        EXPECT_FALSE(p().sostenidos());
        ASSERT_TRUE(p().tipoAcordeSeleccionado());
        EXPECT_EQ(p().tipoAcordeSeleccionado()->simbolo_largo_principal(), simbolo);
        EXPECT_EQ(p().indicePosicionArpegioSeleccionadaEnGrid(), 2);
        EXPECT_EQ(comprobarTonica(2, false), "");
        EXPECT_GE(filaSeleccionadaPlana(tipos), 0);
    }
}

// A type chosen far down a category's list stays in view when advanced mode is turned either way,
// also after the search was opened and closed over it.
TEST_F(VidaBusquedaArpegios, ElModoAvanzadoDejaLaFilaElegidaEnVista) {
    cargar();
    auto* categorias = tabla(nombreCategorias());
    auto* tipos = tabla("tiposTableView");
    for (int c = 0; c < filasTotales(categorias); ++c) {
        clickFila(categorias, c);
        clickFila(tipos, filasTotales(tipos) - 1);
        pulsar("botonBuscar");
        pulsar("botonBuscar");
        for (bool avanzado : {true, false}) {
            auto d = ajustes();
            d.modoAvanzado = avanzado;
            desdeHome(d);
            EXPECT_EQ(comprobarSeleccionEnVista("tiposTableView"), "")
                << "category " << c << ", advanced " << avanzado;
        }
    }
}

}  // namespace

namespace {

class VidaBusquedaArpegiosPequeno : public VidaBusquedaArpegios {
  protected:
    static ui::Dispositivo pequeno() {
        auto d = ui::Dispositivo::telefono();
        d.limitesPantalla = {320, 568};
        return d;
    }
    VidaBusquedaArpegiosPequeno() : VidaBusquedaArpegios(pequeno()) {}
};

// On a small phone a position with open strings and fretted notes up to fret 5 (drop D's first, say)
// is wider than the neck's view: when the screen shows again (its tab chosen), the fretted notes,
// which the fingers play, are all in view, the open strings at the nut's edge, instead of the view
// going back to the nut and leaving fret 5 past its edge.
TEST_F(VidaBusquedaArpegiosPequeno, AlVolverASuPestanaSeVenLasNotasPisadas) {
    cargar();
    auto* tipos = tabla("tiposTableView");
    int probadas = 0;
    for (const char* id : {"standard", "drop_d", "open_g", "dadgad"})
        for (int fila = 0; fila < filasTotales(tipos); ++fila) {
            if (fila == 0) {
                auto d = ajustes();
                d.afinacion = afinacion(id);
                desdeHome(d);
            }
            const double margen = mastil()->radius() + 5;
            clickFila(tipos, fila);
            const auto lista = p().posiciones().posiciones;
            for (int k = 1; k <= static_cast<int>(lista.size()); ++k) {
                const auto& pos = lista[static_cast<std::size_t>(k - 1)];
                int lo = 99, hi = -1;
                bool alAire = false;
                for (int c = 0; c < guitarra->numeroCuerdas(); ++c)
                    for (int t = 0; t <= 24; ++t)
                        if (pos.nota(c, t) >= 0) {
                            alAire = alAire || t == 0;
                            if (t > 0) {
                                lo = std::min(lo, t);
                                hi = std::max(hi, t);
                            }
                        }
                if (!alAire || hi < 0)
                    continue;
                const double ancho = mastil()->bounds().width();
                const double nut = mastil()->obtenerCoordenadaCentroTraste(0) - margen;
                const double izquierda = mastil()->obtenerCoordenadaCentroTraste(lo) - margen;
                const double derecha = mastil()->obtenerCoordenadaCentroTraste(hi) + margen;
                // Only the positions whose open strings and fretted notes do not fit together.
                if (derecha - izquierda > ancho || derecha - nut <= ancho)
                    continue;
                ++probadas;
                p().celdaDeGridPulsadaEnIndice(k);
                p().viewDidAppear(false);
                comun::terminarAnimaciones(pantalla.get());
                const QRectF b = mastil()->bounds();
                EXPECT_TRUE(izquierda >= b.left() - 0.5 && derecha <= b.right() + 0.5)
                    << id << ", type row " << fila << ", position " << k << ", frets " << lo << ".." << hi
                    << " at " << izquierda << ".." << derecha << ", view " << b.left() << ".." << b.right();
            }
        }
    EXPECT_GT(probadas, 0);
}

}  // namespace
