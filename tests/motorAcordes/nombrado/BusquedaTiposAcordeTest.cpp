#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "BusquedaPrueba.h"
#include "guitarra/DescripcionAfinacion.h"
#include "guitarra/Dudavura.h"
#include "modelo/Localizador.h"
#include "motorAcordes/MotorAcordes.h"
#include "plataforma/audio/DispositivoNulo.h"

using guitarra::DescripcionAfinacion;
using guitarra::Dudavura;
using guitarra::OpcionesDudavura;
using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

namespace {

using busquedaPrueba::acorde;
using busquedaPrueba::arpegio;
using busquedaPrueba::describir;
using motorAcordes::BusquedaTiposAcorde;
using motorAcordes::EstadoBusqueda;
using motorAcordes::Familia;
using motorAcordes::Grado;
using motorAcordes::ListaTiposAcordeBusqueda;
using motorAcordes::Longitud;
using motorAcordes::TipoAcordeBusqueda;
using motorAcordes::VarianteBusqueda;

bool tiene(const ListaTiposAcordeBusqueda& l, int tonica, Familia f) {
    return std::any_of(l.begin(), l.end(),
                       [&](const auto& t) { return t->tonica() == tonica && t->familia() == f; });
}

struct Comun {
    const char* que;
    std::initializer_list<int> notas;  // bass first for the fretted search
    int tonica;
    const char* corto;
    const char* largo;
};

// The best reading of common chords, in both searches and whatever note is in the bass.
TEST(BusquedaTiposAcorde, AcordesComunesEnCualquierInversion) {
    const Comun casos[] = {
        {"C major", {0, 4, 7}, 0, "", ""},
        {"C major, first inversion", {4, 7, 0}, 0, "", ""},
        {"C major, second inversion", {7, 0, 4}, 0, "", ""},
        {"C minor", {0, 3, 7}, 0, "m", "min"},
        {"C minor over G", {7, 0, 3}, 0, "m", "min"},
        {"C diminished", {0, 3, 6}, 0, "\u00B0", "dim"},
        {"C7", {0, 4, 7, 10}, 0, "7", "dom7"},
        {"C7 over B♭", {10, 0, 4, 7}, 0, "7", "dom7"},
        {"Cmaj7", {0, 4, 7, 11}, 0, "M7", "Maj7"},
        {"Cm7", {0, 3, 7, 10}, 0, "m7", "min7"},
        {"Cm7♭5", {0, 3, 6, 10}, 0, "\u00D87", "\u00BDdim7"},
        {"CmMaj7", {0, 3, 7, 11}, 0, "mM7", "minMaj7"},
        {"C7 without its fifth", {0, 4, 10}, 0, "7", "dom7"},
        {"C9", {0, 4, 7, 10, 2}, 0, "9", "dom9"},
        {"C13", {0, 4, 10, 9}, 0, "13", "dom13"},
        {"C6/9", {0, 4, 7, 9, 2}, 0, "69", "6 add9"},
        {"C7♭5", {0, 4, 6, 10}, 0, "7\u266D5", "dom7\u266D5"},
        {"C7♯5", {0, 4, 8, 10}, 0, "+7", "aug7"},
        {"C7♯9", {0, 4, 7, 10, 3}, 0, "7♯9", "dom7 add♯9"},
        {"Csus2", {0, 2, 7}, 0, "sus2", "sus2"},
        {"Csus4", {0, 5, 7}, 0, "sus", "sus4"},
        {"C7sus4", {0, 5, 7, 10}, 0, "7sus", "dom7sus4"},
        {"power chord", {0, 7}, 0, "5", "5"},
    };
    for (const Comun& c : casos) {
        for (int modo = 0; modo < 2; ++modo) {
            const auto l = modo == 0 ? acorde(c.notas) : arpegio(c.notas);
            ASSERT_FALSE(l.empty()) << c.que;
            EXPECT_EQ(l[0]->tonica(), c.tonica)
                << c.que << (modo ? " (arpeggio)\n" : " (chord)\n") << describir(l);
            EXPECT_EQ(l[0]->simbolo_corto_principal(), c.corto) << c.que << "\n" << describir(l);
            EXPECT_EQ(l[0]->simbolo_largo_principal(), c.largo) << c.que;
        }
    }
}

TEST(BusquedaTiposAcorde, AcordesSimetricosTomanLaRaizDelBajo) {
    // Every note of a diminished seventh or an augmented triad names the same chord; equal
    // readings keep their generation order, so the fretted search shows the bass as the root and
    // the arpeggio search the lowest pitch class.
    for (int bajo : {3, 6, 9}) {
        const auto l = acorde({bajo, (bajo + 3) % 12, (bajo + 6) % 12, (bajo + 9) % 12});
        EXPECT_EQ(l[0]->tonica(), bajo);
        EXPECT_EQ(l[0]->simbolo_corto_principal(), "\u00B07");
        int conDim7 = 0;
        for (const auto& t : l)
            conDim7 += t->simbolo_corto_principal() == "\u00B07";
        EXPECT_EQ(conDim7, 4) << describir(l);
    }
    const auto a = arpegio({4, 8, 0});
    EXPECT_EQ(a[0]->tonica(), 0);
    EXPECT_EQ(a[0]->simbolo_corto_principal(), "+");
    EXPECT_EQ(acorde({8, 0, 4})[0]->tonica(), 8);
    // Csus2 and Gsus4 are the same notes; the bass decides which comes first.
    EXPECT_EQ(acorde({7, 0, 2})[0]->simbolo_corto_principal(), "sus");
    EXPECT_EQ(acorde({7, 0, 2})[0]->tonica(), 7);
}

TEST(BusquedaTiposAcorde, SextasFrenteASeptimasMenores) {
    // C E G A: A minor seventh ranks before C sixth (the seventh family first); the "otros"
    // reading of C goes because a sixth on C says the same.
    const auto l = arpegio({0, 4, 7, 9});
    EXPECT_EQ(l[0]->tonica(), 9);
    EXPECT_EQ(l[0]->simbolo_corto_principal(), "m7");
    EXPECT_TRUE(tiene(l, 0, Familia::Sexta)) << describir(l);
    EXPECT_FALSE(tiene(l, 0, Familia::Otros)) << describir(l);
    const auto c = acorde({0, 4, 7, 9});
    EXPECT_TRUE(tiene(c, 0, Familia::Sexta));
    EXPECT_FALSE(tiene(c, 0, Familia::Otros));
}

TEST(BusquedaTiposAcorde, DosNotasYUna) {
    // C G: a fifth on C and a fourth on G, equal in every key; both stay.
    for (const auto& l : {arpegio({0, 7}), acorde({0, 7}), acorde({7, 0})}) {
        ASSERT_EQ(l.size(), 2u) << describir(l);
        EXPECT_TRUE(tiene(l, 0, Familia::Quinta));
        EXPECT_TRUE(tiene(l, 7, Familia::Cuarta));
    }
    // C E♭: no third seeds; four incomplete readings, and no full chord removes them.
    const auto m3 = acorde({0, 3});
    ASSERT_EQ(m3.size(), 4u) << describir(m3);
    for (const auto& t : m3)
        EXPECT_TRUE(t->esIncompleto());
    EXPECT_EQ(m3[0]->simbolo_corto_principal(), "m (no 5)");
    // One note: exactly one empty reading on it.
    for (const auto& l : {arpegio({5}), acorde({5})}) {
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0]->tonica(), 5);
        EXPECT_TRUE(l[0]->esIncompleto());
        EXPECT_EQ(l[0]->simbolo_corto_principal(), "");
    }
}

