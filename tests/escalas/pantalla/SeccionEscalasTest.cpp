#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "PruebaPantallaEscalas.h"
#include "escalas/GeneradorPosicionesEscala.h"
#include "escalas/pantalla/CampoTextoBusqueda.h"
#include "modelo/Acordes.h"
#include "modelo/NotaNatural.h"
#include "modelo/Notas.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/preferencias/ClavesPreferencias.h"
#include "plataforma/ui/GridView.h"
#include "secciones/AplicadorMarcos.h"
#include "secciones/FilasTablaSeccion.h"
#include "secciones/VistaAyuda.h"
#include "vistas/botones/BotonCircularView.h"
#include "vistas/botones/BotonConPanDelegate.h"
#include "vistas/botones/BotonConfiguracionView.h"
#include "vistas/celdas/PanelFiltroView.h"
#include "vistas/fondos/FondoView.h"
#include "vistas/mastil/ElementoCirculo.h"
#include "vistas/mastil/ElementoTexto.h"
#include "vistas/mastil/MastilDudavuraView.h"
#include "vistas/notacion/PentagramaEscalaView.h"
#include "vistas/notacion/TabEscalaView.h"

namespace {

using escalas::ModoPatron;
using prueba::FixturaEscalas;

const QString kModo = QString::fromLatin1(preferencias::claves::configModoNotasPorCuerda);

class SeccionEscalas : public FixturaEscalas {
  protected:
    void elegir(int tonica, const QString& categoria, const QString& escala) {
        QTest::mouseClick(hijo<QAbstractButton>(QStringLiteral("botonNota%1").arg(tonica)), Qt::LeftButton);
        auto* categorias = hijo<ui::TablaView>("categoriasEscalaTableView");
        clickFila(categorias, filaCon(categorias, categoria));
        auto* tipos = hijo<ui::TablaView>("tiposTableView");
        const int fila = filaCon(tipos, escala);
        ASSERT_GE(fila, 0) << escala.toStdString();
        clickFila(tipos, fila);
    }
    std::vector<int> trastesMasBajos() const {
        std::vector<int> v;
        for (const auto& p : pantalla->posiciones().posiciones) {
            int menor = 99;
            for (int s = 0; s < 7; ++s)
                for (int f = 0; f < 26; ++f)
                    if (p.nota(s, f) != -1)
                        menor = std::min(menor, f);
            v.push_back(menor);
        }
        return v;
    }
    std::shared_ptr<modelo::Acordes> acorde(const std::string& id) const {
        return prueba::BaseEscalasPantalla::instancia().buscar<modelo::Acordes>("Acordes", "id_acorde", id);
    }
    std::shared_ptr<modelo::Notas> nota(int n) const {
        for (const auto& o : prueba::BaseEscalasPantalla::instancia().contexto()->objetosEntidad("Notas"))
            if (auto x = std::dynamic_pointer_cast<modelo::Notas>(o); x && x->identificador() == n)
                return x;
        return nullptr;
    }
    std::vector<std::string> nombresListados() const {
        std::vector<std::string> v;
        auto* t = hijo<ui::TablaView>("tiposTableView");
        for (int i = 0; i < filasTotales(t); ++i)
            v.push_back(textoFila(t, rutaPlana(t, i)).toStdString());
        return v;
    }
    static bool contiene(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(SeccionEscalas, LaPrimeraCargaMuestraDoMayorConSuPosicionDeTonica) {
    cargar();
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 0);
    ASSERT_TRUE(pantalla->tipoEscalaSeleccionada());
    EXPECT_EQ(pantalla->tipoEscalaSeleccionada()->nombreEscalaEnIdioma("en"), "Major");
    EXPECT_EQ(pantalla->categoriaSeleccionadaId(), 1);
    // No stored mode on the standard tuning: CAGED, the five shapes up the neck.
    EXPECT_EQ(pantalla->modoNotasPorCuerda(), ModoPatron::CAGED);
    EXPECT_EQ(pantalla->posiciones().posiciones.size(), 13u);
    EXPECT_TRUE(pantalla->textoDebug().contains("(13/13 posiciones)"))
        << pantalla->textoDebug().toStdString();
    const int esperado = escalas::itemTonicaPreseleccionada(pantalla->posiciones().posiciones, 0);
    ASSERT_GE(esperado, 1);
    EXPECT_EQ(pantalla->indicePosicionEscalaSeleccionadaEnGrid(), esperado);
    EXPECT_TRUE(hijo<QAbstractButton>("botonMastilPlay")->isVisible());
    EXPECT_EQ(pantalla->numeroDeCeldasEnGrid(), 14);
    EXPECT_EQ(hijo<vistas::PentagramaEscalaView>("pentagramaView")->escala(),
              pantalla->tipoEscalaSeleccionada());
    // The layout is applied as computed.
    EXPECT_EQ(hijo<QWidget>("gridPosiscionesView")->geometry(),
              secciones::redondearMarco(pantalla->disposicion().grid));
}

// A drag that starts on the background, the search backdrop or the buttons beside the neck
// reaches the neck.
TEST_F(SeccionEscalas, ElFondoYLosBotonesPasanSusArrastresAlMastil) {
    cargar();
    auto* mastil = hijo<vistas::MastilDudavuraView>("mastilDudavura");
    for (const char* nombre : {"fondo", "panelAtrasTablaBusqueda"}) {
        auto* f = hijo<vistas::FondoView>(nombre);
        ASSERT_TRUE(f) << nombre;
        EXPECT_EQ(f->panDelegate(), mastil) << nombre;
        EXPECT_EQ(f->modoPanDelegate(), 0) << nombre;
    }
    for (const char* nombre : {"botonConfiguracion", "botonSeccionAcordes", "botonSeccionArpegios",
                               "botonSeccionEscalas", "botonSeccionAcordesCompatibles"}) {
        auto* b = hijo<vistas::BotonConPanDelegate>(nombre);
        ASSERT_TRUE(b) << nombre;
        EXPECT_EQ(b->panDelegate(), mastil) << nombre;
    }
}

TEST_F(SeccionEscalas, TonicaCategoriaEscalaYModoDesdeLaInterfaz) {
    cargar();
    elegir(9, "Main", "Minor pentatonic");
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 9);
    QTest::mouseClick(hijo<QPushButton>("segmentoAdaptativo"), Qt::LeftButton);
    EXPECT_EQ(pantalla->modoNotasPorCuerda(), ModoPatron::Adaptativo);
    EXPECT_EQ(prefs.enteroParaClave(kModo), 3);
    EXPECT_EQ(trastesMasBajos(), (std::vector<int>{0, 2, 5, 7, 9, 12, 14, 17, 19}));
    QTest::mouseClick(hijo<QPushButton>("segmentoTresNotas"), Qt::LeftButton);
    EXPECT_EQ(prefs.enteroParaClave(kModo), 2);
    EXPECT_EQ(pantalla->posiciones().posiciones.size(), 4u);

