/*
 * Checks the tablature strip of scales and arpeggios, from the placing of notes on one or two
 * strips to the drawn result on phone and tablet. A helper fills a pattern of strings and frets,
 * and two more hand it to a scale or arpeggio view and then size that view to its own hint. The
 * tests read back the placed notes and the layers, toggle the selection or measure the ink. String
 * 0 is the highest, and the notes run from the lowest string up. Without a temporary device the
 * views are laid out for a phone, so tablet tests set one before they build a view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comun/DispositivoTemporal.h"
#include "comun/FixturaNotacion.h"
#include "comun/ImagenesReferencia.h"
#include "comun/TintaCapas.h"
#include "comun/TipoAcordeFalso.h"
#include "vistas/notacion/GeometriaTab.h"
#include "vistas/notacion/TabArpegioView.h"
#include "vistas/notacion/TabEscalaView.h"

using comun::DispositivoTemporal;
using guitarra::PatronCuerdasTrastes;
using vistas::CapaImagen;
using vistas::GeometriaTab;
using vistas::TabArpegioView;
using vistas::TabEscalaView;

namespace {

const QString kReferencias = QStringLiteral(DQ_CARPETA_REFERENCIAS);

// The notes of a type (intervals above `tonica`) on frets desde..hasta of a standard-tuned instrument.
std::shared_ptr<PatronCuerdasTrastes> posicion(int cuerdas, std::initializer_list<int> intervalos, int tonica,
                                               int desde, int hasta) {
    // Pitch classes of the open strings with C as 0, highest string first: E B G D A E, then the
    // low B of a seven-string instrument. `cuerdas` may not exceed these seven entries.
    const int abiertas[7] = {4, 11, 7, 2, 9, 4, 11};
    auto p = std::make_shared<PatronCuerdasTrastes>(PatronCuerdasTrastes::vacio());
    // A fret is kept when its pitch class belongs to the type. On string 5, fret 2 gives (4 + 2) %
    // 12 = 6, and with root 2 the interval 4 also gives 6, so F sharp is set there. Both sides are
    // reduced modulo 12, so high frets and roots near 11 wrap correctly.
    for (int s = 0; s < cuerdas; ++s)
        for (int f = desde; f <= hasta; ++f)
            for (int i : intervalos)
                if ((abiertas[s] + f) % 12 == (i + tonica) % 12)
                    p->fijar(s, f, (abiertas[s] + f) % 12);
    return p;
}

// Mode 2 labels the notes with their names and mode 3 with their intervals. `ancho` is the width
// offered to the strip, not the final width of the widget.
std::unique_ptr<TabEscalaView> escala(const std::string& grados, std::shared_ptr<PatronCuerdasTrastes> p,
                                      int cuerdas = 6, double ancho = 170, int modo = 2, int tonica = 0) {
    auto v = std::make_unique<TabEscalaView>();
    v->initTabEscala(comun::tipoEscala(grados, tonica), comun::nota(tonica), comun::doceNotas(), 1,
                     comun::crearDudavura(cuerdas), modo, std::move(p), ancho);
    // The resize has to come after the init call, since the hint depends on the strip just laid
    // out.
    v->resize(v->sizeHint());
    return v;
}

// Takes the chord type as an object and not as degrees, so that a test can also pass the wrapped
// type of a search result.
std::unique_ptr<TabArpegioView> arpegio(std::shared_ptr<modelo::InterfazTipoAcorde> tipo,
                                        std::shared_ptr<PatronCuerdasTrastes> p, int cuerdas = 6,
                                        double ancho = 170, int modo = 2, int tonica = 0) {
    auto v = std::make_unique<TabArpegioView>();
    v->initTabArpegio(std::move(tipo), comun::nota(tonica), comun::doceNotas(), 1,
                      comun::crearDudavura(cuerdas), modo, std::move(p), ancho);
    v->resize(v->sizeHint());
    return v;
}

// Counts the selection bands that are visible. A band can be in the list while hidden, so its
// presence alone says nothing, and matching the start of the role catches the bands of both
// strips.
int bandas(const vistas::ListaCapas& capas) {
    int n = 0;
    for (const CapaImagen& c : capas.todas())
        if (c.rol.startsWith(QLatin1String("fondoSeleccionado")) && !c.oculta)
            ++n;
    return n;
}

const std::string kMayor = "1 2 3 4 5 6 7";

}  // namespace

TEST(GeometriaTab, DosLineasSoloEnTelefonoConEscalasLargas) {
    struct Caso {
        bool telefono;
        int notas, cuerdas;
        bool dos;
    };
    // On a phone these cases turn on notes and strings together: 7 notes on 6 strings or 6 on 7
    // need two strips, while 6 on 6 or 5 on 7 stay on one. A tablet keeps one strip even for 8
    // notes on 7 strings.
    for (const Caso& c : {Caso{true, 7, 6, true}, Caso{true, 6, 6, false}, Caso{true, 6, 7, true},
                          Caso{true, 5, 7, false}, Caso{false, 7, 6, false}, Caso{false, 8, 7, false}})
        EXPECT_EQ(GeometriaTab::usaDosLineas(c.telefono, c.notas, c.cuerdas), c.dos)
            << c.telefono << " " << c.notas << " " << c.cuerdas;
}

TEST(GeometriaTab, PasoYSaltoALaSegundaLinea) {
    // A major scale in fret 2-5 on a phone: 17 notes over two strips of 170 points.
    const auto p = posicion(6, {0, 2, 4, 5, 7, 9, 11}, 2, 2, 5);
    // The parameters are filled by hand so that the geometry can be checked without a view. With H
    // at 0.75 the strings are 11.25 apart and the second strip begins 112.5 below the first.
    GeometriaTab::Parametros par;
    par.cuerdas = 6;
    par.ancho = 170;
    par.H = 0.75;
    par.D = -3;
    par.margen = 10;
    par.resta = 10;
    par.dosLineas = true;
    par.puedeDoblar = true;
    par.anchoEtiqueta = 25;
    const auto notas = GeometriaTab::disponer(*p, par);
    ASSERT_EQ(notas.size(), 17u);
    // Both strips share the notes: 2 * 160 / 17 is about 18.82 points per note.
    const double o = 2 * (170 - 10) / 17.0;
    EXPECT_DOUBLE_EQ(GeometriaTab::paso(par, 17), o);
    int k0 = -1;
    // Finds the note that opens the second strip, the first whose offset reaches 155. Note 8 is at
    // about 150.6 and stays, note 9 would be at about 169.4 and moves down.
    for (int k = 0; k < 17; ++k)
        if (k0 < 0 && o * k >= 155)
            k0 = k;
    ASSERT_EQ(k0, 9);
    // The strips start at Z = floor(10H) + 4 - D: the phone's raised fret numbers get room above.
    const double Z = 7 + 4 + 3;
    // With Z = 14, the first note has its label at x = 10 - 12.5 = -2.5 and y = 14 + 7.5 + 56.25 =
    // 77.75. Note 9 starts again at x = -2.5, with 112.5 added to y. Labels share one row under
    // the lowest string, while a fret number follows its own string.
    for (int k = 0; k < 17; ++k) {
        const auto& n = notas[static_cast<std::size_t>(k)];
        const bool segunda = k >= k0;
        EXPECT_EQ(n.linea, segunda ? 1 : 0) << k;
        EXPECT_NEAR(n.etiqueta.x(), 10 - 12.5 + o * (segunda ? k - k0 : k), 1e-9) << k;
        EXPECT_NEAR(n.etiqueta.y(), (segunda ? 112.5 : 0) + Z + 7.5 + 11.25 * 5, 1e-9) << k;
        EXPECT_NEAR(n.numero.x(), n.etiqueta.x() + 12.5 - 15, 1e-9) << k;
        EXPECT_NEAR(n.numero.y(), (segunda ? 112.5 : 0) + Z + 6 + 11.25 * (n.cuerda - 1) - 3, 1e-9) << k;
    }
    // Playing order: the lowest string first, frets rising within it.
    EXPECT_EQ(notas.front().cuerda, 5);
    EXPECT_EQ(notas.front().traste, 2);
    EXPECT_EQ(notas.back().cuerda, 0);
    EXPECT_EQ(notas.back().traste, 5);
}

TEST(GeometriaTab, PocasNotasNoPasanDe32YSinNotasNoHayPaso) {
    GeometriaTab::Parametros par;
    par.ancho = 420;
    // Three notes spread over 420 points would stand much further apart than 32, so the cap
    // decides here.
    EXPECT_DOUBLE_EQ(GeometriaTab::paso(par, 3), 32);
    // No notes means no step, and the empty pattern below has to pass through the layout without
    // dividing by its count.
    EXPECT_DOUBLE_EQ(GeometriaTab::paso(par, 0), 0);
    EXPECT_TRUE(GeometriaTab::disponer(PatronCuerdasTrastes::vacio(), par).empty());
}

TEST(TabEscalaView, EscalaDeSieteNotasEnTelefonoUsaDosLineasYSeleccionaAmbas) {
    auto v = escala(kMayor, posicion(6, {0, 2, 4, 5, 7, 9, 11}, 2, 2, 5), 6, 170, 2, 2);
    EXPECT_TRUE(v->usaDosLineas());
    EXPECT_EQ(v->capas().conRol("fondo").size(), 2u);
    EXPECT_EQ(bandas(v->capas()), 0);
    // The call takes the wanted state and does not just flip it. Both strips of one scale are
    // selected and cleared together.
    v->conmutadorSeleccion(true);
    EXPECT_EQ(bandas(v->capas()), 2);
    v->conmutadorSeleccion(false);
    EXPECT_EQ(bandas(v->capas()), 0);
    // Six notes on seven strings also take two strips.
    auto tonos = escala("1 2 3 #4 #5 b7", posicion(7, {0, 2, 4, 6, 8, 10}, 0, 0, 3), 7);
    EXPECT_TRUE(tonos.get()->usaDosLineas());
}

TEST(TabEscalaView, TabletaSiempreUnaLinea) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    // Each open string is itself a note of C major, so frets 0 to 12 hold 8 notes per string, 56
    // in all. Even that many stay on one strip on a tablet.
    auto v = escala(kMayor, posicion(7, {0, 2, 4, 5, 7, 9, 11}, 0, 0, 12), 7, 420);
    EXPECT_FALSE(v->usaDosLineas());
    for (const auto& n : v->notas())
        EXPECT_EQ(n.linea, 0);
    v->conmutadorSeleccion(true);
    EXPECT_EQ(bandas(v->capas()), 1);
}

TEST(TabEscalaView, EtiquetasPorModo) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    const auto p = posicion(6, {0, 2, 4, 5, 7, 9, 11}, 7, 2, 5);  // G major
    auto nombres = escala(kMayor, p, 6, 420, 2, 7);
    std::vector<QString> textos;
    for (const CapaImagen* c : nombres->capas().conRol("nota"))
        textos.push_back(c->texto);
    // Guards the direct indexing that follows, as does the same check on the interval labels
    // further down.
    ASSERT_GE(textos.size(), 3u);
    EXPECT_EQ((std::vector<QString>{textos[0], textos[1], textos[2]}),
              (std::vector<QString>{"F\u266F", "G", "A"}));  // low E, frets 2, 3, 5
    EXPECT_TRUE(nombres->capas().conRol("intervalo").empty());
    auto intervalos = escala(kMayor, p, 6, 420, 3, 7);
    const auto capas = intervalos->capas().conRol("intervalo");
    ASSERT_GE(capas.size(), 3u);
    // The index of an interval label is its distance above the root in semitones: F sharp over G
    // gives (6 - 7 + 12) % 12 = 11, the root gives 0 and A gives 2. A scale shows its root as T.
    EXPECT_EQ(capas[0]->indice, 11);
    EXPECT_EQ(capas[1]->indice, 0);
    EXPECT_EQ(capas[1]->texto, QStringLiteral("T"));
    EXPECT_EQ(capas[2]->indice, 2);
    // An interval label is 30 wide, a name 25: both centred on the same column.
    EXPECT_DOUBLE_EQ(capas[0]->marco.center().x(), nombres->capas().conRol("nota")[0]->marco.center().x());
}

TEST(TabEscalaView, TrasteVeinticincoSeRotulaConSuNota) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto p = std::make_shared<PatronCuerdasTrastes>(PatronCuerdasTrastes::vacio());
    // String 0 is an open E, pitch class 4, so fret 24 is E again and fret 25 is (4 + 25) % 12 =
    // 5, an F. The pattern is filled by hand to hold exactly these two notes.
    p->fijar(0, 24, 4);
    p->fijar(0, 25, 5);  // one fret past the instrument's note table
    auto v = escala(kMayor, p, 6, 420, 2, 0);
    const auto numeros = v->capas().conRol("numeroTraste");
    ASSERT_EQ(numeros.size(), 2u);
    EXPECT_EQ(numeros[1]->texto, QStringLiteral("25"));
    EXPECT_EQ(v->capas().conRol("nota")[1]->texto, QStringLiteral("F"));
}

TEST(TabEscalaView, EntradasMalasDibujanSoloElFondo) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto vacia = escala(kMayor, std::make_shared<PatronCuerdasTrastes>(PatronCuerdasTrastes::vacio()));
    EXPECT_TRUE(vacia->notas().empty());
    EXPECT_EQ(vacia->capas().conRol("fondo").size(), 1u);
    EXPECT_TRUE(vacia->capas().conRol("numeroTraste").empty());

    TabEscalaView sinNada;
    // Everything that can be absent is null or empty here, and the width is negative. The strip
    // length has to come out as 0, not below it.
    sinNada.initTabEscala(nullptr, nullptr, {}, 1, nullptr, 2, nullptr, -40);
    EXPECT_TRUE(sinNada.notas().empty());
    EXPECT_EQ(sinNada.longitudLineaDiagrama(), 0);

    // No scale type: the fret numbers without labels; a string the instrument lacks is not read.
    auto p = posicion(7, {0, 4, 7}, 0, 0, 4);
    TabEscalaView sinTipo;
    sinTipo.initTabEscala(nullptr, nullptr, {}, 1, comun::crearDudavura(6), 2, p, 170);
    EXPECT_FALSE(sinTipo.capas().conRol("numeroTraste").empty());
    EXPECT_TRUE(sinTipo.capas().conRol("nota").empty());
    // The pattern was made for seven strings but the instrument has six, so the notes on string 6
    // must be dropped.
    for (const auto& n : sinTipo.notas())
        EXPECT_LT(n.cuerda, 6);
}

TEST(TabArpegioView, TelefonoUnaLineaConPasoMenor) {
    auto p = posicion(6, {0, 4, 7, 10}, 7, 0, 7);
    // Counts only the strings the instrument has. The assertion makes sure the case is crowded:
    // with more than 16 notes the step falls below 160 / 16 = 10 points.
    const int n = GeometriaTab::contarNotas(*p, 6);
    ASSERT_GT(n, 16);
    auto v = arpegio(comun::tipoAcorde("1 3 5 b7", 7), p, 6, 170, 3, 7);
    EXPECT_FALSE(v->usaDosLineas());
    for (const auto& nota : v->notas())
        EXPECT_EQ(nota.linea, 0);
    const auto& notas = v->notas();
    // An arpeggio does not fold onto a second strip here; it squeezes its notes into the one strip
    // instead.
    EXPECT_NEAR(notas[1].etiqueta.x() - notas[0].etiqueta.x(), (170 - 10.0) / n, 1e-9);
    // Mode 3 uses interval labels 30 wide, so a label centred on the margin of 15 starts at 0, and
    // so does the fret number.
    EXPECT_DOUBLE_EQ(notas[0].etiqueta.x(), 15 - 15);  // left margin 15 on every device
    EXPECT_DOUBLE_EQ(notas[0].numero.x(), 0);
    v->conmutadorSeleccion(true);
    EXPECT_EQ(bandas(v->capas()), 1);
}

TEST(TabArpegioView, UnResultadoDeBusquedaRotulaConSuPropioDeletreo) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    auto falso = std::make_shared<comun::TipoAcordeFalso>(comun::tipoAcorde("1 3 5", 4));
    modelo::InterfazTipoAcorde::Textos12 propios;
    // The names are indexed by pitch class. This is a chord on E, whose usual names would be E, G
    // sharp and B, so the flat spellings can only come from the type itself and not from the
    // twelve names given to the view.
    propios[4] = "Fb";
    propios[8] = "Ab";
    propios[11] = "Cb";
    falso->fijarNombres(propios);
    auto v = arpegio(falso, posicion(6, {0, 4, 7}, 4, 0, 2), 6, 420, 2, 4);
    std::vector<QString> textos;
    for (const CapaImagen* c : v->capas().conRol("nota"))
        textos.push_back(c->texto);
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos[0], QStringLiteral("Fb"));  // the open low string
    // Cb is pitch class 11, found for instance on the A string at fret 2. Its place in the row
    // does not matter, only that the own spelling is used beyond the first note.
    EXPECT_TRUE(std::find(textos.begin(), textos.end(), QStringLiteral("Cb")) != textos.end());
}

TEST(TabPosicionView, NadaSeDibujaFueraDeLaVista) {
    struct Caso {
        bool tableta;
        int cuerdas;
        double ancho;
        int modo;
        bool arpegio;
    };
    for (const Caso& c :
         {Caso{true, 6, 420, 2, false}, Caso{true, 7, 420, 3, true}, Caso{false, 6, 170, 3, false},
          Caso{false, 7, 170, 2, false}, Caso{false, 7, 150, 3, true}}) {
        DispositivoTemporal t(c.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
        // The highest frets are used because their numbers all have two digits and take the most
        // room, and fret 25 is included.
        auto p = posicion(c.cuerdas, {0, 2, 4, 5, 7, 9, 11}, 0, 21, 25);
        std::unique_ptr<vistas::TabPosicionView> v;
        if (c.arpegio)
            v = arpegio(comun::tipoAcorde("1 3 5 7", 0), posicion(c.cuerdas, {0, 4, 7, 11}, 0, 21, 25),
                        c.cuerdas, c.ancho, c.modo);
        else
            v = escala(kMayor, p, c.cuerdas, c.ancho, c.modo);
        // The helpers sized the view to its hint, so this also proves that the hint is large
        // enough for all the ink.
        const QRectF area(QPointF(0, 0), v->size());
        for (const CapaImagen& capa : v->capas().todas())
            EXPECT_TRUE(comun::tinta::dentro(capa, area)) << capa.rol.toStdString() << " " << capa.indice
                                                          << " tablet " << c.tableta << " " << c.cuerdas;
    }
}

TEST(TabPosicionView, ImagenesDeReferencia) {
    {
        // The inner block ends the tablet's life before the next view is built, which has to be
        // laid out for a phone.
        DispositivoTemporal t(ui::Dispositivo::tableta());
        auto v = escala(kMayor, posicion(6, {0, 2, 4, 5, 7, 9, 11}, 0, 7, 10), 6, 420);
        EXPECT_TRUE(comun::referencias::comparar(comun::referencias::renderizar(*v), kReferencias,
                                                 QStringLiteral("tab_escala_do_mayor_tableta")));
    }
    auto v = escala(kMayor, posicion(6, {0, 2, 4, 5, 7, 9, 11}, 2, 2, 5), 6, 170, 3, 2);
    // Selected before rendering so that the stored picture also covers the bands on both strips.
    v->conmutadorSeleccion(true);
    EXPECT_TRUE(comun::referencias::comparar(comun::referencias::renderizar(*v), kReferencias,
                                             QStringLiteral("tab_escala_re_mayor_dos_lineas_telefono")));
}

TEST(TabPosicionView, LosNumerosDeLaCuerdaMasAltaDejanSitioBajoElBordeDeLaCaja) {
    struct Caso {
        bool tableta, arpegio;
        int cuerdas;
    };
    for (const Caso& c : {Caso{true, false, 6}, Caso{true, true, 7}, Caso{false, false, 6},
                          Caso{false, true, 6}, Caso{false, false, 7}}) {
        SCOPED_TRACE(std::string(c.tableta ? "tablet" : "phone") + (c.arpegio ? " arpeggio " : " scale ") +
                     std::to_string(c.cuerdas));
        DispositivoTemporal t(c.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
        std::unique_ptr<vistas::TabPosicionView> v;
        if (c.arpegio)
            v = arpegio(comun::tipoAcorde("1 3 5", 0), posicion(c.cuerdas, {0, 4, 7}, 0, 7, 10), c.cuerdas,
                        420);
        else
            v = escala("1 2 4 5 6", posicion(c.cuerdas, {0, 2, 5, 7, 9}, 0, 7, 10), c.cuerdas, 420);
        // The scale case has only five notes for this reason: on a phone with seven strings that
        // still fits one strip, so the rows measured below belong to a single strip.
        ASSERT_FALSE(v->usaDosLineas());
        // The strip as drawn: the first row with ink in it.
        const QImage img = comun::referencias::renderizar(*v, Qt::white, 2);
        int primera = -1;
        // A pixel counts as ink when its grey is below 160, which passes over pale fills. The
        // break leaves only the inner loop; the test on `primera` ends the outer one.
        for (int y = 0; y < img.height() && primera < 0; ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 160) {
                    primera = y;
                    break;
                }
        ASSERT_GE(primera, 0);
        // At least 8 points must stay free, which is row 16 or later in the doubled picture.
        EXPECT_GE(primera / 2.0, 8) << "the top string's fret numbers touch the strip's top edge";
        // It is the top string's numbers that come highest, and the whole strip still fits the view.
        double arriba = 1e9;
        for (const CapaImagen* n : v->capas().conRol("numeroTraste"))
            arriba = std::min(arriba, comun::tinta::deCapa(*n).top());
        // Compares the computed ink of the highest fret number with the row found in the pixels.
        // Agreement within one point shows that this row belongs to a number and not to some other
        // layer.
        EXPECT_NEAR(arriba, primera / 2.0, 1);
        for (const CapaImagen& capa : v->capas().todas())
            EXPECT_TRUE(comun::tinta::dentro(capa, QRectF(QPointF(0, 0), v->size())))
                << capa.rol.toStdString();
    }
}

TEST(TabEscalaView, EnTelefonoUnaPosicionQueCabeSeLeeEnUnaSolaLinea) {
    struct Caso {
        const char* nombre;
        int cuerdas, desde, hasta;
        double ancho;
        int modo;
        bool dos;
    };
    // The phone's scales grid gives a box as wide as the screen less 20 points: 355 on a 375-point
    // phone, 300 on the smallest. The first CAGED position of C major takes frets 7 to 10.
    for (const Caso& c : {Caso{"C major, frets 7-10", 6, 7, 10, 355, 2, false},
                          Caso{"C major, frets 7-10, intervals", 6, 7, 10, 300, 3, false},
                          Caso{"seven strings, frets 7-10", 7, 7, 10, 355, 2, false},
                          Caso{"too long for one strip", 6, 2, 5, 170, 2, true}}) {
        SCOPED_TRACE(c.nombre);
        // Frets 7 to 10 hold 17 notes on six strings: about 20 points each on a width of 355,
        // about 17 on 300. The last case has 15 notes on 170 points, only about 11 each, and has
        // to fold.
        auto v = escala(kMayor, posicion(c.cuerdas, {0, 2, 4, 5, 7, 9, 11}, 0, c.desde, c.hasta), c.cuerdas,
                        c.ancho, c.modo);
        // Seven notes on a phone would normally ask for two strips, so a false here means the view
        // kept one strip because the notes fit it.
        EXPECT_EQ(v->usaDosLineas(), c.dos);
        EXPECT_EQ(v->capas().conRol("fondo").size(), c.dos ? 2u : 1u);
        v->conmutadorSeleccion(true);
        EXPECT_EQ(bandas(v->capas()), c.dos ? 2 : 1);
        for (const auto& n : v->notas()) {
            if (!c.dos) {
                EXPECT_EQ(n.linea, 0) << "string " << n.cuerda << " fret " << n.traste;
            }
        }
        // Side by side, no two labels and no two fret numbers of a string touch.
        const QString rolEtiqueta = c.modo == 3 ? QStringLiteral("intervalo") : QStringLiteral("nota");
        for (const QString& rol : {rolEtiqueta, QStringLiteral("numeroTraste")}) {
            const auto capas = v->capas().conRol(rol);
            // Each pair is compared once. Ink is used and not frames, because frames of 25 or 30
            // points are wider than the step between columns and overlap even where the text does
            // not. Writing i + 1 < size() also keeps the unsigned arithmetic from wrapping when
            // the list is empty.
            for (std::size_t i = 0; i + 1 < capas.size(); ++i)
                for (std::size_t j = i + 1; j < capas.size(); ++j)
                    EXPECT_FALSE(comun::tinta::deCapa(*capas[i]).intersects(comun::tinta::deCapa(*capas[j])))
                        << rol.toStdString() << " " << capas[i]->texto.toStdString() << " and "
                        << capas[j]->texto.toStdString();
        }
        const QRectF area(QPointF(0, 0), v->size());
        for (const CapaImagen& capa : v->capas().todas())
            EXPECT_TRUE(comun::tinta::dentro(capa, area)) << capa.rol.toStdString();
    }
}

TEST(TabPosicionView, UnaCajaMasBajaQueLaTiraLaDibujaMasPequenaSinSalirse) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    struct Caso {
        bool arpegio;
        int cuerdas, alto;
    };
    for (const Caso& c : {Caso{false, 6, 100}, Caso{true, 6, 100}, Caso{false, 7, 110}}) {
        SCOPED_TRACE(std::string(c.arpegio ? "arpeggio " : "scale ") + std::to_string(c.cuerdas));
        std::unique_ptr<vistas::TabPosicionView> v;
        if (c.arpegio)
            v = arpegio(comun::tipoAcorde("1 3 5", 0), posicion(c.cuerdas, {0, 4, 7}, 0, 7, 10), c.cuerdas,
                        420);
        else
            v = escala(kMayor, posicion(c.cuerdas, {0, 2, 4, 5, 7, 9, 11}, 0, 7, 10), c.cuerdas, 420);
        const QSize propio = v->sizeHint();
        // The box must really be lower than the strip, otherwise nothing would be shrunk and the
        // checks below would prove nothing.
        ASSERT_GT(propio.height(), c.alto);
        // Selected before the resize, so the later check shows that drawing the strip smaller does
        // not lose the selection.
        v->conmutadorSeleccion(true);
        v->resize(propio.width(), c.alto);  // as a grid cell lower than the strip sets it, then shows it
        // Qt holds back the resize event of a hidden widget until it is shown, so the strip is
        // refitted to the lower box only at this call.
        v->show();
        // The hint must keep the strip's own height while it is drawn smaller. If it followed the
        // box, a layout could not learn how much room the strip wants.
        EXPECT_EQ(v->sizeHint(), propio);
        EXPECT_TRUE(v->seleccionado());
        const QRectF area(QPointF(0, 0), v->size());
        for (const CapaImagen& capa : v->capas().todas())
            EXPECT_TRUE(comun::tinta::dentro(capa, area))
                << capa.rol.toStdString() << " " << capa.texto.toStdString();
        // The labels still stand clear under the lowest string's numbers.
        double numeros = 0, etiquetas = 1e9;
        // Takes the lowest edge of any fret number and the highest edge of any label, so one
        // comparison covers every column.
        for (const CapaImagen* n : v->capas().conRol("numeroTraste"))
            numeros = std::max(numeros, comun::tinta::deCapa(*n).bottom());
        for (const CapaImagen* n : v->capas().conRol("nota"))
            etiquetas = std::min(etiquetas, comun::tinta::deCapa(*n).top());
        EXPECT_LT(numeros, etiquetas);
        // Given its own height again, the strip is drawn as before.
        v->resize(propio);
        // The view is visible now, so the resize takes effect at once. The background must be back
        // at exactly its unscaled top, with nothing left over from the shrinking.
        EXPECT_EQ(v->capas().conRol("fondo")[0]->marco.top(), vistas::GeometriaTab::bajada(1, 0));
    }
}