// ---- Ranking and pruning on hand-built readings ----

std::shared_ptr<TipoAcordeBusqueda> lectura(Familia f, int tonica, int extra, int alteraciones,
                                            int prioridad = 0) {
    auto t = std::make_shared<TipoAcordeBusqueda>();
    t->setFamilia(f);
    t->setTonica(tonica);
    t->setEsIncompleto(f == Familia::Incompleto);
    t->setNumeroNotas(4);
    t->setNumeroNotasExtra(extra);
    t->setNumeroAlteraciones(alteraciones);
    t->setNumeroTotalNotasExtraYAlteraciones(extra + alteraciones);
    t->setPrioridadTipo(prioridad);
    return t;
}

TEST(BusquedaTiposAcorde, OrdenPorLasCincoClaves) {
    ListaTiposAcordeBusqueda l{
        lectura(Familia::Incompleto, 0, 0, 0, 8),  // incomplete last whatever its counts
        lectura(Familia::Otros, 1, 1, 1, 1),       // total 2
        lectura(Familia::Septima, 2, 0, 1, 2),     // total 1, extra 0
        lectura(Familia::Otros, 3, 1, 0, 1),       // total 1, extra 1, priority 1
        lectura(Familia::Sexta, 4, 1, 0, 3),       // total 1, extra 1, priority 3
        lectura(Familia::Otros, 5, 1, 0, 1),       // ties with tonica 3: keeps its place after it
        lectura(Familia::Septima, 6, 0, 0, 2),     // total 0
    };
    BusquedaTiposAcorde::ordenar(l);
    std::vector<int> orden;
    for (const auto& t : l)
        orden.push_back(t->tonica());
    EXPECT_EQ(orden, (std::vector<int>{6, 2, 3, 5, 4, 1, 0}));
}

