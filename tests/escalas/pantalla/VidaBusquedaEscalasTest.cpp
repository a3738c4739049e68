// The scales screen's search and compatible filter through settings changes and reloads: the
// sequences the random walk found, kept as named cases.
#include <QAbstractButton>
#include <QLabel>

#include <set>
#include <sstream>

#include "comun/ClicReal.h"
#include "comun/Cubrimiento.h"
#include "comun/DispositivoOrientado.h"
#include "comun/PaseoPantallaSeccion.h"
#include "escalas/pantalla/SeccionEscalasViewController.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "modelo/NotaNatural.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "secciones/FilasTablaSeccion.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonDibujado.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ModoMastil.h"
#include "vistas/notacion/PentagramaEscalaView.h"

namespace {

using escalas::pantalla::SeccionEscalasViewController;

class VidaBusquedaEscalas : public comun::FixturaPaseo<SeccionEscalasViewController> {
  protected:
    explicit VidaBusquedaEscalas(ui::Dispositivo d = ui::Dispositivo::telefono()) : FixturaPaseo(d) {}
    const char* nombreCerrar() const override { return "botonCerrarBusquedaTiposEscala"; }
    const char* nombreResultados() const override { return "tiposEscalaBusquedaTableView"; }
    const char* nombreCategorias() const override { return "categoriasEscalaTableView"; }

