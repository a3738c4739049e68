// The chords screen's search through settings changes, reloads and sign changes: the sequences the
// random walk found, kept as named cases.
#include <QAbstractButton>
#include <QTextDocumentFragment>

#include <set>
#include <sstream>

#include "acordes/SeccionAcordesViewController.h"
#include "comun/PaseoPantallaSeccion.h"
#include "modelo/Escalas.h"
#include "modelo/NotaNatural.h"
#include "plataforma/ui/ScrollView.h"
#include "vistas/botones/BotonNotaMiniView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/PentagramaView.h"

namespace {

using acordes::SeccionAcordesViewController;

class VidaBusquedaAcordes : public comun::FixturaPaseo<SeccionAcordesViewController> {
  protected:
    VidaBusquedaAcordes() : FixturaPaseo(ui::Dispositivo::telefono()) {}
    const char* nombreCerrar() const override { return "botonCerrarBusquedaTiposAcorde"; }
    const char* nombreResultados() const override { return "tiposAcordeBusquedaTableView"; }
    const char* nombreCategorias() const override { return "categoriasAcordeTableView"; }

    // Frets as the fretboard reports them, string 0 the highest.
    void tocar(std::array<int, 7> trastes) {
        vistas::trastesBusquedaAcorde = trastes;
        p().buscarTiposDeAcordeParaPosibles(&vistas::trastesBusquedaAcorde);
    }
    void tocarUna(int cuerda, int traste) {
        vistas::trastesBusquedaAcorde[static_cast<std::size_t>(cuerda)] = traste;
        p().buscarTiposDeAcordeParaPosibles(&vistas::trastesBusquedaAcorde);
    }
    int cuerdasTocadas() const {
        return static_cast<int>(std::count_if(pantalla->trastesBusqueda().begin(),
                                              pantalla->trastesBusqueda().end(),
                                              [](int t) { return t >= 0; }));
    }
    const std::array<int, 7> doAbierto{0, 1, 0, 2, 3, -1, -1};
};

// Home passes every setting on before the screen was ever shown: nothing is touched then, and the
// first load shows all of them.
TEST_F(VidaBusquedaAcordes, CadaAjusteRecibidoAntesDeCargarSeAplicaAlCargar) {
    auto d = ajustes();
    d.afinacion = afinacion("d_standard");
    d.trasteCapo = 3;
    d.modoZurdo = true;
    d.modo = true;
    d.modoAvanzado = true;
    d.usoPulgar = true;
    guitarra->afinar(d.afinacion);
    guitarra->setCapoEnTraste(3);
    guitarra->setModoZurdo(true);
    p().ActualizarConfiguracionDesdeOtroControlador(d);
    cargar();
    EXPECT_TRUE(mastil()->modoZurdo());
    EXPECT_TRUE(p().modoZurdo());
    EXPECT_EQ(p().capoEnTraste(), 3);
    EXPECT_TRUE(p().modoBasico());
    EXPECT_TRUE(p().modoAvanzado());
    EXPECT_TRUE(p().opcionesPosicion().configPosicionUsoPulgar);
}

// A reload (here: advanced mode changed in the settings) empties the results and their table, and
// the fretboard forgets its taps: one new tap is one string, not the old six.
TEST_F(VidaBusquedaAcordes, UnaRecargaVaciaLaTablaYLosToquesDelMastil) {
    cargar();
    pulsar("botonBuscar");
    tocar(doAbierto);
    ASSERT_GT(tabla(nombreResultados())->numeroFilas(0), 0);
    auto d = ajustes();
    d.modoAvanzado = true;
    desdeHome(d);
    EXPECT_EQ(tabla(nombreResultados())->numeroFilas(0), 0);
    EXPECT_EQ(vistas::trastesBusquedaAcorde, (std::array<int, 7>{-1, -1, -1, -1, -1, -1, -1}));
    pulsar("botonBuscar");
    tocarUna(2, 2);
    EXPECT_EQ(cuerdasTocadas(), 1);
    EXPECT_EQ(tabla(nombreResultados())->numeroFilas(0), 1);
}

// Every rebuild of the fretboard starts the search again, also with search mode off: after another
// tuning the old frets no longer sound C, so no row may still say so.
TEST_F(VidaBusquedaAcordes, OtraAfinacionConLaBusquedaCerradaNoDejaUnNombreViejo) {
    cargar();
    pulsar("botonBuscar");
    tocar(doAbierto);
    ASSERT_TRUE(p().textosFilaBusqueda(0)[0].startsWith(QStringLiteral("C")));
    pulsar("botonCerrarBusquedaTiposAcorde");
    auto d = ajustes();
    d.afinacion = afinacion("d_standard");
    p().ActualizarConfiguracion(d);
    pulsar("botonBuscar");
    EXPECT_EQ(tabla(nombreResultados())->numeroFilas(0), 0);
    EXPECT_EQ(cuerdasTocadas(), 0);
    EXPECT_TRUE(visible(hijo("labelSeleccionaNotasEnDiapason")));
    EXPECT_FALSE(visible(hijo("botonLimpiarDiapason")));
}

// A new search shows its first row at the top, wherever the list was scrolled before.
TEST_F(VidaBusquedaAcordes, UnaBusquedaNuevaMuestraSuPrimeraFilaArriba) {
    cargar();
    pulsar("botonBuscar");
    // Five notes close together: a list longer than the table.
    tocar({1, 2, 1, 2, 1, 2, -1});
    auto* t = tabla(nombreResultados());
    ASSERT_GT(t->offsetMaximo().y(), 0);
    t->setOffsetContenido({0, t->offsetMaximo().y()}, false);
    tocarUna(0, 3);
    comun::terminarAnimaciones(pantalla.get());
    EXPECT_EQ(t->filaSeleccionada(), (ui::RutaIndice{0, 0}));
    EXPECT_DOUBLE_EQ(t->offsetContenido().y(), 0);
}

// A taken-over reading is the screen's own chord: moved to A♭ with flats on, it stays spelled on A♭
// whatever the search does with the reading it came from (opened and closed again, or its results
// spelled anew by a sign switch).
TEST_F(VidaBusquedaAcordes, UnaLecturaTomadaSeDeletreaSobreSuPropiaTonica) {
    cargar();
    pulsar("botonSelectorBemolSostenido");
    ASSERT_FALSE(p().sostenidos());
    pulsar("botonBuscar");
    tocar({0, 0, 1, 2, 2, 0, -1});  // open E
    ASSERT_GT(p().numeroResultados(), 0);
    ASSERT_EQ(p().busqueda().arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[0]->tonica(), 4);
    p().seleccionarTipoAcordeDesdeBusqueda(0);
    p().seleccionarNota(8);
    ASSERT_EQ(p().tonicaSeleccionadaInt(), 8);
    const std::set<QString> laBemol{QStringLiteral("A♭"), QStringLiteral("C"), QStringLiteral("E♭")};
    // What the fretboard labels, what the lowest-note buttons say and what the screen's chord spells.
    auto comprobar = [&](const char* tras) {
        comun::terminarAnimaciones(pantalla.get());
        std::ostringstream f;
        for (int c = 0; c < guitarra->numeroCuerdas(); ++c) {
            auto* t = mastil()->textoAcorde(c);
            if (t && t->isVisible() && !laBemol.count(t->texto()))
                f << "string " << c << " reads " << t->texto().toStdString() << "; ";
        }
        for (int k = 0; k < 3; ++k) {
            auto* b = hijo<vistas::BotonNotaMiniView>(
                qPrintable(QStringLiteral("botonNotaMasBajaOAguda%1").arg(k)));
            if (visible(b) && !laBemol.count(b->texto()))
                f << "lowest-note button " << k << " reads " << b->texto().toStdString() << "; ";
        }
        const auto& tipo = *p().tipoAcordeSeleccionado();
        for (int pc : {8, 0, 3}) {
            const auto n = static_cast<std::size_t>(pc);
            const QString nombre =
                QString::fromStdString(tipo.arrayNombresNotasEnTipoDeAcordeSegunSeleccion()[n] +
                                       tipo.arraySimbolosNotasEnTipoDeAcordeSegunSeleccion()[n]);
            if (!laBemol.count(nombre))
                f << "the chord spells " << pc << " as " << nombre.toStdString() << "; ";
        }
        EXPECT_EQ(f.str(), "") << "after " << tras;
    };
    comprobar("moving the tonic");
    pulsar("botonBuscar");
    pulsar("botonCerrarBusquedaTiposAcorde");
    comprobar("opening and closing the search");
    pulsar("botonSelectorBemolSostenido");
    pulsar("botonSelectorBemolSostenido");
    comprobar("switching the signs twice");
}

// Every way back to the first category brings its row into view: the search banner tapped, the
// compatible filter left and a reload, each with the categories scrolled to their end.
TEST_F(VidaBusquedaAcordes, VolverALaPrimeraCategoriaLaMuestra) {
    cargar();
    auto* categorias = tabla(nombreCategorias());
    ASSERT_GT(categorias->offsetMaximo().y(), 0);
    const auto alFinal = [&] {
        clickFila(categorias, filasTotales(categorias) - 1);
        categorias->setOffsetContenido({0, categorias->offsetMaximo().y()}, false);
    };
    const auto comprobar = [&](const char* tras) {
        comun::terminarAnimaciones(pantalla.get());
        EXPECT_EQ(filaSeleccionadaPlana(categorias), 0) << tras;
        EXPECT_EQ(comprobarSeleccionEnVista(nombreCategorias()), "") << tras;
    };
    alFinal();
    pulsar("botonBuscar");
    tocar(doAbierto);
    p().seleccionarTipoAcordeDesdeBusqueda(0);
    ASSERT_TRUE(p().modoFiltroBusqueda());
    pulsar("panelFiltroBusqueda");
    comprobar("the search banner");
    alFinal();
    auto mayor = comun::BasePantallaSeccion::instancia().buscar<modelo::Escalas>("Escalas", "en", "Major");
    mayor->obtenerNotasEscala(0, modelo::NotaNatural::listaDeNotas(p().arrayNotas()), 1);
    p().mostrarAcordesCompatiblesConEscala(mayor, 0, true);
    categorias->setOffsetContenido({0, categorias->offsetMaximo().y()}, false);
    pulsar("panelFiltro");
    comprobar("the compatible filter");
    alFinal();
    auto d = ajustes();
    d.idiomaNotas = !*d.idiomaNotas;
    desdeHome(d);
    comprobar("a reload");
}

// A reading taken over while the compatible filter is on: leaving the filter slides the tonic row back
// to C, and the reading's root, A, must still end up in view.
TEST_F(VidaBusquedaAcordes, UnaLecturaTomadaDesdeElFiltroMuestraSuTonica) {
    cargar();
    auto mayor = comun::BasePantallaSeccion::instancia().buscar<modelo::Escalas>("Escalas", "en", "Major");
    mayor->obtenerNotasEscala(9, modelo::NotaNatural::listaDeNotas(p().arrayNotas()), 1);
    p().mostrarAcordesCompatiblesConEscala(mayor, 9, true);
    comun::terminarAnimaciones(pantalla.get());
    ASSERT_EQ(comprobarTonica(9, false), "");
    pulsar("botonBuscar");
    tocar({0, 2, 2, 2, 0, -1, -1});  // open A
    const auto& lista = p().busqueda().arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    int fila = -1;
    for (int i = 0; i < static_cast<int>(lista.size()) && fila < 0; ++i)
        if (lista[static_cast<std::size_t>(i)]->tonica() == 9)
            fila = i;
    ASSERT_GE(fila, 0);
    p().seleccionarTipoAcordeDesdeBusqueda(fila);
    comun::terminarAnimaciones(pantalla.get());
    EXPECT_EQ(p().tonicaSeleccionadaInt(), 9);
    EXPECT_EQ(comprobarTonica(9, false), "");
}

// A compatible filter under which no chord type qualifies on its tonic shows nothing of the chord on
// view before: no chord is chosen and the staff is empty.
TEST_F(VidaBusquedaAcordes, UnFiltroCompatibleSinAcordesNoMuestraOtroAcorde) {
    cargar();
    p().seleccionarNota(10);
    ASSERT_TRUE(p().tipoAcordeSeleccionado());
    bool probada = false;
    for (const auto& o : comun::BasePantallaSeccion::instancia().contexto()->objetosEntidad("Escalas")) {
        auto e = std::dynamic_pointer_cast<modelo::Escalas>(o);
        e->obtenerNotasEscala(0, modelo::NotaNatural::listaDeNotas(p().arrayNotas()), 1);
        p().mostrarAcordesCompatiblesConEscala(e, 0, true);
        if (!p().idsTiposListados().empty())
            continue;
        probada = true;
        EXPECT_EQ(p().tipoAcordeSeleccionado(), nullptr) << e->nombreEscala();
        auto* pentagrama = hijo<vistas::PentagramaView>("pentagramaView");
        EXPECT_EQ(pentagrama->acorde(), nullptr) << e->nombreEscala();
        EXPECT_EQ(p().numeroDeCeldasEnGrid(), 0);
        break;
    }
    EXPECT_TRUE(probada) << "no stored scale leaves the list empty on C";
}

// The compatible filter on B: on a phone the tonic row scrolls to B; the banner names the scale's
// tonic with the signs chosen now.
TEST_F(VidaBusquedaAcordes, ElFiltroCompatibleMuestraSuTonicaYSigueLosSignos) {
    cargar();
    auto mayor = comun::BasePantallaSeccion::instancia().buscar<modelo::Escalas>("Escalas", "en", "Major");
    ASSERT_TRUE(mayor);
    mayor->obtenerNotasEscala(1, modelo::NotaNatural::listaDeNotas(p().arrayNotas()), 1);
    p().mostrarAcordesCompatiblesConEscala(mayor, 1, true);
    comun::terminarAnimaciones(pantalla.get());
    EXPECT_EQ(comprobarTonica(1, false), "");
    // The banner builds its label anew at each update.
    auto texto = [this] { return hijo<vistas::PanelFiltroView>("panelFiltro")->etiquetaTexto()->text(); };
    EXPECT_TRUE(texto().contains(QStringLiteral("C♯"))) << texto().toStdString();
    pulsar("botonSelectorBemolSostenido");
    EXPECT_TRUE(texto().contains(QStringLiteral("D♭"))) << texto().toStdString();
    mayor->obtenerNotasEscala(11, modelo::NotaNatural::listaDeNotas(p().arrayNotas()), 1);
    p().mostrarAcordesCompatiblesConEscala(mayor, 11, true);
    comun::terminarAnimaciones(pantalla.get());
    EXPECT_EQ(comprobarTonica(11, false), "");
}

// A sharp is written ♯ wherever a name is shown, as the lists, the staff and the notes write it: in
// every result row of a search whose readings raise a fifth, a ninth or an eleventh, in the banner
// and on the staff of the reading taken over.
TEST_F(VidaBusquedaAcordes, LosResultadosEscribenElSostenidoComoLasListas) {
    cargar();
    pulsar("botonBuscar");
    tocar({3, 4, 3, 2, 3, -1, -1});  // x32343: C E B♭ D♯ G
    auto* t = tabla(nombreResultados());
    ASSERT_GT(filasTotales(t), 1);
    std::ostringstream f;
    int conSostenido = -1;
    for (int i = 0; i < filasTotales(t); ++i) {
        for (int linea = 1; linea <= 3; ++linea) {
            const QString x = textoFila(t, rutaPlana(t, i), linea);
            if (x.contains(QLatin1Char('#')))
                f << "row " << i << " reads " << x.toStdString() << "; ";
            if (conSostenido < 0 && linea < 3 && x.mid(2).contains(QStringLiteral("\u266F")))
                conSostenido = i;
        }
    }
    EXPECT_EQ(f.str(), "");
    ASSERT_GE(conSostenido, 0) << "no reading raises a degree";
    p().seleccionarTipoAcordeDesdeBusqueda(conSostenido);
    const QString banner = QTextDocumentFragment::fromHtml(
                               hijo<vistas::PanelFiltroView>("panelFiltroBusqueda")->etiquetaTexto()->text())
                               .toPlainText();
    EXPECT_FALSE(banner.contains(QLatin1Char('#'))) << banner.toStdString();
    EXPECT_TRUE(banner.contains(QStringLiteral("\u266F"))) << banner.toStdString();
    for (const auto& c : hijo<vistas::PentagramaView>("pentagramaView")->capas().todas())
        EXPECT_FALSE(c.texto.contains(QLatin1Char('#')))
            << c.rol.toStdString() << " " << c.texto.toStdString();
}

}  // namespace