std::vector<int> tonicasTrasPodar(ListaTiposAcordeBusqueda l,
                                  VarianteBusqueda v = VarianteBusqueda::Acordes) {
    BusquedaTiposAcorde::podar(l, v);
    std::vector<int> r;
    for (const auto& t : l)
        r.push_back(t->tonica());
    return r;
}

TEST(BusquedaTiposAcorde, PodaContraLaPrimeraLectura) {
    using V = std::vector<int>;
    // Seventh against seventh: one more extra note on the same root goes, the same counts stay;
    // another root is allowed one more alteration when the best has none.
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Septima, 0, 0, 0), lectura(Familia::Septima, 0, 1, 0),
                                lectura(Familia::Septima, 0, 0, 0)}),
              (V{0, 0}));
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Septima, 0, 0, 0), lectura(Familia::Septima, 5, 0, 1),
                                lectura(Familia::Septima, 0, 0, 1)}),
              (V{0, 5}));
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Septima, 0, 0, 1), lectura(Familia::Septima, 5, 0, 2)}),
              (V{0}));
    // A thirteenth tolerates a sixth with two more notes, a ninth with one.
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Decimotercera, 0, 0, 0), lectura(Familia::Sexta, 0, 2, 0)}),
              (V{0, 0}));
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Novena, 0, 0, 0), lectura(Familia::Sexta, 0, 2, 0)}),
              (V{0}));
    // Too many extras or alterations go whatever the best is; row 0 itself always stays.
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Otros, 0, 3, 0), lectura(Familia::Otros, 1, 3, 0)}), (V{0}));
    // An "otros" reading goes when a sixth on its root is anywhere in the list, even after it.
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Septima, 9, 0, 0), lectura(Familia::Otros, 0, 0, 0),
                                lectura(Familia::Sexta, 0, 0, 0)}),
              (V{9, 0}));
    // A full chord seen anywhere, even one dropped, removes every incomplete reading.
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Quinta, 0, 0, 0), lectura(Familia::Septima, 3, 3, 0)}),
              (V{0}));
    auto incompleta = lectura(Familia::Incompleto, 4, 0, 0);
    incompleta->setOmision(motorAcordes::Omision::No5, true);
    EXPECT_EQ(
        tonicasTrasPodar({lectura(Familia::Quinta, 0, 0, 0), lectura(Familia::Septima, 3, 3, 0), incompleta}),
        (V{0}));
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Quinta, 0, 0, 0), incompleta}), (V{0}));
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Tercera, 0, 0, 0), incompleta}), (V{0, 4}));
    // Clashing notes: a doubled fifth, two qualities, two omissions, an incomplete reading that
    // omits nothing.
    auto quintas = lectura(Familia::Otros, 2, 1, 0);
    quintas->setAdd(Grado::B5, true);
    quintas->setAdd(Grado::S5, true);
    auto calidades = lectura(Familia::Otros, 3, 0, 0);
    calidades->setEsMenor(true);
    calidades->setEsSuspendido(true);
    auto omisiones = lectura(Familia::Incompleto, 4, 0, 0);
    omisiones->setOmision(motorAcordes::Omision::No5, true);
    omisiones->setOmision(motorAcordes::Omision::No3, true);
    auto nada = lectura(Familia::Incompleto, 5, 0, 0);
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Tercera, 0, 2, 0), quintas, calidades, omisiones, nada}),
              (V{0}));
}

TEST(BusquedaTiposAcorde, PodaDeArpegiosConSeptimaYTrecenaAnadidas) {
    // Only the arpeggio search refuses an "otros" reading with an added ♭7 and an added 13.
    auto fila = [] {
        auto t = lectura(Familia::Otros, 5, 2, 0);
        t->setAdd(Grado::B7, true);
        t->setAdd(Grado::I13, true);
        return t;
    };
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Otros, 0, 2, 0), fila()}, VarianteBusqueda::Acordes),
              (std::vector<int>{0, 5}));
    EXPECT_EQ(tonicasTrasPodar({lectura(Familia::Otros, 0, 2, 0), fila()}, VarianteBusqueda::Arpegios),
              (std::vector<int>{0}));
}