    void tocar(std::initializer_list<int> notas) {
        for (int n : notas)
            vistas::notasBusquedaEscala[static_cast<std::size_t>(n)] = 1;
        p().buscarTiposDeEscalaParaNotasSeleccionadas(&vistas::notasBusquedaEscala);
    }
    void filtrarCon(const char* id, int tonica) {
        auto a = comun::BasePantallaSeccion::instancia().buscar<modelo::Acordes>("Acordes", "id_acorde", id);
        ASSERT_TRUE(a);
        a->obtenerNotasAcorde(tonica, modelo::NotaNatural::listaDeNotas({}), 1);
        p().mostrarEscalasCompatiblesConAcorde(a, tonica, true);
    }
    // The banner builds its label anew at each update.
    QString textoBanner() { return hijo<vistas::PanelFiltroView>("panelFiltro")->etiquetaTexto()->text(); }
};

// A reload with search mode on (the interface language, basic mode, the note names) ends
// search mode: every tonic button takes a tap again, not only those of the notes tapped.
TEST_F(VidaBusquedaEscalas, UnaRecargaEnModoBusquedaDejaTodasLasTonicasActivas) {
    cargar();
    recargarEnModoBusqueda([this] { tocar({2}); });
}

// In basic mode no scale of the list fits C aug: the banner says so, and nothing of the scale shown
// before stays (no scale chosen, no position on the grid or the fretboard, an empty staff), also after
// another tonic is tapped.
TEST_F(VidaBusquedaEscalas, UnFiltroCompatibleSinEscalasLoDiceYNoMuestraOtraEscala) {
    prefs.escribirEntero("configModo", 1);
    cargar();
    ASSERT_TRUE(p().modoBasico());
    ASSERT_TRUE(p().tipoEscalaSeleccionada());
    const auto nada = [&](const char* tras) {
        std::ostringstream f;
        if (!p().idsTiposListados().empty())
            f << p().idsTiposListados().size() << " scales listed; ";
        if (p().tipoEscalaSeleccionada())
            f << "the scale " << p().tipoEscalaSeleccionada()->nombreEscala() << " is still chosen; ";
        if (!p().posiciones().posiciones.empty())
            f << p().posiciones().posiciones.size() << " positions; ";
        if (p().numeroDeCeldasEnGrid() > 1)
            f << "the grid shows " << p().numeroDeCeldasEnGrid() << " cells; ";
        int circulos = 0;
        for (int s = 0; s < guitarra->numeroCuerdas(); ++s)
            for (int t = 0; t <= 24; ++t)
                if (auto* c = mastil()->circuloArpegioOEscala(s, t); c && c->isVisible() && c->opacity() > 0)
                    ++circulos;
        if (circulos > 0)
            f << "the fretboard shows " << circulos << " notes; ";
        auto* pentagrama = hijo<vistas::PentagramaEscalaView>("pentagramaView");
        if (pentagrama->escala())
            f << "the staff shows " << pentagrama->escala()->nombreEscala() << "; ";
        const QString b = textoBanner();
        if (!b.contains(QStringLiteral("No scale of the list fits the chord or arpeggio")))
            f << "the banner reads " << b.toStdString() << "; ";
        if (!b.contains(QStringLiteral("C aug")))
            f << "the banner does not name C aug; ";
        EXPECT_EQ(f.str(), "") << tras;
    };
    filtrarCon("aug", 0);
    comun::terminarAnimaciones(pantalla.get());
    nada("the filter on C aug");
    p().seleccionarNota(2);
    comun::terminarAnimaciones(pantalla.get());
    nada("a tap on D");
    EXPECT_EQ(p().tonicaSeleccionadaInt(), 2);
    girar();
    nada("a turn");
    // Leaving the filter brings the first scale back.
    pulsar("panelFiltro");
    EXPECT_TRUE(p().tipoEscalaSeleccionada());
    EXPECT_FALSE(p().posiciones().posiciones.empty());
}

// A scale taken over from the search selects its category, whose row is brought into view wherever the
// categories were scrolled.
TEST_F(VidaBusquedaEscalas, UnaEscalaTomadaMuestraSuCategoria) {
    cargar();
    auto* categorias = tabla(nombreCategorias());
    std::set<std::int64_t> vistas;
    for (const auto& o : comun::BasePantallaSeccion::instancia().contexto()->objetosEntidad("Escalas")) {
        auto e = std::dynamic_pointer_cast<modelo::Escalas>(o);
        const auto categoria = e ? e->entero("categoria").value_or(0) : 0;
        if (!e || !vistas.insert(categoria).second)
            continue;
        for (double y : {0.0, categorias->offsetMaximo().y()}) {
            categorias->setOffsetContenido({0, y}, false);
            p().seleccionarTipoEscalaConTonica(e, 4);
            EXPECT_EQ(comprobarSeleccionEnVista(nombreCategorias()), "") << "category " << categoria;
        }
    }
    EXPECT_GT(vistas.size(), 4u);
}

TEST_F(VidaBusquedaEscalas, CadaAjusteRecibidoAntesDeCargarSeAplicaAlCargar) {
    auto d = ajustes();
    d.afinacion = afinacion("drop_d");
    d.trasteCapo = 4;
    d.modoZurdo = true;
    d.modo = true;
    d.modoAvanzado = true;
    guitarra->afinar(d.afinacion);
    guitarra->setCapoEnTraste(4);
    guitarra->setModoZurdo(true);
    p().ActualizarConfiguracionDesdeOtroControlador(d);
    cargar();
    EXPECT_TRUE(mastil()->modoZurdo());
    EXPECT_EQ(p().capoEnTraste(), 4);
    EXPECT_TRUE(p().modoBasico());
    EXPECT_TRUE(p().modoAvanzado());
}

// With the search closed, another capo forgets it: no old rows under the prompt when it opens again.
TEST_F(VidaBusquedaEscalas, OtraCejillaConLaBusquedaCerradaNoDejaFilasViejas) {
    cargar();
    pulsar("botonBuscar");
    tocar({0, 4, 7});
    ASSERT_GT(tabla(nombreResultados())->numeroFilas(0), 0);
    pulsar("botonCerrarBusquedaTiposEscala");
    auto d = ajustes();
    d.trasteCapo = 3;
    desdeHome(d);
    pulsar("botonBuscar");
    EXPECT_EQ(tabla(nombreResultados())->numeroFilas(0), 0);
    EXPECT_EQ(vistas::notasBusquedaEscala, (std::array<int, 12>{}));
    EXPECT_TRUE(visible(hijo("labelSeleccionaNotasEnDiapason")));
    EXPECT_FALSE(visible(hijo("botonLimpiarDiapason")));
}

// A reload keeps a compatible filter that was on, and then its banner shows.
TEST_F(VidaBusquedaEscalas, TrasUnaRecargaElFiltroCompatibleSigueConSuBanner) {
    cargar();
    filtrarCon("mayor", 9);
    ASSERT_TRUE(visible(hijo("panelFiltro")));
    auto d = ajustes();
    d.idiomaNotas = !*d.idiomaNotas;
    desdeHome(d);
    EXPECT_EQ(p().modoFiltroCompatibles(), visible(hijo("panelFiltro")));
    EXPECT_TRUE(p().modoFiltroCompatibles());
    EXPECT_EQ(p().tonicaSeleccionadaInt(), 9);
}

// The banner names the chord with the signs chosen now.
TEST_F(VidaBusquedaEscalas, ElBannerCompatibleSigueLosSignos) {
    cargar();
    filtrarCon("mayor", 1);
    EXPECT_TRUE(textoBanner().contains(QStringLiteral("C♯"))) << textoBanner().toStdString();
    pulsar("botonSelectorBemolSostenido");
    EXPECT_TRUE(textoBanner().contains(QStringLiteral("D♭"))) << textoBanner().toStdString();
}

// The search overlay, opened over a filter's banner, lies over it on every device: the banner
// takes no tap meant for the overlay's title, buttons or first rows.
class SuperposicionSobreBanners : public VidaBusquedaEscalas,
                                  public ::testing::WithParamInterface<std::pair<bool, bool>> {
  protected:
    SuperposicionSobreBanners()
        : VidaBusquedaEscalas(comun::dispositivoOrientado(GetParam().first, GetParam().second)) {}
    std::string bannerTomaToques(const char* banner) {
        return comun::alcanzaDebajo(
            hijo(banner), {hijo("panelAtrasTablaBusqueda"), tabla(nombreResultados()), hijo("labelBusqueda"),
                           hijo(nombreCerrar()), hijo("botonLimpiarDiapason")});
    }
};

TEST_P(SuperposicionSobreBanners, ElFiltroCompatibleQuedaDebajo) {
    cargar();
    filtrarCon("mayor", 2);
    ASSERT_TRUE(visible(hijo("panelFiltro")));
    pulsar("botonBuscar");
    tocar({2, 6, 9});
    ASSERT_TRUE(visible(hijo("botonLimpiarDiapason")));
    EXPECT_EQ(bannerTomaToques("panelFiltro"), "");
    // The finger on Close closes the search and leaves the filter as it was.
    EXPECT_EQ(comun::clicEnCentro(hijo(nombreCerrar())), hijo(nombreCerrar()));
    EXPECT_FALSE(p().estadoConmutadorModoBusqueda());
    EXPECT_TRUE(p().modoFiltroCompatibles());
    EXPECT_EQ(p().tonicaSeleccionadaInt(), 2);
}

// The banner of a scale taken over shows in basic mode.
TEST_P(SuperposicionSobreBanners, ElBannerDeUnaEscalaTomadaQuedaDebajo) {
    prefs.escribirEntero("configModo", 1);
    cargar();
    pulsar("botonBuscar");
    tocar({2, 6, 9});
    auto* resultados = tabla(nombreResultados());
    ASSERT_GT(resultados->numeroFilas(0), 0);
    resultados->desplazarAFila({0, 0}, ui::PosicionDesplazamiento::Ninguna, false);
    QTest::mouseClick(secciones::flechaDeCelda(resultados->celdaEnRuta({0, 0})), Qt::LeftButton);
    ASSERT_TRUE(visible(hijo("panelFiltroBusqueda")));
    pulsar("botonBuscar");
    EXPECT_EQ(bannerTomaToques("panelFiltroBusqueda"), "");
    // Also after a turn lays the screen out again.
    girar();
    EXPECT_EQ(bannerTomaToques("panelFiltroBusqueda"), "");
}

INSTANTIATE_TEST_SUITE_P(Dispositivos, SuperposicionSobreBanners,
                         ::testing::Values(std::pair{false, false}, std::pair{false, true},
                                           std::pair{true, false}, std::pair{true, true}),
                         [](const auto& i) {
                             return std::string(i.param.first ? "Tableta" : "Telefono") +
                                    (i.param.second ? "Horizontal" : "Vertical");
                         });

}  // namespace