    // Sharps to flats respells without generating again: the list and the selection stay.
    const auto antes = pantalla->posiciones().posiciones;
    const int indice = pantalla->indicePosicionEscalaSeleccionadaEnGrid();
    QTest::mouseClick(hijo<QAbstractButton>("botonSelectorBemolSostenido"), Qt::LeftButton);
    EXPECT_FALSE(pantalla->sostenidos());
    EXPECT_EQ(pantalla->posiciones().posiciones, antes);
    EXPECT_EQ(pantalla->indicePosicionEscalaSeleccionadaEnGrid(), indice);
    EXPECT_EQ(hijo<vistas::BotonCircularView>("botonNota10")->texto().toStdString(), "B♭");

    // Tapping the tonic already selected runs the request again.
    pantalla->seleccionarPosicionEscalaEnGrid(0);
    QTest::mouseClick(hijo<QAbstractButton>("botonNota9"), Qt::LeftButton);
    EXPECT_EQ(pantalla->indicePosicionEscalaSeleccionadaEnGrid(),
              escalas::itemTonicaPreseleccionada(pantalla->posiciones().posiciones, 9));
}

TEST_F(SeccionEscalas, UnaPosicionSeOyeCuerdaACuerdaYVolverATocarlaMuestraLaEscala) {
    cargar();
    pantalla->celdaDeGridPulsadaEnIndice(3);
    ASSERT_EQ(pantalla->indicePosicionEscalaSeleccionadaEnGrid(), 3);
    EXPECT_TRUE(hijo<QAbstractButton>("botonMastilPlay")->isVisible());
    const auto& p = pantalla->posiciones().posiciones[2];
    std::vector<int> esperados;
    for (int s = 6; s >= 0; --s)
        for (int f = 0; f < 26; ++f)
            if (p.nota(s, f) != -1)
                esperados.push_back(comun::codigo(guitarra->obtenerNotaEnTraste(f, s),
                                                  guitarra->obtenerOctavaEnTraste(f, s)));
    ejecutar(0.1);
    const std::size_t desde = salida->salida().size();
    QTest::mouseClick(hijo<QAbstractButton>("botonMastilPlay"), Qt::LeftButton);
    ejecutar(0.3 * static_cast<double>(esperados.size()) + 0.5);
    const auto oidas = notasOidas(desde);
    ASSERT_EQ(oidas.size(), esperados.size());
    for (std::size_t i = 0; i < oidas.size(); ++i) {
        EXPECT_EQ(oidas[i].codigo, esperados[i]) << i;
        if (i > 0) {
            EXPECT_NEAR(oidas[i].inicio - oidas[i - 1].inicio, 0.3 * comun::kTasa, 2 * comun::kBloque) << i;
        }
    }

    // The same box again: the whole scale, no play button, and play sounds nothing.
    pantalla->celdaDeGridPulsadaEnIndice(3);
    EXPECT_EQ(pantalla->indicePosicionEscalaSeleccionadaEnGrid(), -1);
    EXPECT_FALSE(hijo<QAbstractButton>("botonMastilPlay")->isVisible());
    const std::size_t despues = salida->salida().size();
    pantalla->tocarPatron();
    ejecutar(1.0);
    EXPECT_TRUE(notasOidas(despues).empty());
    // An index from outside the list is ignored.
    pantalla->seleccionarPosicionEscalaEnGrid(99);
    EXPECT_EQ(pantalla->indicePosicionEscalaSeleccionadaEnGrid(), -1);
}

// The play button with no sound output: nothing is heard, and the screen says why until an output
// appears.
TEST_F(SeccionEscalas, SinSalidaDeSonidoElBotonTocarNoSuenaYLaPantallaLoDice) {
    salida->fijarSinSalida(true);
    cargar();
    auto* aviso = hijo<QLabel>("avisoSinSonido");
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisibleTo(pantalla.get()));
    pantalla->celdaDeGridPulsadaEnIndice(3);
    const std::size_t desde = salida->salida().size();
    QTest::mouseClick(hijo<QAbstractButton>("botonMastilPlay"), Qt::LeftButton);
    ejecutar(1.0);
    EXPECT_TRUE(notasOidas(desde).empty());
    EXPECT_TRUE(aviso->isVisibleTo(pantalla.get()));
    salida->fijarSinSalida(false);
    EXPECT_FALSE(aviso->isVisibleTo(pantalla.get()));
    QTest::mouseClick(hijo<QAbstractButton>("botonMastilPlay"), Qt::LeftButton);
    ejecutar(1.0);
    EXPECT_FALSE(notasOidas(desde).empty());
}

