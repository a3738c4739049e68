/*
 * Runs the arpeggio generator over each stored tuning of six or seven strings and checks its
 * output cell by cell. The tuning ids are gathered from the shared base before the tests run and
 * become the parameters; each test then finds its tuning again by id in that same base. Inside one
 * test the capo, chord type and root vary, so the text built for each combination is what tells
 * failures apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BaseArpegiosPrueba.h"
#include "arpegios/GeneradorPosicionesArpegio.h"
#include "comun/CarpetaTemporal.h"
#include "escalas/GeneradorPosicionesEscala.h"
#include "modelo/Acordes.h"
#include "modelo/Afinaciones.h"
#include "plataforma/almacen/ContextoObjetos.h"
#include "plataforma/almacen/CoordinadorAlmacenes.h"
#include "plataforma/recursos/Recursos.h"

namespace {

using arpegios::Mastil;
using arpegios::NotasArpegio;
using arpegios::PatronCuerdasTrastes;

class BarridoAfinacion : public ::testing::TestWithParam<std::string> {};

// Every stored chord type on every root with the capo at 0 and 5: each position holds every chord
// tone and nothing else, each note where the neck sounds it, from its start fret's range between the
// capo and fret 24, and no two neighbours are alike. A second run gives the identical list.
TEST_P(BarridoAfinacion, CadaPosicionTieneLosTonosDelAcordeYSoloEllos) {
    const auto& base = prueba::BaseArpegios::compartida();
    ASSERT_FALSE(base.tipos.empty()) << "the base store has not been built";
    // The pointer refers into the static base, which outlives the test; an id that matches no
    // tuning leaves it null and stops the test.
    const Mastil* afinacion = nullptr;
    for (const auto& [id, m] : base.afinaciones)
        if (id == GetParam())
            afinacion = &m;
    ASSERT_NE(afinacion, nullptr);
    for (int capo : {0, 5}) {
        // A copy takes the capo, since the base is shared by all the tests.
        Mastil mastil = *afinacion;
        mastil.capo = capo;
        for (const auto& [id, tipo] : base.tipos)
            for (int tonica = 0; tonica < 12; ++tonica) {
                const auto acorde = NotasArpegio::desdeIntervalos(tipo, tonica);
                const auto r = arpegios::generarPosicionesArpegios(mastil, acorde);
                const std::string donde =
                    id + " root " + std::to_string(tonica) + " capo " + std::to_string(capo);
                // Comparing two calls with equal input would show state carried over from one call
                // to the next.
                const auto otra = arpegios::generarPosicionesArpegios(mastil, acorde);
                ASSERT_EQ(r.posiciones, otra.posiciones) << donde;
                ASSERT_EQ(r.completo, otra.completo) << donde;
                for (std::size_t i = 0; i < r.posiciones.size(); ++i) {
                    const PatronCuerdasTrastes& p = r.posiciones[i];
                    // Pitch classes, so octave repeats count once: the open C triad fills 8 cells
                    // but gives {0, 4, 7}, size 3. With each note already known to belong to the
                    // chord, an equal size proves that no tone is absent.
                    std::set<int> notas;
                    for (int s = 0; s < PatronCuerdasTrastes::kCuerdas; ++s)
                        for (int f = 0; f < PatronCuerdasTrastes::kTrastes; ++f) {
                            const int nota = p.nota(s, f);
                            if (nota == -1)
                                continue;
                            notas.insert(nota);
                            ASSERT_EQ(nota, mastil.notaEn(s, f)) << donde << " s" << s << " f" << f;
                            ASSERT_TRUE(acorde.contiene(nota)) << donde;
                            ASSERT_GE(f, capo) << donde;
                            ASSERT_LE(f, 24) << donde;
                        }
                    ASSERT_EQ(static_cast<int>(notas.size()), acorde.numeroNotas()) << donde << " #" << i;
                    if (i > 0) {
                        ASSERT_FALSE(escalas::sonIgualesPosicionEscala(p, r.posiciones[i - 1],
                                                                       mastil.numeroCuerdas, capo))
                            << donde << " #" << i;
                    }
                }
            }
    }
}

std::vector<std::string> afinacionesDeSeisYSieteCuerdas() {
    std::vector<std::string> ids;
    for (const auto& [id, m] : prueba::BaseArpegios::compartida().afinaciones)
        if (m.numeroCuerdas == 6 || m.numeroCuerdas == 7)
            ids.push_back(id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(AfinacionesIncluidas, BarridoAfinacion,
                         ::testing::ValuesIn(afinacionesDeSeisYSieteCuerdas()), [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must be unique: "a-b" and "a b" would both become "a_b".
                             std::string n;
                             for (char ch : info.param)
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

}  // namespace