namespace {

// The tonic row follows the search's own tonic while the search is on; when it closes, the tonic of
// the scale on view comes back into view.
TEST_F(VidaBusquedaEscalas, AlCerrarLaBusquedaLaTonicaVuelveALaVista) {
    cargar();
    pulsar("botonBuscar");
    tocar({11, 3, 6});
    auto* scroll = hijo<ui::ScrollView>("selectorNotasScroll");
    scroll->mostrarRectangulo(QRectF(hijo("botonNota11")->geometry()), false);
    pulsar("botonNota11");
    pulsar(nombreCerrar());
    comun::terminarAnimaciones(pantalla.get());
    EXPECT_EQ(comprobarTonica(p().tonicaSeleccionadaInt(), false), "");
}

}  // namespace

namespace {

// Advanced mode turned either way keeps the scale on view: its tonic, its signs, the scale and its
// row, the position chosen.
TEST_F(VidaBusquedaEscalas, ElModoAvanzadoNoCambiaLaEscalaEnVista) {
    cargar();
    pulsar("botonNota2");
    auto* tipos = tabla("tiposTableView");
    clickFila(tipos, 5);
    pulsar("botonSelectorBemolSostenido");
    ASSERT_FALSE(p().sostenidos());
    p().celdaDeGridPulsadaEnIndice(2);
    const auto nombre = p().tipoEscalaSeleccionada()->nombreEscala();
    for (bool avanzado : {true, false}) {
        auto d = ajustes();
        d.modoAvanzado = avanzado;
        desdeHome(d);
        EXPECT_EQ(p().modoAvanzado(), avanzado);
        EXPECT_EQ(p().tonicaSeleccionadaInt(), 2);
        EXPECT_FALSE(p().sostenidos());
        ASSERT_TRUE(p().tipoEscalaSeleccionada());
        EXPECT_EQ(p().tipoEscalaSeleccionada()->nombreEscala(), nombre);
        EXPECT_EQ(filaSeleccionadaPlana(tipos), 5);
        EXPECT_EQ(p().indicePosicionEscalaSeleccionadaEnGrid(), 2);
        EXPECT_EQ(comprobarTonica(2, false), "");
    }
}

}  // namespace