TEST_F(SeccionEscalas, CAGEDSoloEnAfinacionesQueLoOfrecen) {
    struct Caso {
        const char* afinacion;
        int guardado;
        ModoPatron modo;
    };
    for (const Caso& c :
         {Caso{"standard", 1, ModoPatron::CAGED}, Caso{"standard", 7, ModoPatron::CAGED},
          Caso{"drop_d", 1, ModoPatron::Adaptativo}, Caso{"drop_d", 7, ModoPatron::Adaptativo},
          Caso{"drop_d", 2, ModoPatron::TresNotasPorCuerda}}) {
        prefs.escribirEntero(kModo, c.guardado);
        guitarra->afinar(afinacion(c.afinacion));
        pantalla->viewDidLoad();
        EXPECT_EQ(pantalla->modoNotasPorCuerda(), c.modo) << c.afinacion << " " << c.guardado;
        EXPECT_EQ(hijo<QPushButton>("segmentoCAGED")->isEnabled(), std::string(c.afinacion) == "standard");
        // The mode a tuning forces is used, not saved.
        EXPECT_EQ(prefs.enteroParaClave(kModo), c.guardado);
    }
}

TEST_F(SeccionEscalas, SinPosicionesElMastilMuestraLaEscalaNuevaYNoLaAnterior) {
    cargar();
    QTest::mouseClick(hijo<QPushButton>("segmentoTresNotas"), Qt::LeftButton);
    ASSERT_FALSE(pantalla->posiciones().posiciones.empty());
    // Capo at 22, as the screen that forwards it has set it on the instrument: no string has room
    // for three notes.
    guitarra->setCapoEnTraste(22);
    secciones::DiccionarioConfiguracion d;
    d.trasteCapo = 22;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
    ASSERT_TRUE(pantalla->posiciones().posiciones.empty());
    EXPECT_TRUE(hijo<QLabel>("labelSinResultados")->isVisible());
    EXPECT_FALSE(hijo<QAbstractButton>("botonMastilPlay")->isVisible());
    EXPECT_EQ(pantalla->indicePosicionEscalaSeleccionadaEnGrid(), -1);
    EXPECT_EQ(pantalla->numeroDeCeldasEnGrid(), 1);
    // The fretboard shows C major's notes above the capo (D at the first string's fret 22), and
    // nothing where the scale has no note (D sharp at 23).
    auto* mastil = hijo<vistas::MastilDudavuraView>("mastilDudavura");
    ASSERT_NE(mastil->circuloArpegioOEscala(0, 22), nullptr);
    EXPECT_GT(mastil->circuloArpegioOEscala(0, 22)->opacity(), 0);
    EXPECT_EQ(mastil->circuloArpegioOEscala(0, 23)->opacity(), 0);
    // Settings from another screen are never written here.
    EXPECT_FALSE(prefs.contiene(QStringLiteral("configCapo")));
}