TEST(BusquedaTiposAcorde, SemillasPorRaiz) {
    auto familias = [](std::initializer_list<int> notas, int tonica) {
        std::array<int, 12> f{};
        int n = 0;
        for (int x : notas) {
            f[(x - tonica + 12) % 12] = 1;
            ++n;
        }
        std::vector<Familia> r;
        BusquedaTiposAcorde::sembrar(f, n, tonica, [&](std::shared_ptr<TipoAcordeBusqueda> t) {
            r.push_back(t->familia());
            EXPECT_EQ(t->tonica(), tonica);
            EXPECT_EQ(t->numeroNotas(), n);
        });
        return r;
    };
    using F = Familia;
    using V = std::vector<Familia>;
    EXPECT_EQ(familias({0, 4, 7}, 0), (V{F::Otros}));
    EXPECT_EQ(familias({0, 4, 7}, 4), (V{F::Otros}));
    EXPECT_EQ(familias({0, 4, 7}, 7), (V{F::Incompleto}));
    EXPECT_EQ(familias({0, 4, 7, 9}, 0), (V{F::Sexta, F::Otros}));
    EXPECT_EQ(familias({0, 4, 7, 9}, 9), (V{F::Septima, F::Otros}));
    EXPECT_EQ(familias({0, 4, 9, 10}, 0), (V{F::Decimotercera, F::Sexta}));
    EXPECT_EQ(familias({0, 9, 10}, 0), (V{F::Incompleto}));  // three notes: neither 13 nor 6
    EXPECT_EQ(familias({0, 2, 5, 10}, 0), (V{F::Undecima, F::Novena, F::Septima}));
    EXPECT_EQ(familias({0, 2, 7, 10}, 0), (V{F::Novena, F::Septima, F::Otros}));
    EXPECT_EQ(familias({0, 4}, 0), (V{F::Tercera}));
    EXPECT_EQ(familias({0, 3}, 0), (V{F::Incompleto}));  // a minor third never seeds a third
}

TEST(BusquedaTiposAcorde, SinNotasNiSeleccion) {
    BusquedaTiposAcorde b;
    std::int32_t ninguna[12] = {};
    std::int32_t c[12] = {1};
    ASSERT_EQ(b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(c, busquedaPrueba::notasIngles()),
              EstadoBusqueda::ConResultados);
    const auto previo = b.tipoAcordeSeleccionadoEnModoBusqueda;
    EXPECT_EQ(
        b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(ninguna, busquedaPrueba::notasIngles()),
        EstadoBusqueda::SinNotas);
    EXPECT_TRUE(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.empty());
    EXPECT_EQ(b.contadorNotasSeleccionadasParaModoBusquedaArpegio, 0);
    EXPECT_EQ(b.tipoAcordeSeleccionadoEnModoBusqueda, previo);
    // Values other than 1 are not selected; the twelve values are copied.
    std::int32_t raras[12] = {2, -1, 1, 0, 0, 0, 0, 7, 0, 0, 0, 0};
    b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(raras, busquedaPrueba::notasIngles());
    raras[7] = 1;
    EXPECT_EQ(b.contadorNotasSeleccionadasParaModoBusquedaArpegio, 1);
    EXPECT_EQ(b.arrayNotasSeleccionadasEnModoBusquedaArpegio[7], 0);
    EXPECT_EQ(b.tipoAcordeSeleccionadoEnModoBusqueda->tonica(), 2);
    EXPECT_FALSE(b.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(1));
    EXPECT_FALSE(b.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(-1));
}

// Every text a result carries, so that a text left over from an earlier result shows.
std::string huella(const TipoAcordeBusqueda& t) {
    std::string s = describir(t) + " " + t.intervaloDetalle7SufijoTextoLargo() + t.prefijoPrincipalCorto();
    for (int p = 0; p < 12; ++p)
        s += " " + busquedaPrueba::nombre(t, p) + t.arraySimbolosIntervalosEnTipoDeAcorde()[p] +
             t.arraySimbolosNotasEnTipoDeAcordeSegunSeleccionParaPentagrama()[p] +
             std::to_string(t.intervalo(p)) + std::to_string(t.getArrayNotasAcorde()[p]);
    auto pieza = [&s](auto&& texto) {
        for (int l = 0; l < 3; ++l)
            s += "|" + texto(static_cast<motorAcordes::Longitud>(l));
    };
    for (int g = 0; g < motorAcordes::kGrados; ++g) {
        pieza([&](auto l) { return t.textoDetalle(static_cast<Grado>(g), l); });
        pieza([&](auto l) { return t.textoAdd(static_cast<Grado>(g), l); });
    }
    for (int o = 0; o < motorAcordes::kOmisiones; ++o)
        pieza([&](auto l) { return t.textoOmision(static_cast<motorAcordes::Omision>(o), l); });
    for (int p = 0; p < motorAcordes::kPrefijos; ++p)
        pieza([&](auto l) { return t.textoPrefijo(static_cast<motorAcordes::Prefijo>(p), l); });
    pieza([&](auto l) { return t.textoPrincipal(l); });
    return s;
}

