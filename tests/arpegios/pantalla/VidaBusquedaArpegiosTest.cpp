// The arpeggios screen's search through settings changes, reloads and leaving and coming back: the
// sequences the random walk found, kept as named cases.
#include <QAbstractButton>

#include <sstream>

#include "arpegios/pantalla/SeccionArpegiosViewController.h"
#include "comun/PaseoPantallaSeccion.h"
#include "plataforma/ui/GridView.h"
#include "vistas/mastil/ModoMastil.h"

namespace {

using arpegios::pantalla::SeccionArpegiosViewController;

class VidaBusquedaArpegios : public comun::FixturaPaseo<SeccionArpegiosViewController> {
  protected:
    VidaBusquedaArpegios() : FixturaPaseo(ui::Dispositivo::telefono()) {}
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

// A reload with search mode on (the interface language, basic or advanced mode, the note names) ends
// search mode: every tonic button takes a tap again, not only those of the notes tapped.
TEST_F(VidaBusquedaArpegios, UnaRecargaEnModoBusquedaDejaTodasLasTonicasActivas) {
    cargar();
    recargarEnModoBusqueda([this] { tocar({2}); });
}

// A reload (basic or advanced mode, the note names) while the neck is up at the position on view: the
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
            d.modoAvanzado = !*d.modoAvanzado;
        else
            d.idiomaNotas = !*d.idiomaNotas;
        desdeHome(d);
        EXPECT_EQ(fueraDeVista(), "") << (vez == 0 ? "advanced mode" : "note names");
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