TEST_F(SeccionEscalas, BusquedaDesdeNotasYTomarUnResultado) {
    cargar();
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    ASSERT_TRUE(pantalla->estadoConmutadorModoBusqueda());
    // Nothing tapped yet: every tonic button dimmed and none marked.
    for (int n = 0; n < 12; ++n) {
        EXPECT_FALSE(hijo<QAbstractButton>(QStringLiteral("botonNota%1").arg(n))->isEnabled()) << n;
        EXPECT_FALSE(
            hijo<QAbstractButton>(QStringLiteral("botonNota%1").arg(n))->property("seleccionado").toBool())
            << n;
    }
    std::array<int, 12> tocadas{};
    tocadas[0] = tocadas[4] = tocadas[7] = 1;
    pantalla->buscarTiposDeEscalaParaNotasSeleccionadas(&tocadas);
    EXPECT_EQ(pantalla->tonicaSeleccionadaModoBusquedaInt(), 0);
    ASSERT_FALSE(pantalla->resultadoBusqueda().resultados.empty());
    EXPECT_EQ(hijo<QLabel>("labelBusqueda")->text(), QStringLiteral("Scale search results"));
    // Rows follow the sorted results: the first row names the first result, partial match noted.
    const auto& primero = pantalla->resultadoBusqueda().resultados.front();
    const QString fila0 = pantalla->textoFilaBusqueda(0);
    EXPECT_TRUE(fila0.startsWith("C ")) << fila0.toStdString();
    EXPECT_TRUE(fila0.contains(QStringLiteral("partial match 3/%1 notes").arg(primero.numeroNotas)))
        << fila0.toStdString();
    auto* resultados = hijo<ui::TablaView>("tiposEscalaBusquedaTableView");
    EXPECT_EQ(resultados->numeroFilas(0), static_cast<int>(pantalla->resultadoBusqueda().resultados.size()));
    // The row shows the result's title and, on a phone, the partial match on a line of its own.
    EXPECT_EQ(textoFila(resultados, {0, 0}), fila0.section(QLatin1Char('\n'), 0, 0));
    EXPECT_EQ(textoFila(resultados, {0, 0}, 3), fila0.section(QLatin1Char('\n'), 2, 2));

    // E as the search tonic: C E G over E, so E Phrygian qualifies and E Ionian does not.
    QTest::mouseClick(hijo<QAbstractButton>("botonNota4"), Qt::LeftButton);
    EXPECT_EQ(pantalla->tonicaSeleccionadaModoBusquedaInt(), 4);
    bool frigio = false, jonico = false;
    for (int i = 0; i < static_cast<int>(pantalla->resultadoBusqueda().resultados.size()); ++i) {
        const auto n = pantalla->tipoEscalaResultado(i)->nombreEscalaEnIdioma("en");
        frigio |= n == "Phrygian";
        jonico |= n == "Ionian";
    }
    EXPECT_TRUE(frigio);
    EXPECT_FALSE(jonico);

    // The arrow of a row: that scale on E becomes the request, search ends, its filter shows.
    const auto escogida = pantalla->tipoEscalaResultado(1);
    resultados->desplazarAFila({0, 1}, ui::PosicionDesplazamiento::Ninguna, false);
    auto* flecha = secciones::flechaDeCelda(resultados->celdaEnRuta({0, 1}));
    ASSERT_NE(flecha, nullptr);
    QTest::mouseClick(flecha, Qt::LeftButton);
    EXPECT_FALSE(pantalla->estadoConmutadorModoBusqueda());
    // The screen's own copy of that scale, not the stored row the results spell.
    ASSERT_NE(pantalla->tipoEscalaSeleccionada(), nullptr);
    EXPECT_NE(pantalla->tipoEscalaSeleccionada(), escogida);
    EXPECT_EQ(pantalla->tipoEscalaSeleccionada()->entero("identificador"), escogida->entero("identificador"));
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 4);
    EXPECT_TRUE(pantalla->modoFiltroBusqueda());
    for (int n = 0; n < 12; ++n)
        EXPECT_TRUE(hijo<QAbstractButton>(QStringLiteral("botonNota%1").arg(n))->isEnabled());

    // Back in search the taps survive; untapping everything clears the tonic and the fretboard.
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    EXPECT_FALSE(pantalla->resultadoBusqueda().resultados.empty());
    std::array<int, 12> ninguna{};
    pantalla->buscarTiposDeEscalaParaNotasSeleccionadas(&ninguna);
    EXPECT_EQ(pantalla->tonicaSeleccionadaModoBusquedaInt(), -1);
    EXPECT_TRUE(pantalla->resultadoBusqueda().resultados.empty());
    EXPECT_TRUE(hijo<QLabel>("labelSeleccionaNotasEnDiapason")->isVisible());
}

TEST_F(SeccionEscalas, BusquedaPorNombreSinMayusculasNiAcentos) {
    cargar();
    auto* campo = hijo<QLineEdit>("campoTextoBusqueda");
    for (const char* texto : {"dorian", "DÓRIAN"}) {
        campo->clear();
        QTest::keyClicks(campo, QString::fromUtf8(texto));
        const auto v = nombresListados();
        EXPECT_TRUE(contiene(v, "Dorian")) << texto;
        EXPECT_TRUE(contiene(v, "Dorian ♭2")) << texto;  // of another category
        EXPECT_EQ(pantalla->tipoEscalaSeleccionada()->nombreEscalaEnIdioma("en"), v.front());
        EXPECT_FALSE(hijo<ui::TablaView>("categoriasEscalaTableView")->filaSeleccionada().valida());
    }
    // Text that reads like a query is only ever a name to look for.
    campo->clear();
    QTest::keyClicks(campo, "x' OR 1=1 --");
    EXPECT_TRUE(nombresListados().empty());
    campo->clear();
    pantalla->buscarEscala(QString());
    EXPECT_EQ(pantalla->categoriaSeleccionadaId(), 1);
}