namespace {

// Each position of a scale, once chosen, lies wholly on the neck's view when the view is wide enough
// for it, whichever position was on view before. On a phone with the capo on fret 1, Locrian ♮2 on E
// by three notes a string has a position from fret 1 to fret 7 that fits yet ended half off the edge.
TEST_F(VidaBusquedaEscalas, CadaPosicionQueCabeSeVeEntera) {
    cargar();
    auto d = ajustes();
    d.trasteCapo = 1;
    desdeHome(d);
    QTest::mouseClick(hijo<QAbstractButton>("segmentoTresNotas"), Qt::LeftButton);
    pulsar("botonNota4");
    auto* categorias = tabla(nombreCategorias());
    clickFila(categorias, filaCon(categorias, QStringLiteral("Melodic minor modes")));
    auto* tipos = tabla("tiposTableView");
    const int fila = filaCon(tipos, QStringLiteral("Locrian ♮2"));
    ASSERT_GE(fila, 0);
    clickFila(tipos, fila);
    const auto& lista = p().posiciones().posiciones;
    ASSERT_GT(lista.size(), 3u);
    const int n = static_cast<int>(lista.size());
    const double margen = mastil()->radius() + 5;
    int caben = 0;
    for (int k : {1, n, 2, n - 1, 1, 3, 2, 4}) {
        p().celdaDeGridPulsadaEnIndice(k);
        comun::terminarAnimaciones(pantalla.get());
        int lo = 99, hi = -1;
        for (int c = 0; c < guitarra->numeroCuerdas(); ++c)
            for (int t = 0; t <= 24; ++t)
                if (lista[static_cast<std::size_t>(k - 1)].nota(c, t) >= 0) {
                    lo = std::min(lo, t);
                    hi = std::max(hi, t);
                }
        const double izquierda = mastil()->obtenerCoordenadaCentroTraste(lo) - margen;
        const double derecha = mastil()->obtenerCoordenadaCentroTraste(hi) + margen;
        const QRectF b = mastil()->bounds();
        if (derecha - izquierda > b.width())
            continue;
        ++caben;
        EXPECT_TRUE(izquierda >= b.left() - 0.5 && derecha <= b.right() + 0.5)
            << "position " << k << ", frets " << lo << ".." << hi << " at " << izquierda << ".." << derecha
            << ", view " << b.left() << ".." << b.right();
    }
    EXPECT_GT(caben, 0);
}

}  // namespace

