/*
 * Checks the chord chart in two stages: the pure geometry (scale factors, the window of frets,
 * position tables) and then the picture layers a finished view holds. The view tests go through
 * one helper that copies a record, initialises a view from it and sizes the view to its own hint;
 * the tests then look layers up by role and index and compare frames, blink state or rendered
 * images. The device in force decides the scale, so a test that needs a tablet installs it before
 * building the chart, and the others run with the default device, which behaves as a phone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "comun/DispositivoTemporal.h"
#include "comun/FixturaNotacion.h"
#include "comun/ImagenesReferencia.h"
#include "comun/RegistroPintadas.h"
#include "comun/TintaCapas.h"
#include "plataforma/animacion/AnimacionPropiedad.h"
#include "plataforma/animacion/ConductorAnimacionVirtual.h"
#include "plataforma/ui/Dispositivo.h"
#include "vistas/notacion/DiagramaPosicionAcordeView.h"
#include "vistas/notacion/GeometriaDiagramaAcorde.h"

using vistas::CapaImagen;
using vistas::DiagramaPosicionAcordeView;
using vistas::GeometriaDiagramaAcorde;
using vistas::ListaCapas;

using comun::DispositivoTemporal;
using guitarra::RegistroPosicionAcorde;

namespace {

// The macro must expand to a string literal, because QStringLiteral builds its string at compile
// time.
const QString kReferencias = QStringLiteral(DQ_CARPETA_REFERENCIAS);

// The view is given a raw pointer to the record, so the two travel together. Members are destroyed
// in reverse order, which makes the view go first while its record still exists; swapping the two
// fields would reverse that. Moving the struct leaves both heap objects where they are, so the
// pointer stays valid on return from crear.
struct Diagrama {
    std::unique_ptr<RegistroPosicionAcorde> registro;
    std::unique_ptr<DiagramaPosicionAcordeView> vista;
};

// Builds a chart on a private copy of the record, so a test can reuse or change its own
// afterwards. The defaults give a right-handed, six-string, non-basic chart in mode 2 without a
// capo.
Diagrama crear(const RegistroPosicionAcorde& r, int modo = 2, bool zurdo = false, bool basico = false,
               int cuerdas = 6, int capo = 0, std::shared_ptr<modelo::InterfazTipoAcorde> tipo = nullptr,
               bool sinTipo = false) {
    Diagrama d{std::make_unique<RegistroPosicionAcorde>(r), std::make_unique<DiagramaPosicionAcordeView>()};
    // A null tipo means "use a major triad on the record's root", so a test that really wants no
    // chord type has to say so with sinTipo. A root outside 0..11 falls back to 0 here, which
    // keeps the helper's own argument valid while the record keeps the odd value.
    if (!tipo && !sinTipo)
        tipo = comun::tipoAcorde("1 3 5", r.tonica >= 0 && r.tonica < 12 ? r.tonica : 0);
    d.vista->initDiagramaPosicion(d.registro.get(), cuerdas, comun::nota(0), comun::doceNotas(), 1, modo,
                                  tipo, comun::crearDudavura(cuerdas, capo), 0, zurdo, basico);
    // The hint is read after initialisation, and the tests that look for ink outside the view
    // measure against this size, so they also check that the hint is large enough.
    d.vista->resize(d.vista->sizeHint());
    return d;
}

// Keeps the order in which conRol returns the layers, so a comparison with a list checks order and
// repeats as well as membership. What the index counts depends on the role: strings for dots and
// labels, finger numbers for "dedo", gaps between strings for a barre.
std::vector<int> indices(const ListaCapas& capas, const char* rol) {
    std::vector<int> v;
    for (const CapaImagen* c : capas.conRol(QString::fromLatin1(rol)))
        v.push_back(c->indice);
    return v;
}

}  // namespace

// A tablet ignores the basic flag. On a phone the flag decides: basic gives 0.9 for both factors,
// while advanced splits them into 0.5 and 0.75 and is the one case that is not "grande".
TEST(GeometriaDiagramaAcorde, FactoresPorDispositivoYModo) {
    struct Caso {
        bool tableta, basico;
        double S, G;
        bool grande;
    };
    for (const Caso& c : {Caso{true, false, 1.0, 1.0, true}, Caso{true, true, 1.0, 1.0, true},
                          Caso{false, true, 0.9, 0.9, true}, Caso{false, false, 0.5, 0.75, false}}) {
        const auto f = GeometriaDiagramaAcorde::factores(c.tableta, c.basico);
        EXPECT_DOUBLE_EQ(f.S, c.S);
        EXPECT_DOUBLE_EQ(f.G, c.G);
        EXPECT_EQ(f.grande, c.grande);
    }
}

TEST(GeometriaDiagramaAcorde, VentanaDeTrastesYElevacion) {
    struct Caso {
        const char* nombre;
        RegistroPosicionAcorde r;
        int capo;
        double S;
        int primer;
        bool cejuela, numero;
        int filas, elevacion;
    };
    // Takes the record by value, so the marked copy leaves the shared one unmarked for the other
    // cases. The index counts frets from the voicing's start, not from the nut.
    auto conPosible = [](RegistroPosicionAcorde r, int i) {
        r.arrayCejillaEsPosibleEnTrastes[i] = 1;
        return r;
    };
    const RegistroPosicionAcorde doAbierto = comun::doMayorAbierto();
    const RegistroPosicionAcorde quinto = comun::voicing({5, 5, 6, 7, 7, 5}, 5, 9);
    // Start and capo are both at fret 2. The chart begins one fret higher, at 3, and its five rows
    // reach fret 7, enough for the highest note at 5.
    const RegistroPosicionAcorde conCapo = comun::voicing({4, 5, 4, 2, -1, -1}, 2, 4);
    // Frets 7 to 12 are six different frets, one more than the usual five rows, so the chart grows
    // instead of moving its start.
    RegistroPosicionAcorde seisFilas = comun::voicing({12, 10, 9, 7, -1, 8}, 7, 0);
    // Without a capo a voicing from fret 0 reaching fret 6 would start at fret 0 and put fret 6
    // below the last row; it starts at its lowest fretted note instead.
    const RegistroPosicionAcorde desborde = comun::voicing({0, 2, 4, 6, -1, -1}, 0, 4);
    // The lowest fretted note is already fret 1, so moving the start gains nothing: frets 1 to 6
    // need a sixth row, and the nut stays.
    const RegistroPosicionAcorde desbordeDesdeUno = comun::voicing({1, 3, 6, -1, -1, -1}, 0, 4);
    // The expected lifts fit a base of 6 or 2 multiplied by S and truncated: 6 * 0.9 = 5.4 gives
    // 5, 6 * 0.5 gives 3, and 2 * 0.9 = 1.8 gives 1. The larger base goes with a barre on the
    // first charted row under the nut or capo, the smaller one with a barre at the start in the
    // capo and no-nut cases. Under the nut, a start of 2 gives no lift.
    const Caso casos[] = {
        {"open C: nut, no number", doAbierto, 0, 1, 1, true, false, 5, 0},
        {"start 5, highest 7: number 5", quinto, 0, 1, 5, false, true, 5, 0},
        {"capo 2, start 2: chart from 3", conCapo, 2, 1, 3, false, true, 5, 0},
        {"span 6: six rows", seisFilas, 0, 1, 7, false, true, 6, 0},
        {"overflow starts at the lowest note", desborde, 0, 1, 2, false, true, 5, 0},
        {"overflow from fret 1 keeps the nut", desbordeDesdeUno, 0, 1, 1, true, false, 6, 0},
        {"nut, start 0, barre on 1", conPosible(doAbierto, 1), 0, 1, 1, true, false, 5, 6},
        {"nut, start 0, barre on 0 only", conPosible(doAbierto, 0), 0, 1, 1, true, false, 5, 0},
        {"nut, start 1, barre on 0", conPosible(comun::faMayorCejilla(1), 0), 0, 0.9, 1, true, false, 5, 5},
        {"nut, start 2: never", conPosible(comun::siMayorCejilla(), 0), 0, 1, 1, true, false, 5, 0},
        {"capo at start, barre on 1", conPosible(conCapo, 1), 2, 0.5, 3, false, true, 5, 3},
        {"capo at start, barre on 0", conPosible(conCapo, 0), 2, 0.9, 3, false, true, 5, 1},
        {"no nut, barre on 0", conPosible(quinto, 0), 0, 1, 5, false, true, 5, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto v = GeometriaDiagramaAcorde::ventana(c.r, c.capo, 6, c.S);
        EXPECT_EQ(v.primerTraste, c.primer);
        EXPECT_EQ(v.cejuela, c.cejuela);
        EXPECT_EQ(v.numeroInicio, c.numero);
        EXPECT_EQ(v.filas, c.filas);
        EXPECT_EQ(v.elevacion, c.elevacion);
    }
}

// Tables are indexed by string, 0 being the first, or by row, 0 being the top one. The left-handed
// table holds the same columns in the opposite order, so 28 and 130 change places.
TEST(GeometriaDiagramaAcorde, TablasDePosicionesPorManoYTamano) {
    const auto d = GeometriaDiagramaAcorde::tablas(1.0, 6, false);
    EXPECT_EQ(d.puntoX[5], 28);   // the sixth string on the left
    EXPECT_EQ(d.puntoX[0], 130);  // 28 + 5 * 20.5, truncated
    EXPECT_EQ(d.puntoY[2], 69);
    EXPECT_EQ(d.cejillaX[4], 56);
    EXPECT_EQ(d.cejillaY[0], 10);
    EXPECT_EQ(d.marcaX[5], 33);
    EXPECT_EQ(d.etiquetaX[0], 125);
    EXPECT_EQ(d.marcaY, 10);
    const auto z = GeometriaDiagramaAcorde::tablas(1.0, 6, true);
    EXPECT_EQ(z.puntoX[0], 28);
    EXPECT_EQ(z.puntoX[5], 130);
    // The pitch at half size is 10.5, not half of 20.5: with 10.25 the sixth row would fall at
    // 65.25 and truncate to 65 instead of 66. With seven strings the last one takes the left
    // column at 14, which puts index 5 one column in.
    const auto p = GeometriaDiagramaAcorde::tablas(0.5, 7, false);
    EXPECT_EQ(p.puntoX[5], 24);  // 14 + 10.5
    EXPECT_EQ(p.puntoY[5], 66);  // 14 + 5 * 10.5, truncated
    EXPECT_EQ(p.marcaY, 5);
}

// Ties the layers to the geometry tables: frames start half a pixel left of the table's column.
// For the dot of string index 1, 28 + 4 * 20.5 = 110, less 0.5, is 109.5.
TEST(DiagramaPosicionAcorde, DoAbiertoEnTableta) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    Diagrama d = crear(comun::doMayorAbierto());
    const ListaCapas& capas = d.vista->capas();

    // The muted sixth string gets a cross over its column and nothing else.
    ASSERT_EQ(indices(capas, "cruz"), std::vector<int>{5});
    EXPECT_EQ(capas.buscar("cruz")->marco.topLeft(), QPointF(32.5, 10));
    EXPECT_EQ(indices(capas, "anillo"), (std::vector<int>{0, 2}));
    EXPECT_EQ(capas.buscar("anillo", 2)->marco.topLeft(), QPointF(93.5, 10));
    EXPECT_EQ(indices(capas, "punto"), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(capas.buscar("punto", 1)->marco.topLeft(), QPointF(109.5, 28));  // fret 1, first row
    EXPECT_EQ(capas.buscar("punto", 4)->marco.topLeft(), QPointF(47.5, 69));   // fret 3, third row
    // These are finger numbers, not strings: the fingers sit on string indices 1, 3 and 4, as the
    // dots do.
    EXPECT_EQ(indices(capas, "dedo"), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(capas.buscar("cejuela"), nullptr);
    EXPECT_EQ(capas.buscar("numeroTraste"), nullptr);
    EXPECT_EQ(capas.buscar("estrella"), nullptr);

    // Labels under every sounding string, none under the muted one, on one line under the chart.
    EXPECT_EQ(indices(capas, "nota"), (std::vector<int>{0, 1, 2, 3, 4}));
    for (const CapaImagen* c : capas.conRol("nota"))
        EXPECT_DOUBLE_EQ(c->marco.top(), 20 + 110 + 4.5);
    // Labels start 5 to the left of the dot column: 28 + 20.5 truncates to 48, and 48 - 5 = 43.
    EXPECT_EQ(capas.buscar("nota", 4)->marco.left(), 43);
}

TEST(DiagramaPosicionAcorde, ZurdoEspejaLasColumnasYLaEstrellaQuedaALaDerecha) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    RegistroPosicionAcorde r = comun::doMayorAbierto();
    // The star depends on this mark in the record, not on the view's own basic argument, which
    // stays false here. Without it the open C chart has no star.
    r.esBasico = 1;
    Diagrama diestro = crear(r);
    Diagrama zurdo = crear(r, 2, true);
    EXPECT_EQ(zurdo.vista->capas().buscar("cruz")->marco.left(), 32.5 + 5 * 20 + 2);  // 135 - 0.5 - 2.5
    // Mirrored, string index 1 is the second column from the left, 28 + 20.5 truncated to 48. A
    // right-handed chart puts string index 4 there.
    EXPECT_EQ(zurdo.vista->capas().buscar("punto", 1)->marco.left(), 48 - 0.5);
    const QRectF e1 = diestro.vista->capas().buscar("estrella")->marco;
    const QRectF e2 = zurdo.vista->capas().buscar("estrella")->marco;
    EXPECT_EQ(e1, e2);
    // The equality above would also hold if both stars were misplaced in the same way, so the
    // position is pinned as well.
    EXPECT_EQ(e1, QRectF(145, 20, 18, 18));
    // Mirroring moves columns, never pictures: every label and finger reads as in the right-handed
    // chart.
    for (const char* rol : {"nota", "dedo"})
        for (const CapaImagen* c : zurdo.vista->capas().conRol(rol)) {
            const CapaImagen* par = diestro.vista->capas().buscar(rol, c->indice);
            ASSERT_NE(par, nullptr);
            // Compares the pixels, so a picture flipped along with its column would fail even
            // though its frame has the right size.
            EXPECT_EQ(c->imagen.toImage(), par->imagen.toImage()) << rol << " " << c->indice;
            EXPECT_EQ(c->marco.size(), par->marco.size());
        }
}

TEST(DiagramaPosicionAcorde, CejillaDeLaCuerdaUnoALaCinco) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    Diagrama d = crear(comun::siMayorCejilla());
    const auto cejillas = d.vista->capas().conRol("cejilla");
    // Fatal on failure, because the lines below read the first element.
    ASSERT_EQ(cejillas.size(), 1u);
    EXPECT_EQ(cejillas[0]->indice, 4);  // four gaps: strings 1 to 5
    // From the fifth string's column, over the second row (fret 2 under the nut).
    EXPECT_EQ(cejillas[0]->marco.topLeft(), QPointF(56, 30 + 0.5));
    // There is one barre and no thumb to alternate with, so it stays lit.
    EXPECT_EQ(cejillas[0]->parpadeo, vistas::Parpadeo::Ninguno);
    // The free column of the sixth string is now on the right, so the barre begins one column
    // further left than 56.
    Diagrama zurdo = crear(comun::siMayorCejilla(), 2, true);
    EXPECT_EQ(zurdo.vista->capas().buscar("cejilla")->marco.left(), 36);
}

// The chord has two fingerings that share one chart: thumb with a short barre, or a full barre.
// Their pictures carry opposite blink phases, so just one fingering shows at a time.
TEST(DiagramaPosicionAcorde, PulgarYCejillaSeTurnanCadaSegundo) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    // Declared before the chart so that it is destroyed after it: the view's blink runs on this
    // clock.
    animacion::ConductorAnimacionVirtual reloj;
    Diagrama d = crear(comun::laMayorPulgar());
    d.vista->show();  // it blinks while it is on screen
    const ListaCapas& capas = d.vista->capas();
    // Pictures that do not blink are left out, since they are lit in both phases and would hide
    // whether the change took place.
    auto visibles = [&](const char* rol) {
        std::vector<int> v;
        for (const CapaImagen* c : capas.conRol(rol))
            if (ListaCapas::opacidad(*c, d.vista->faseParpadeo()) > 0 &&
                c->parpadeo != vistas::Parpadeo::Ninguno)
                v.push_back(c->indice);
        return v;
    };
    // Half a second first, then whole seconds: the checks fall at 0.5, 1.5 and 2.5 s, in the
    // middle of a phase and away from the moment of change.
    reloj.avanzar(500, 10);
    EXPECT_EQ(visibles("dedo"), std::vector<int>{5});     // the thumb sign
    EXPECT_EQ(visibles("cejilla"), std::vector<int>{1});  // the barre over strings 1 and 2
    reloj.avanzar(1000, 10);
    EXPECT_EQ(visibles("dedo"), std::vector<int>{1});
    EXPECT_EQ(visibles("cejilla"), std::vector<int>{5});  // the full barre
    reloj.avanzar(1000, 10);
    EXPECT_EQ(visibles("dedo"), std::vector<int>{5});

    // A change of phase, once a second, repaints the blinking pictures.
    comun::RegistroPintadas pintadas(d.vista.get());
    // Paints recorded so far, such as those from showing the view, must not count; the total below
    // stands for a single second.
    pintadas.vaciar();
    reloj.avanzar(1000, 10);
    pintadas.entregar();
    EXPECT_EQ(pintadas.veces, 1);
    // Two conditions hold together: the repaint stays inside this frame, and the frame covers each
    // blinking picture. The first alone would allow a frame too small, which would leave stale
    // pixels behind.
    const QRect marco = capas.marcoParpadeo();
    EXPECT_TRUE(QRegion(marco).contains(pintadas.region.boundingRect()));
    for (const CapaImagen& c : capas.todas())
        EXPECT_TRUE(c.parpadeo == vistas::Parpadeo::Ninguno || QRectF(marco).contains(c.marco))
            << c.rol.toStdString() << c.indice;

    // Hidden (its tab not selected) it waits in its phase and is off the clock.
    d.vista->hide();
    // Read after hiding, then compared after a full second, long enough for a visible chart to
    // change phase.
    const int fase = d.vista->faseParpadeo();
    reloj.avanzar(1000, 10);
    EXPECT_EQ(d.vista->faseParpadeo(), fase);
    EXPECT_TRUE(animacion::AnimacionPropiedad::enMarcha().empty());
}

// No device is installed, so the default one applies, and the factor of 0.5 confirms it is an
// advanced phone. Mode 2 shows note names on a tablet; here the size suppresses them, while both
// barres remain and still alternate.
TEST(DiagramaPosicionAcorde, TelefonoAvanzadoSinDedosNiEtiquetasPeroConCejillaQueParpadea) {
    animacion::ConductorAnimacionVirtual reloj;
    Diagrama d = crear(comun::laMayorPulgar(), 2, false, false);
    EXPECT_DOUBLE_EQ(d.vista->factores().S, 0.5);
    const ListaCapas& capas = d.vista->capas();
    EXPECT_TRUE(capas.conRol("dedo").empty());
    EXPECT_TRUE(capas.conRol("nota").empty());
    EXPECT_TRUE(capas.conRol("intervalo").empty());
    EXPECT_EQ(capas.conRol("cejilla").size(), 2u);
    EXPECT_TRUE(capas.hayParpadeo());
}

TEST(DiagramaPosicionAcorde, EtiquetasPorModo) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    // Intervals above the record's root in mode 3, spelled names in modes 1 and 2.
    Diagrama intervalos = crear(comun::siMayorCejilla(), 3);
    EXPECT_TRUE(intervalos.vista->capas().conRol("nota").empty());
    EXPECT_EQ(indices(intervalos.vista->capas(), "intervalo"), (std::vector<int>{0, 1, 2, 3, 4}));
    // Five of the six strings sound in this chord, so five labels are expected in either mode.
    for (int modo : {1, 2}) {
        Diagrama notas = crear(comun::siMayorCejilla(), modo);
        EXPECT_TRUE(notas.vista->capas().conRol("intervalo").empty());
        EXPECT_EQ(notas.vista->capas().conRol("nota").size(), 5u);
    }
}

// Builds a second chart with another root and type while the first is alive, then renders the
// first again. Label state shared between views would change the earlier picture.
TEST(DiagramaPosicionAcorde, CadaDiagramaConservaLasEtiquetasDeSuTipo) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    Diagrama doMayor = crear(comun::doMayorAbierto());
    const QImage antes = comun::referencias::renderizar(*doMayor.vista);
    RegistroPosicionAcorde otro = comun::doMayorAbierto();
    otro.tonica = 9;
    Diagrama laMenor = crear(otro, 2, false, false, 6, 0, comun::tipoAcorde("1 b3 5", 9));
    EXPECT_EQ(comun::referencias::renderizar(*doMayor.vista), antes);
    // The frets are the same in both records, so this shows that root and type do alter the
    // picture; otherwise the check above would prove nothing.
    EXPECT_NE(comun::referencias::renderizar(*laMenor.vista), antes);
}

TEST(DiagramaPosicionAcorde, SeleccionMuestraElFondo) {
    Diagrama d = crear(comun::doMayorAbierto());
    EXPECT_FALSE(d.vista->seleccionado());
    d.vista->conmutadorSeleccion(true);
    EXPECT_TRUE(d.vista->seleccionado());
    // The background must come first in the list, ahead of the chart's own layers.
    EXPECT_EQ(d.vista->capas().todas().front().rol, "fondoSeleccionado");
    d.vista->conmutadorSeleccion(false);
    EXPECT_FALSE(d.vista->seleccionado());
}

TEST(DiagramaPosicionAcorde, EntradasMalasNoDibujanNadaIndebido) {
    DispositivoTemporal t(ui::Dispositivo::tableta());
    {
        DiagramaPosicionAcordeView v;
        v.initDiagramaPosicion(nullptr, 6, nullptr, {}, 1, 2, nullptr, nullptr, 0, false, false);
        EXPECT_TRUE(v.capas().todas().empty());
    }
    // Six and seven strings are drawn elsewhere in these tests; counts below or above leave the
    // view without a single layer, not with a partial chart.
    for (int cuerdas : {0, -1, 8}) {
        Diagrama d = crear(comun::doMayorAbierto(), 2, false, false, cuerdas);
        EXPECT_TRUE(d.vista->capas().todas().empty()) << cuerdas;
    }
    // No chord type: the chart without labels.
    Diagrama sinTipo = crear(comun::doMayorAbierto(), 2, false, false, 6, 0, nullptr, true);
    EXPECT_EQ(sinTipo.vista->capas().conRol("punto").size(), 3u);
    EXPECT_TRUE(sinTipo.vista->capas().conRol("nota").empty());

    // Fingers outside 0..5, pitch classes outside 0..11, a seventh slot and barre marks on a
    // six-string instrument, and barre tables beyond the chart: skipped, never indexed.
    RegistroPosicionAcorde r = comun::siMayorCejilla();
    // Row 2 of the table is two frets above the voicing's start. Spoiling strings 2 and 3 there
    // leaves the fingers of strings 1, 4 and 5, hence 1, 2, 1 below.
    r.arrayDedosEnUsoPorTrasteCuerda[2][1] = -1;
    r.arrayDedosEnUsoPorTrasteCuerda[2][2] = 9;
    r.arrayCuerdasNotas[3] = 14;
    r.arrayCuerdasTrastes[6] = 3;
    r.arrayCejillaSeUsaEnTrastesCuerdas[0][6] = 1;
    r.tonica = 11 + 12;  // read modulo 12, never as an index
    // The type is passed explicitly because crear would fall back to root 0 for 23, while the
    // record's root reads as 23 mod 12 = 11. Mode 3 is used so that the bad pitch class of string
    // index 3 shows as a gap in the intervals.
    Diagrama d = crear(r, 3, false, false, 6, 0, comun::tipoAcorde("1 3 5", 11));
    const ListaCapas& capas = d.vista->capas();
    EXPECT_EQ(indices(capas, "dedo"), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(indices(capas, "intervalo"), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(capas.buscar("punto", 6), nullptr);
    EXPECT_EQ(capas.buscar("cejilla")->indice, 4);

    // A note at fret 25 on a chart that cannot hold it stays off the chart.
    RegistroPosicionAcorde lejos = comun::voicing({25, 1, 0, -1, -1, -1}, 0, 0);
    Diagrama l = crear(lejos);
    for (const CapaImagen& c : l.vista->capas().todas())
        EXPECT_TRUE(comun::tinta::dentro(c, QRectF(QPointF(0, 0), l.vista->size()))) << c.rol.toStdString();
}

TEST(DiagramaPosicionAcorde, NadaSeDibujaFueraDeLaVista) {
    struct Caso {
        bool tableta, basico, zurdo;
        int cuerdas;
        RegistroPosicionAcorde r;
    };
    RegistroPosicionAcorde basico = comun::doMayorAbierto();
    basico.esBasico = 1;
    // Each record stretches the chart in its own direction: six rows make it taller, seven strings
    // wider, and the star adds a picture at the right edge.
    RegistroPosicionAcorde seis = comun::voicing({12, 10, 9, 7, -1, 8}, 7, 0);
    seis.esBasico = 1;
    RegistroPosicionAcorde siete = comun::voicing({0, 0, 0, 2, 3, 3, 3}, 0, 0);
    siete.esBasico = 1;
    const Caso casos[] = {
        {true, false, false, 6, basico}, {true, false, true, 6, seis},
        {true, false, false, 7, siete},  {false, true, true, 6, basico},
        {false, true, false, 7, siete},  {false, false, false, 6, seis},
        {false, false, true, 7, siete},  {true, false, false, 6, comun::laMayorPulgar()},
    };
    for (const Caso& c : casos) {
        // Lives for one turn of the loop, so each case starts from its own device and not from the
        // previous one.
        DispositivoTemporal t(c.tableta ? ui::Dispositivo::tableta() : ui::Dispositivo::telefono());
        Diagrama d = crear(c.r, 3, c.zurdo, c.basico, c.cuerdas);
        const QRectF vista(QPointF(0, 0), d.vista->size());
        for (const CapaImagen& capa : d.vista->capas().todas())
            EXPECT_TRUE(comun::tinta::dentro(capa, vista))
                << capa.rol.toStdString() << " " << capa.indice << " ink " << comun::tinta::deCapa(capa).x()
                << "," << comun::tinta::deCapa(capa).y() << " " << comun::tinta::deCapa(capa).right() << ","
                << comun::tinta::deCapa(capa).bottom() << " in " << vista.width() << "x" << vista.height()
                << " tablet " << c.tableta << " strings " << c.cuerdas;
    }
}

// The inner block ends the tablet's lifetime before the second chart is built, which is why that
// one is compared with a phone image.
TEST(DiagramaPosicionAcorde, ImagenesDeReferencia) {
    {
        DispositivoTemporal t(ui::Dispositivo::tableta());
        Diagrama d = crear(comun::doMayorAbierto());
        EXPECT_TRUE(comun::referencias::comparar(comun::referencias::renderizar(*d.vista), kReferencias,
                                                 QStringLiteral("diagrama_do_abierto_tableta")));
    }
    Diagrama d = crear(comun::siMayorCejilla());
    EXPECT_TRUE(comun::referencias::comparar(comun::referencias::renderizar(*d.vista), kReferencias,
                                             QStringLiteral("diagrama_si_cejilla_telefono_avanzado")));
}