std::vector<std::string> huellas(const ListaTiposAcordeBusqueda& l) {
    std::vector<std::string> v;
    for (const auto& t : l)
        v.push_back(huella(*t));
    return v;
}

// A screen keeps one search and runs it tap after tap: what a search gives must not depend on what
// the one before it gave, and a result someone still holds must outlive the searches after it.
TEST(BusquedaTiposAcorde, CadaBusquedaComoLaPrimera) {
    BusquedaTiposAcorde b;
    auto arpegioEn = [&b](std::initializer_list<int> notas) {
        const auto s = busquedaPrueba::seleccion(notas);
        std::int32_t crudo[12];
        std::copy(s.begin(), s.end(), crudo);
        b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(crudo, busquedaPrueba::notasIngles());
        return huellas(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda);
    };
    auto acordeEn = [&b](std::initializer_list<int> desdeElBajo) {
        BusquedaTiposAcorde::Enteros12 l{};
        std::copy(desdeElBajo.begin(), desdeElBajo.end(), l.begin());
        b.buscarTiposDeAcordeParaNotas(l, static_cast<int>(desdeElBajo.size()),
                                       busquedaPrueba::notasIngles());
        return huellas(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda);
    };

    // Many readings with long texts, then fewer and shorter ones, in both searches and back.
    ASSERT_EQ(arpegioEn({0, 2, 3, 4, 6, 9}), huellas(arpegio({0, 2, 3, 4, 6, 9})));
    ASSERT_GE(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.size(), 2u);
    const auto retenido = b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[1];
    const auto seleccionado = b.tipoAcordeSeleccionadoEnModoBusqueda;
    const std::string huellaRetenido = huella(*retenido), huellaSeleccionado = huella(*seleccionado);

    EXPECT_EQ(arpegioEn({0, 4, 7}), huellas(arpegio({0, 4, 7})));
    EXPECT_EQ(acordeEn({4, 0, 7, 10, 1}), huellas(acorde({4, 0, 7, 10, 1})));
    EXPECT_EQ(acordeEn({0, 3, 4, 5}), huellas(acorde({0, 3, 4, 5})));
    EXPECT_EQ(arpegioEn({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
              huellas(arpegio({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})));
    EXPECT_EQ(arpegioEn({0, 4, 7, 11}), huellas(arpegio({0, 4, 7, 11})));
    EXPECT_EQ(huella(*retenido), huellaRetenido);
    EXPECT_EQ(huella(*seleccionado), huellaSeleccionado);
}

// A result's symbols and name are joined from its pieces when it is made; the pieces' own texts
// are read later, from the names of the pieces. Read back in the symbols' order, they must give the
// same three texts (the name up to its spacing, which is tidied after the join).
std::string unidas(const TipoAcordeBusqueda& t, Longitud l) {
    using motorAcordes::Omision;
    using motorAcordes::Prefijo;
    std::string s = t.textoDetalle(Grado::B3, l);
    for (Prefijo p : {Prefijo::B5, Prefijo::S5, Prefijo::I7})
        s += t.textoPrefijo(p, l);
    if (l == Longitud::Corto)
        s += t.prefijoPrincipalCorto();
    s += t.textoPrincipal(l);
    if (l == Longitud::Largo)
        s += t.intervaloDetalle7SufijoTextoLargo();
    for (Grado g : {Grado::I3, Grado::B2, Grado::I2, Grado::I4, Grado::B5, Grado::I5, Grado::S5, Grado::I6,
                    Grado::BB7, Grado::B7, Grado::I7, Grado::B9, Grado::I9, Grado::S9, Grado::I11, Grado::S11,
                    Grado::B13, Grado::I13})
        s += t.textoDetalle(g, l);
    for (int g = 0; g < motorAcordes::kGradosConTexto; ++g)
        s += t.textoAdd(static_cast<Grado>(g), l);
    for (int o = 0; o < motorAcordes::kOmisiones; ++o)
        s += t.textoOmision(static_cast<Omision>(o), l);
    return s;
}

std::string sinEspacios(std::string s) {
    std::erase(s, ' ');
    return s;
}

TEST(BusquedaTiposAcorde, LasPiezasLeidasDanLosSimbolosYElNombre) {
    modelo::LocalizadorTemporal loc([](const std::string& clave) { return "<" + clave + ">"; },
                                    [] { return std::uint64_t{7}; });
    BusquedaTiposAcorde b;
    int leidas = 0;
    auto comprobar = [&](const std::string& caso) {
        for (const auto& p : b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda) {
            const TipoAcordeBusqueda& t = *p;
            ++leidas;
            ASSERT_EQ(unidas(t, Longitud::Texto), t.simbolo_corto_principal()) << caso;
            ASSERT_EQ(unidas(t, Longitud::Corto), t.simbolo_largo_principal()) << caso;
            ASSERT_EQ(sinEspacios(unidas(t, Longitud::Largo)), sinEspacios(t.nombreAcorde())) << caso;
            // Written pieces start from the texts read.
            TipoAcordeBusqueda c = t.copiaMutable();
            c.textoPrincipal(Longitud::Corto) += "";
            c.textoDetalle(Grado::B3, Longitud::Largo) += "";
            ASSERT_EQ(unidas(c, Longitud::Largo), unidas(t, Longitud::Largo)) << caso;
        }
    };
    for (int mascara = 1; mascara < 4096; ++mascara) {
        std::int32_t sel[12];
        std::vector<int> notas;
        for (int p = 0; p < 12; ++p) {
            sel[p] = (mascara >> p) & 1;
            if (sel[p])
                notas.push_back(p);
        }
        b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(sel, busquedaPrueba::notasIngles());
        comprobar("arpegio " + std::to_string(mascara));
        if (notas.size() > 4)
            continue;
        for (std::size_t bajo = 0; bajo < notas.size(); ++bajo) {
            BusquedaTiposAcorde::Enteros12 l{};
            std::rotate_copy(notas.begin(), notas.begin() + static_cast<std::ptrdiff_t>(bajo), notas.end(),
                             l.begin());
            b.buscarTiposDeAcordeParaNotas(l, static_cast<int>(notas.size()), busquedaPrueba::notasIngles());
            comprobar("acorde " + std::to_string(mascara) + " bajo " + std::to_string(bajo));
        }
    }
    EXPECT_GT(leidas, 10000);
}

// The long texts are looked up once per language and kept between searches: a search after a
// language change names in the new language, and a result from before keeps the texts it had.
TEST(BusquedaTiposAcorde, LosTextosLargosSiguenAlIdioma) {
    std::string idioma = "en";
    std::uint64_t version = 1;
    int consultas = 0;
    modelo::LocalizadorTemporal loc(
        [&](const std::string& clave) {
            ++consultas;
            return idioma + ":" + clave;
        },
        [&] { return version; });
    BusquedaTiposAcorde b;
    const auto cm7 = busquedaPrueba::seleccion({0, 3, 7, 10});
    std::int32_t crudo[12];
    std::copy(cm7.begin(), cm7.end(), crudo);
    auto buscar = [&] {
        b.buscarTiposDeAcordeEnModoArpegioParaNotasSeleccionadas(crudo, busquedaPrueba::notasIngles());
        return b.tipoAcordeSeleccionadoEnModoBusqueda;
    };

    const auto ingles = buscar();
    ASSERT_TRUE(ingles);
    const std::string nombreIngles = ingles->nombreAcorde();
    EXPECT_NE(nombreIngles.find("en:Menor"), std::string::npos) << nombreIngles;
    EXPECT_EQ(ingles->textoDetalle(Grado::B3, motorAcordes::Longitud::Largo), " en:Menor");
    EXPECT_EQ(ingles->arraySimbolosIntervalosEnTipoDeAcorde()[0], "en:SimboloFundamental");

    // The same language: nothing is looked up again.
    consultas = 0;
    EXPECT_EQ(buscar()->nombreAcorde(), nombreIngles);
    EXPECT_EQ(consultas, 0);

    idioma = "es";
    ++version;
    const auto espanol = buscar();
    EXPECT_GT(consultas, 0);
    EXPECT_NE(espanol->nombreAcorde().find("es:Menor"), std::string::npos) << espanol->nombreAcorde();
    EXPECT_EQ(espanol->textoDetalle(Grado::B3, motorAcordes::Longitud::Largo), " es:Menor");
    EXPECT_EQ(espanol->arraySimbolosIntervalosEnTipoDeAcorde()[0], "es:SimboloFundamental");
    EXPECT_EQ(ingles->nombreAcorde(), nombreIngles);
    EXPECT_EQ(ingles->textoDetalle(Grado::B3, motorAcordes::Longitud::Largo), " en:Menor");

    // A lookup that reports no version may change at any time: every search looks up afresh.
    {
        modelo::LocalizadorTemporal sinVersion(
            [&](const std::string& clave) { return idioma + ":" + clave; });
        idioma = "fr";
        EXPECT_NE(buscar()->nombreAcorde().find("fr:Menor"), std::string::npos);
        idioma = "de";
        EXPECT_NE(buscar()->nombreAcorde().find("de:Menor"), std::string::npos);
    }
    // Back to the versioned lookup, which now answers in German.
    EXPECT_NE(buscar()->nombreAcorde().find("de:Menor"), std::string::npos);
}

TEST(BusquedaTiposAcorde, ListaDeNotasConValoresFueraDeRango) {
    // Repeats and values outside 0..11 are skipped; a count past the list reads no further.
    BusquedaTiposAcorde b;
    std::array<int, 12> l{7, -1, 12, 7, 0, 4, 99, -7, 0, 4, 0, 0};
    ASSERT_EQ(b.buscarTiposDeAcordeParaNotas(l, 40, busquedaPrueba::notasIngles()),
              EstadoBusqueda::ConResultados);
    EXPECT_EQ(b.posicionAcordeEnModoBusqueda.numeroNotasTocadas, 3);
    EXPECT_EQ(b.posicionAcordeEnModoBusqueda.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[0], 7);
    EXPECT_EQ(b.tipoAcordeSeleccionadoEnModoBusqueda->tonica(), 0);
    std::array<int, 12> nada{-1, -1};
    EXPECT_EQ(b.buscarTiposDeAcordeParaNotas(nada, 2, busquedaPrueba::notasIngles()),
              EstadoBusqueda::SinLecturas);
    EXPECT_TRUE(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.empty());
}

// ---- The fretted search on a guitar ----

class BusquedaEnMastil : public ::testing::Test {
  protected:
    BusquedaEnMastil() : guitarra(sinSonido()) {
        DescripcionAfinacion a;
        a.arrayCuerdasNotas.fill(-1);
        a.arrayCuerdasOctavas.fill(-1);
        const int notas[6] = {4, 11, 7, 2, 9, 4}, octavas[6] = {4, 3, 3, 3, 2, 2};  // E A D G B E
        for (int i = 0; i < 6; ++i) {
            a.arrayCuerdasNotas[i] = notas[i];
            a.arrayCuerdasOctavas[i] = octavas[i];
        }
        a.numeroCuerdas = 6;
        EXPECT_TRUE(guitarra.afinar(a));
    }
    static OpcionesDudavura sinSonido() {
        OpcionesDudavura o;
        o.dispositivo = std::make_shared<audio::DispositivoNulo>();
        o.buscarRecurso = [](const std::string&, const std::string&) { return std::filesystem::path{}; };
        return o;
    }
    EstadoBusqueda buscar(const std::int32_t (&trastes)[7], bool jugable = true) {
        return b.buscarTiposDeAcordeParaPosibles(trastes, guitarra, busquedaPrueba::notasIngles(),
                                                 [&](RegistroPosicionAcorde&, int ti) {
                                                     trasteInicioVisto = ti;
                                                     return jugable;
                                                 });
    }
    Dudavura guitarra;
    BusquedaTiposAcorde b;
    int trasteInicioVisto = -1;
};

TEST_F(BusquedaEnMastil, DoMayorAbierto) {
    const std::int32_t trastes[7] = {0, 1, 0, 2, 3, -1, -1};  // x32010
    ASSERT_EQ(buscar(trastes), EstadoBusqueda::ConResultados);
    const RegistroPosicionAcorde& r = b.posicionAcordeEnModoBusqueda;
    EXPECT_EQ(b.contadorCuerdasUsadasParaModoBusquedaAcorde, 5);
    EXPECT_EQ(r.trasteInicio, 0);
    EXPECT_EQ(trasteInicioVisto, 0);
    EXPECT_EQ(r.notaBajoOAguda, 0);
    EXPECT_EQ(r.numeroNotasTocadas, 3);
    EXPECT_EQ(r.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[0], 0);
    EXPECT_EQ(r.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[1], 4);
    EXPECT_EQ(r.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave[2], 7);
    EXPECT_EQ(r.arrayContadorNotas[0], 2);  // doubled notes are counted, not re-read as intervals
    EXPECT_EQ(r.arrayContadorNotas[4], 2);
    EXPECT_EQ(r.arrayCuerdasNotas[5], -1);
    ASSERT_FALSE(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.empty());
    EXPECT_EQ(b.tipoAcordeSeleccionadoEnModoBusqueda, b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[0]);
    EXPECT_EQ(r.tonica, 0);
    EXPECT_EQ(busquedaPrueba::nombre(*b.tipoAcordeSeleccionadoEnModoBusqueda, 4), "E");

    // Choosing another row copies its root into the record.
    const auto& lista = b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda;
    for (std::size_t k = 0; k < lista.size(); ++k) {
        ASSERT_TRUE(b.seleccionarTipoAcordeEnTablaBusquedaTipoAcordes(static_cast<int>(k)));
        EXPECT_EQ(b.posicionAcordeEnModoBusqueda.tonica, lista[k]->tonica());
    }
}

TEST_F(BusquedaEnMastil, CuerdasYTrastesFueraDelInstrumentoNoSuenan) {
    // Only the seventh slot is used on a six-string guitar, and a fret past 24: nothing sounds.
    const std::int32_t fuera[7] = {25, -1, -1, -1, -1, -1, 3};
    EXPECT_EQ(buscar(fuera), EstadoBusqueda::SinNotas);
    EXPECT_EQ(b.contadorCuerdasUsadasParaModoBusquedaAcorde, 0);
    EXPECT_EQ(b.posicionAcordeEnModoBusqueda.numeroNotasTocadas, 0);
    EXPECT_TRUE(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.empty());

    const std::int32_t conSeptima[7] = {-1, -1, -1, -1, -1, 0, 5};
    ASSERT_EQ(buscar(conSeptima), EstadoBusqueda::ConResultados);
    EXPECT_EQ(b.posicionAcordeEnModoBusqueda.arrayCuerdasTrastes[6], -1);
    EXPECT_EQ(b.posicionAcordeEnModoBusqueda.numeroNotasTocadas, 1);
    ASSERT_EQ(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.size(), 1u);
    EXPECT_EQ(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda[0]->tonica(), 4);
}

TEST_F(BusquedaEnMastil, UnaPosicionInjugableSeNombraSinDedos) {
    b.posicionAcordeEnModoBusqueda.arrayDedosEnUsoPorTrasteCuerda[2][3] = 2;
    b.posicionAcordeEnModoBusqueda.arrayCejillaSeUsaEnTrastesCuerdas[0][0] = 1;
    b.posicionAcordeEnModoBusqueda.arrayCejillaEsPosibleEnTrastes[4] = 1;
    b.posicionAcordeEnModoBusqueda.arrayNumDedosNecesariosEnTraste[1] = 3;
    const std::int32_t trastes[7] = {0, 12, 0, 14, 3, 0, -1};
    ASSERT_EQ(buscar(trastes, false), EstadoBusqueda::ConResultados);
    const RegistroPosicionAcorde& r = b.posicionAcordeEnModoBusqueda;
    EXPECT_EQ(r.arrayDedosEnUsoPorTrasteCuerda[2][3], -1);
    EXPECT_EQ(r.arrayCejillaSeUsaEnTrastesCuerdas[0][0], 0);
    EXPECT_EQ(r.arrayCejillaEsPosibleEnTrastes[4], 0);
    EXPECT_EQ(r.arrayNumDedosNecesariosEnTraste[1], 0);
    EXPECT_FALSE(b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda.empty());
}

TEST_F(BusquedaEnMastil, UnaSeptimaConNovenaBemolNoEscondeSuSeptima) {
    // x32323: C E B♭ C♯ G. Read over C♯ it was "°M7", which says nothing of the B♭.
    const std::int32_t trastes[7] = {3, 2, 3, 2, 3, -1, -1};
    ASSERT_EQ(buscar(trastes), EstadoBusqueda::ConResultados);
    const std::array<int, 12> suenan = busquedaPrueba::seleccion({0, 1, 4, 7, 10});
    bool septimaNovenaBemol = false;
    for (const auto& t : b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda) {
        EXPECT_EQ(busquedaPrueba::notasSinNombrar(*t, suenan), "") << busquedaPrueba::describir(*t);
        septimaNovenaBemol |= t->tonica() == 0 && t->simbolo_corto_principal() == "7\u266D9";
    }
    EXPECT_TRUE(septimaNovenaBemol) << busquedaPrueba::describir(
        b.arrayTiposAcordeParaPosicionAcordeEnModoBusqueda);
}

TEST_F(BusquedaEnMastil, ConElMotorDeAcordes) {
    MotorAcordes motor(&guitarra);
    motor.arrayNotas = busquedaPrueba::notasIngles();
    const std::int32_t mi7[7] = {0, 3, 1, 0, 2, 0, -1};  // E7 (020130)
    ASSERT_EQ(b.buscarTiposDeAcordeParaPosibles(mi7, motor), EstadoBusqueda::ConResultados);
    EXPECT_EQ(b.tipoAcordeSeleccionadoEnModoBusqueda->tonica(), 4);
    EXPECT_EQ(b.tipoAcordeSeleccionadoEnModoBusqueda->simbolo_corto_principal(), "7");
    EXPECT_EQ(busquedaPrueba::nombre(*b.tipoAcordeSeleccionadoEnModoBusqueda, 8), "G\u266F");

    MotorAcordes sinGuitarra;
    EXPECT_EQ(b.buscarTiposDeAcordeParaPosibles(mi7, sinGuitarra), EstadoBusqueda::SinNotas);
}

}  // namespace

}  // namespace motorAcordes