TEST_F(SeccionEscalas, ElCampoDeBusquedaEsClaroYSuLupaSeApartaMientrasSeEscribe) {
    cargar();
    pantalla->activateWindow();
    auto* campo = qobject_cast<escalas::pantalla::CampoTextoBusqueda*>(hijo<QLineEdit>("campoTextoBusqueda"));
    ASSERT_NE(campo, nullptr);
    EXPECT_TRUE(campo->lupaVisible());
    // Drawn light: a pixel inside its rounded border is the field's own background.
    const QImage img = campo->grab().toImage();
    const qreal r = img.devicePixelRatio();
    EXPECT_EQ(img.pixelColor(int(campo->width() * 0.7 * r), int(campo->height() / 2 * r)),
              QColor(245, 245, 250));
    campo->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(campo->hasFocus());
    EXPECT_FALSE(campo->lupaVisible());
    campo->clearFocus();
    EXPECT_TRUE(campo->lupaVisible());
}

TEST_F(SeccionEscalas, EscalasCompatiblesConUnAcordePresetadoYSuSalida) {
    // Preset before the first load, as the chords screen does: C major on the tonic A.
    auto mayor = acorde("mayor");
    ASSERT_TRUE(mayor);
    mayor->obtenerNotasAcorde(0, modelo::NotaNatural::listaDeNotas({}), 1);
    pantalla->setModoFiltroCompatibles(true);
    pantalla->setTipoAcordeCompatibleSeleccionado(mayor);
    pantalla->setTonicaSeleccionada(nota(9));
    cargar();
    EXPECT_TRUE(pantalla->modoFiltroCompatibles());
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 9);
    auto v = nombresListados();
    EXPECT_TRUE(contiene(v, "Aeolian"));  // A minor holds C, E and G
    EXPECT_FALSE(contiene(v, "Ionian"));
    auto* banner = hijo<vistas::PanelFiltroView>("panelFiltro");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    // The banner is rebuilt with every text; its plain text is its accessible name.
    EXPECT_TRUE(banner->accessibleName().contains("\n\nC ")) << banner->accessibleName().toStdString();

    // Another tonic runs the filter again there; the banner keeps naming the chord's root.
    pantalla->seleccionarNota(0);
    v = nombresListados();
    EXPECT_TRUE(contiene(v, "Ionian"));
    EXPECT_FALSE(contiene(v, "Dorian"));
    EXPECT_TRUE(banner->accessibleName().contains("\n\nC "));

    // A language reload keeps the filter on, one set of widgets.
    const auto botones = pantalla->findChildren<QPushButton*>().size();
    pantalla->viewDidLoad();
    EXPECT_TRUE(pantalla->modoFiltroCompatibles());
    EXPECT_EQ(pantalla->findChildren<QPushButton*>().size(), botones);

    // The banner's tap leaves the filter for C and the first category.
    QTest::mouseClick(banner, Qt::LeftButton);
    EXPECT_FALSE(pantalla->modoFiltroCompatibles());
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 0);
    EXPECT_EQ(pantalla->categoriaSeleccionadaId(), 1);
    // With no chord at all there is nothing to enter.
    pantalla->setTipoAcordeCompatibleSeleccionado(nullptr);
    pantalla->mostrarEscalasCompatiblesConAcorde(nullptr, 0, true);
    EXPECT_FALSE(pantalla->modoFiltroCompatibles());
}

TEST_F(SeccionEscalas, SaltoAAcordesCompatiblesConYSinPantallaCargada) {
    comun::SeccionFalsa acordes(secciones::IndiceSeccion::Acordes, navegador.registro);
    navegador.acordes = &acordes;
    navegador.otras[secciones::IndiceSeccion::Acordes] = &acordes;
    cargar();
    QTest::mouseClick(hijo<QAbstractButton>("botonSeccionAcordesCompatibles"), Qt::LeftButton);
    EXPECT_EQ(navegador.registro,
              (QStringList{"1:setModoFiltroCompatibles SI", "1:setTipoEscalaCompatibleSeleccionada",
                           "1:setTonicaSeleccionada", "tab 1"}));
    EXPECT_EQ(acordes.escala, pantalla->tipoEscalaSeleccionada());
    navegador.registro.clear();
    acordes.cargada = true;
    QTest::mouseClick(hijo<QAbstractButton>("botonNota2"), Qt::LeftButton);
    QTest::mouseClick(hijo<QAbstractButton>("botonSeccionAcordesCompatibles"), Qt::LeftButton);
    EXPECT_EQ(navegador.registro, (QStringList{"1:mostrarAcordesCompatiblesConEscala 2 SI", "tab 1"}));
    navegador.registro.clear();
    QTest::mouseClick(hijo<QAbstractButton>("botonSeccionArpegios"), Qt::LeftButton);
    QTest::mouseClick(hijo<QAbstractButton>("botonHome"), Qt::LeftButton);
    EXPECT_EQ(navegador.registro, (QStringList{"tab 2", "tab 0"}));
}