namespace {

// Where the neck's view must lie for a position: whole when it fits (its open strings too when they
// fit with it); else its fretted notes whole; else, where only their circles fit, every circle whole;
// else, wider still, from its lowest fretted note on, at the view's left edge. `ancha` tells the last
// case. "" when it lies so.
std::string fueraDeVista(const vistas::MastilDudavuraView& m, const guitarra::PatronCuerdasTrastes& pos,
                         int cuerdas, bool* ancha = nullptr) {
    int lo = 99, pisado = 99, hi = -1;
    for (int c = 0; c < cuerdas; ++c)
        for (int t = 0; t <= 24; ++t)
            if (pos.nota(c, t) >= 0) {
                lo = std::min(lo, t);
                if (t > 0)
                    pisado = std::min(pisado, t);
                hi = std::max(hi, t);
            }
    if (hi < 1)
        return {};
    const auto x = [&](int t) { return m.obtenerCoordenadaCentroTraste(t); };
    const double r = m.radius(), margen = r + 5;
    const QRectF b(m.origenFinal(), m.tamanoBounds());
    std::ostringstream f;
    f << "frets " << lo << "(" << pisado << ").." << hi << " at " << x(lo) << "(" << x(pisado) << ").."
      << x(hi) << ", view " << b.left() << ".." << b.right();
    const auto dentro = [&](double izquierda, double derecha) {
        return izquierda >= b.left() - 0.5 && derecha <= b.right() + 0.5;
    };
    if (x(hi) - x(lo) + 2 * margen <= b.width())
        return dentro(x(lo) - margen, x(hi) + margen) ? "" : f.str() + ": not whole";
    if (x(hi) - x(pisado) + 2 * margen <= b.width())
        return dentro(x(pisado) - margen, x(hi) + margen) ? "" : f.str() + ": fretted notes not whole";
    if (x(hi) - x(pisado) + 2 * r <= b.width())
        return dentro(x(pisado) - r, x(hi) + r) ? "" : f.str() + ": a fretted circle cut";
    if (ancha)
        *ancha = true;
    const bool alFinal = b.left() >= m.limiteOrigen().x() - 0.5;
    if (dentro(x(pisado) - r, x(pisado) + r) && (b.left() >= x(pisado) - margen - 0.5 || alFinal))
        return {};
    return f.str() + ": does not start at the lowest fretted note";
}

// A position wider than the neck's view shows from its lowest fretted note on, instead of where the
// neck lay. On a phone tuned C G D G C D, C major by three notes a string has a first position with
// the open low string, frets 2 and 4 on it and frets 9 to 15 on the others: after the tuning came
// from home while the screen was hidden, the view stayed at the nut, every note above fret 4 past
// its edge. Every position of the scale then keeps the rule, tapped from either end of the neck.
TEST_F(VidaBusquedaEscalas, UnaPosicionMasAnchaQueLaVistaEmpiezaEnSusNotasPisadas) {
    cargar();
    QTest::mouseClick(hijo<QAbstractButton>("segmentoTresNotas"), Qt::LeftButton);
    pulsar("botonNota0");
    ASSERT_EQ(p().tipoEscalaSeleccionada()->nombreEscala(), "Major");
    p().viewWillDisappear(false);
    pantalla->hide();
    p().viewDidDisappear(false);
    auto d = ajustes();
    d.afinacion = afinacion("cgdgcd");
    desdeHome(d);
    comun::terminarAnimaciones(pantalla.get());
    const int cuerdas = guitarra->numeroCuerdas();
    const auto elegida = p().posicionPatronSeleccionada();
    ASSERT_TRUE(elegida);
    bool ancha = false;
    EXPECT_EQ(fueraDeVista(*mastil(), *elegida, cuerdas, &ancha), "") << "hidden";
    EXPECT_TRUE(ancha) << "the first position fits the view";
    pantalla->show();
    p().viewWillAppear(false);
    p().viewDidAppear(false);
    comun::terminarAnimaciones(pantalla.get());
    EXPECT_EQ(fueraDeVista(*mastil(), *elegida, cuerdas), "") << "shown again";

    const auto lista = p().posiciones().posiciones;
    for (bool alFinal : {false, true})
        for (int k = 1; k <= static_cast<int>(lista.size()); ++k) {
            // From the whole scale: a tap on the position on view would show the whole scale.
            p().celdaDeGridPulsadaEnIndice(0);
            mastil()->setContentOffset({alFinal ? mastil()->limiteOrigen().x() : 0.0, 0}, false);
            p().celdaDeGridPulsadaEnIndice(k);
            comun::terminarAnimaciones(pantalla.get());
            const auto& pos = lista[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(fueraDeVista(*mastil(), pos, cuerdas), "")
                << "position " << k << " from " << (alFinal ? "the end" : "the nut");
        }
}

}  // namespace

namespace {

// With no scale on view there is nothing to find chords for: "Compatible chords" looks dimmed and
// takes no tap, and it is itself again once a scale shows.
TEST_F(VidaBusquedaEscalas, SinEscalaAcordesCompatiblesSeVeApagadoYNoSeToca) {
    comun::SeccionFalsa acordes(secciones::IndiceSeccion::Acordes, navegador.registro);
    navegador.acordes = &acordes;
    navegador.otras[secciones::IndiceSeccion::Acordes] = &acordes;
    prefs.escribirEntero("configModo", 1);
    cargar();
    auto* boton = hijo<vistas::BotonDibujado>("botonSeccionAcordesCompatibles");
    const double normal = boton->opacidad();
    ASSERT_TRUE(boton->isEnabled());
    filtrarCon("aug", 0);
    ASSERT_FALSE(p().tipoEscalaSeleccionada());
    EXPECT_FALSE(boton->isEnabled());
    EXPECT_LT(boton->opacidad(), normal / 2);
    navegador.registro.clear();
    comun::clicEnCentro(boton);
    EXPECT_TRUE(navegador.registro.isEmpty()) << navegador.registro.join(", ").toStdString();
    pulsar("panelFiltro");
    ASSERT_TRUE(p().tipoEscalaSeleccionada());
    EXPECT_TRUE(boton->isEnabled());
    EXPECT_DOUBLE_EQ(boton->opacidad(), normal);
    comun::clicEnCentro(boton);
    EXPECT_TRUE(navegador.registro.contains(QStringLiteral("tab 1")))
        << navegador.registro.join(", ").toStdString();
}

}  // namespace

namespace {

// In Japanese the tonic names run longer (ファ♯, ソ♯): each stays on one line inside its button and
// inside the tonic row, with flats as with sharps.
TEST_F(VidaBusquedaEscalas, LosNombresDeLasTonicasCabenEnSuFila) {
    idioma_ = "ja";
    idiomaNotas_ = 0;
    idiomas::BundleLocalization::sharedInstance().setLanguage(QStringLiteral("ja"));
    cargar();
    for (int vez = 0; vez < 2; ++vez) {
        for (int n = 0; n < 12; ++n) {
            auto* b = hijo<vistas::BotonCircularView>(QStringLiteral("botonNota%1").arg(n));
            const QRectF marco = b->rotulo().marcoTexto();
            const QRectF enFila = marco.translated(b->pos());
            const std::string nombre = std::to_string(n) + " " + b->texto().toStdString();
            EXPECT_TRUE(QRectF(b->rect()).contains(marco)) << nombre;
            EXPECT_TRUE(QRectF(b->parentWidget()->rect()).contains(enFila)) << nombre;
            // One line of the name, not two.
            EXPECT_LT(marco.height(), 0.75 * b->height()) << nombre;
        }
        pulsar("botonSelectorBemolSostenido");
    }
}

}  // namespace