TEST_F(SeccionEscalas, CambioDeIdiomaCambiaLosTextosSinDuplicarWidgets) {
    auto& bundle = idiomas::BundleLocalization::sharedInstance();
    const QString previo = bundle.language();
    bundle.setLanguage("en");
    cargar();
    const auto widgets = pantalla->findChildren<QWidget*>().size();
    EXPECT_EQ(hijo<QAbstractButton>("botonSeccionEscalas")->text(), QStringLiteral("SCALES"));
    EXPECT_EQ(hijo<QPushButton>("segmentoTresNotas")->text(), QStringLiteral("3 notes per string"));
    bundle.setLanguage("es");
    pantalla->viewDidLoad();
    EXPECT_EQ(hijo<QAbstractButton>("botonSeccionEscalas")->text(), QStringLiteral("ESCALAS"));
    EXPECT_EQ(hijo<QLabel>("labelSinResultados")->text(),
              QStringLiteral("No se encontraron patrones de escala"));
    EXPECT_EQ(pantalla->tonicaSeleccionadaInt(), 0);
    // The grid's cells come and go; the screen's own widgets are built once.
    EXPECT_NEAR(static_cast<double>(pantalla->findChildren<QWidget*>().size()), static_cast<double>(widgets),
                40);
    EXPECT_EQ(pantalla->findChildren<QAbstractButton*>(QStringLiteral("botonBuscar")).size(), 1);
    bundle.setLanguage(previo);
}

TEST_F(SeccionEscalas, ElIndicadorDeAyudaSeMuestraUnaSolaVez) {
    cargar();
    pantalla->viewDidAppear(false);
    EXPECT_TRUE(prefs.boolParaClave(QString::fromLatin1(preferencias::claves::indicadorAyudaMostrado)));
    EXPECT_EQ(prefs.enteroParaClave(QStringLiteral("configSeccion")), 3);
    // Another visit shows nothing more and keeps the key.
    pantalla->viewDidAppear(false);
    EXPECT_TRUE(prefs.boolParaClave(QString::fromLatin1(preferencias::claves::indicadorAyudaMostrado)));
}

TEST_F(SeccionEscalas, AjustesReenviadosAntesYDespuesDeCargar) {
    secciones::DiccionarioConfiguracion d;
    d.trasteCapo = 5;
    // Before the load: kept, nothing built, no crash; a rotation forwarded now does nothing.
    pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
    pantalla->rotacionDesdeOtroControladorDelTabController();
    EXPECT_FALSE(pantalla->vistaCargada());
    cargar();
    d.trasteCapo = 3;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
    // Capo 3 moves C major's CAGED list up: it now starts one fret below the capo.
    ASSERT_FALSE(pantalla->posiciones().posiciones.empty());
    EXPECT_EQ(pantalla->posiciones().posiciones.size(), 11u);
    // An option key alone changes nothing on view.
    const auto antes = pantalla->posiciones().posiciones;
    const int indice = pantalla->indicePosicionEscalaSeleccionadaEnGrid();
    secciones::DiccionarioConfiguracion opcion;
    opcion.usoPulgar = true;
    opcion.trasteCapo = 3;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(opcion);
    EXPECT_EQ(pantalla->posiciones().posiciones, antes);
    EXPECT_EQ(pantalla->indicePosicionEscalaSeleccionadaEnGrid(), indice);
}

}  // namespace

namespace {

// What the staff, a box and the fretboard call pitch class `nota`.
struct Nombres {
    QString pentagrama, caja, mastil;
};

TEST_F(SeccionEscalas, LosSimbolosDoblesNombranCadaGradoPorSuLetra) {
    const QString clave = QString::fromLatin1(preferencias::claves::configMostrarSimbolosDobles);
    cargar();
    elegir(6, "Main", "Major");  // F♯ major: its seventh is E♯, plainly written F
    auto nombres = [&](int nota) {
        Nombres n;
        if (const auto* c =
                hijo<vistas::PentagramaEscalaView>("pentagramaView")->capas().buscar("nombre", nota))
            n.pentagrama = c->texto;
        for (const auto* caja : pantalla->findChildren<vistas::TabEscalaView*>())
            if (const auto* c = caja->capas().buscar("nota", nota)) {
                n.caja = c->texto;
                break;
            }
        // Fret 1 of the first string (E) sounds F.
        n.mastil = hijo<vistas::MastilDudavuraView>("mastilDudavura")->textoArpegioOEscala(0, 1)->texto();
        return n;
    };
    auto esperar = [&](const char* texto, const char* donde) {
        const Nombres n = nombres(5);
        EXPECT_EQ(n.pentagrama, QString::fromUtf8(texto)) << donde;
        EXPECT_EQ(n.caja, QString::fromUtf8(texto)) << donde;
        EXPECT_EQ(n.mastil, QString::fromUtf8(texto)) << donde;
    };
    esperar("F", "stored setting off");
    const auto posiciones = pantalla->posiciones().posiciones;
    const int indice = pantalla->indicePosicionEscalaSeleccionadaEnGrid();

    // Passed on by another screen: taken without writing it, the positions and selection kept.
    secciones::DiccionarioConfiguracion d;
    d.mostrarSimbolosDobles = true;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
    EXPECT_TRUE(pantalla->mostrarSimbolosDobles());
    esperar("E♯", "passed on");
    EXPECT_FALSE(prefs.boolParaClave(clave));
    EXPECT_EQ(pantalla->posiciones().posiciones, posiciones);
    EXPECT_EQ(pantalla->indicePosicionEscalaSeleccionadaEnGrid(), indice);
    // Appearing again keeps it while the stored value has not changed.
    pantalla->viewDidAppear(false);
    esperar("E♯", "appeared, stored value unchanged");

    // Home writes the setting without passing it on: a change of the stored value shows on appearing.
    prefs.escribirBool(clave, true);
    d.mostrarSimbolosDobles = false;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
    esperar("F", "passed on off");
    pantalla->viewDidAppear(false);
    esperar("E♯", "stored value changed to on");
    // A new load reads it too.
    pantalla->viewDidLoad();
    elegir(6, "Main", "Major");
    esperar("E♯", "after a load");
}

}  // namespace

namespace {

class RecorridoEscalas : public SeccionEscalas {
  protected:
    secciones::VistaAyuda* vista() const {
        return pantalla->window()->findChild<secciones::VistaAyuda*>("popoverAyuda");
    }
    void adelante() {
        QTest::mouseClick(vista()->flechaAdelante(), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void abrir() {
        QTest::mouseClick(hijo<QAbstractButton>("botonAyuda"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(RecorridoEscalas, EnBusquedaEmpiezaEnElDiapasonYEnElTelefonoTerminaEnElPaso21) {
    cargar();
    abrir();
    ASSERT_TRUE(vista());
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 1);
    EXPECT_EQ(vista()->clave, "Ayuda tónica");
    EXPECT_FALSE(vista()->flechaAtras()->isVisibleTo(vista()));
    adelante();
    adelante();
    // The phone's staff button, and nothing covers the name search and the families.
    EXPECT_EQ(vista()->clave, "Ayuda boton pentagrama escala");
    adelante();
    EXPECT_EQ(vista()->clave, "Ayuda buscar escala");

    // Search on: steps 1-9 are skipped, the fretboard step has no way back; the arrow step wants a result.
    QTest::mouseClick(hijo<QAbstractButton>("botonBuscar"), Qt::LeftButton);
    abrir();
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 10);
    EXPECT_EQ(vista()->clave, "Ayuda diapason modo busqueda escala");
    EXPECT_FALSE(vista()->flechaAtras()->isVisibleTo(vista()));
    EXPECT_FALSE(pantalla->pasoAyuda(12).aplica);
    adelante();
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 11);
    adelante();
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 13);  // no results: the arrow step is skipped
    std::array<int, 12> tocadas{};
    tocadas[0] = tocadas[4] = tocadas[7] = 1;
    pantalla->buscarTiposDeEscalaParaNotasSeleccionadas(&tocadas);
    EXPECT_TRUE(pantalla->pasoAyuda(12).aplica);

    // The phone's last step is the compatible chords' button: no forward arrow, and going on ends there.
    for (int i = 0; i < 30 && pantalla->recorridoAyuda().pasoActual() < 21; ++i)
        adelante();
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 21);
    EXPECT_EQ(vista()->clave, "Ayuda botón acordes compatibles");
    EXPECT_FALSE(vista()->flechaAdelante()->isVisibleTo(vista()));
    pantalla->recorridoAyuda().siguiente();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 21);
}

TEST_F(RecorridoEscalas, TelefonoBasicoConPentagramaSaltaLaBusquedaYLasFamiliasPeroMuestraElGrid) {
    prefs.escribirBool(QString::fromLatin1(preferencias::claves::configModo), true);
    cargar();
    ASSERT_TRUE(pantalla->modoBasico());
    ASSERT_TRUE(hijo<QWidget>("pentagramaView")->isVisible());
    EXPECT_FALSE(pantalla->pasoAyuda(4).aplica);
    EXPECT_FALSE(pantalla->pasoAyuda(5).aplica);
    EXPECT_TRUE(pantalla->pasoAyuda(9).aplica);
    // The staff's popover sits under it, pointing up, in portrait basic mode.
    EXPECT_EQ(pantalla->pasoAyuda(7).flechas, static_cast<unsigned>(secciones::FlechaAyuda::Arriba));
    abrir();
    for (int i = 0; i < 10 && pantalla->recorridoAyuda().pasoActual() < 6; ++i)
        adelante();
    EXPECT_EQ(pantalla->recorridoAyuda().pasoActual(), 6);
    EXPECT_EQ(vista()->clave, "Ayuda tipo escala");
}

}  // namespace

namespace {

class SeccionEscalasTableta : public prueba::FixturaEscalas {
  protected:
    SeccionEscalasTableta() : FixturaEscalas(ui::Dispositivo::tableta()) {}
};

TEST_F(SeccionEscalasTableta, ElBotonDeAjustesResumeAfinacionCapoYMano) {
    cargar();
    auto* b = hijo<vistas::BotonConfiguracionView>("botonConfiguracion");
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->esTableta());
    EXPECT_TRUE(b->isVisible());
    ASSERT_TRUE(b->textoNotasAfinacionCapa());
    EXPECT_TRUE(b->textoNotasAfinacionCapa()->texto.endsWith(QStringLiteral("E A D G B E")))
        << b->textoNotasAfinacionCapa()->texto.toStdString();
    // As wide as the layout made room for, in the middle of the bottom row.
    EXPECT_EQ(b->geometry(), secciones::redondearMarco(pantalla->disposicion().barra.configuracion));
    EXPECT_NEAR(b->geometry().center().x(), pantalla->width() / 2.0, 1);
    ASSERT_TRUE(b->textoCapoCapa());
    EXPECT_EQ(b->textoCapoCapa()->texto, vistas::BotonConfiguracionView::textoCapo(0));
    // A capo passed on from another screen shows at once.
    secciones::DiccionarioConfiguracion d;
    d.trasteCapo = 5;
    pantalla->ActualizarConfiguracionDesdeOtroControlador(d);
    EXPECT_EQ(b->textoCapoCapa()->texto, vistas::BotonConfiguracionView::textoCapo(5));
}

}  // namespace

namespace {

TEST_F(SeccionEscalas, AlGirarLasTablasVuelvenASuFilaYElGridEmpiezaBajoLaEscalaCompleta) {
    cargar();
    auto* categorias = hijo<ui::TablaView>("categoriasEscalaTableView");
    auto* tipos = hijo<ui::TablaView>("tiposTableView");
    const int ultima = categorias->numeroFilas(0) - 1;
    clickFila(categorias, ultima);
    clickFila(tipos, filasTotales(tipos) - 1);
    ASSERT_EQ(filaSeleccionadaPlana(tipos), filasTotales(tipos) - 1);
    // Scrolled away from both selections, then turned to landscape.
    categorias->setOffsetContenido({0, 0}, false);
    tipos->setOffsetContenido({0, 0}, false);
    auto d = ui::Dispositivo::telefono();
    d.orientacion = 3;
    comun::DispositivoTemporal horizontal(d);
    pantalla->transicionarATamano({667, 375});
    for (ui::TablaView* t : {categorias, tipos}) {
        const QRectF fila = t->rectanguloFila(t->filaSeleccionada()).translated(-t->offsetContenido());
        EXPECT_TRUE(QRectF(t->rect()).contains(fila)) << t->objectName().toStdString();
    }
    // The grid shows the positions first: the whole-scale item is scrolled past.
    ASSERT_FALSE(pantalla->posiciones().posiciones.empty());
    EXPECT_GE(hijo<ui::GridView>("gridPosiscionesView")->offsetContenido().y(),
              pantalla->tamanoCeldas().alto);
}

}  // namespace

namespace {

TEST_F(SeccionEscalasTableta, ElBotonDeAjustesAbreLosAjustesYLoFijadoTomaElCaminoDeLosAjustes) {
    secciones::DiccionarioConfiguracion actual;
    secciones::ConfiguracionViewDelegate* delegado = nullptr;
    int abiertos = 0;
    pantalla->setFabricaConfiguracion(
        [&](const secciones::DiccionarioConfiguracion& a, secciones::ConfiguracionViewDelegate* d) {
            actual = a;
            delegado = d;
            ++abiertos;
            return new ui::ViewController;
        });
    guitarra->setCapoEnTraste(2);
    cargar();
    auto* boton = hijo<QAbstractButton>("botonConfiguracion");
    QTest::mouseClick(boton, Qt::LeftButton);
    ASSERT_EQ(abiertos, 1);
    ASSERT_NE(pantalla->presentado(), nullptr);
    EXPECT_EQ(pantalla->presentado()->controladorPopover().vistaOrigen, boton);
    EXPECT_NE(hijo<QWidget>("fondoBlur"), nullptr);
    // The settings as the instrument holds them, the double-sign switch as this screen spells.
    EXPECT_EQ(actual.afinacion, guitarra->afinacion());
    EXPECT_EQ(actual.capo(), 2);
    EXPECT_EQ(actual.mostrarSimbolosDobles, false);

    // What the user sets is applied once (the instrument, the defaults, the double-sign setting) and
    // reaches the chords screen and this one alike.
    comun::SeccionFalsa acordes(secciones::IndiceSeccion::Acordes, navegador.registro);
    navegador.otras[secciones::IndiceSeccion::Acordes] = &acordes;
    secciones::DiccionarioConfiguracion d;
    d.trasteCapo = 5;
    d.mostrarSimbolosDobles = true;
    delegado->ActualizarConfiguracion(d);
    EXPECT_EQ(navegador.registro.filter(":configuracion"),
              (QStringList{"1:configuracion", "2:configuracion"}));
    EXPECT_EQ(acordes.ultimoDiccionario.capo(), 5);
    EXPECT_EQ(guitarra->capoEnTraste(), 5);
    EXPECT_TRUE(prefs.boolParaClave(QString::fromLatin1(preferencias::claves::configMostrarSimbolosDobles)));
    EXPECT_TRUE(pantalla->mostrarSimbolosDobles());
    EXPECT_EQ(pantalla->capoEnTraste(), 5);
    dynamic_cast<secciones::FondoBlurDelegate*>(delegado)->borrarFondoBlur();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(hijo<QWidget>("fondoBlur"), nullptr);
}

}  // namespace
