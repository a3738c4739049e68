// Every field of every listed voicing, in list order, folded into one number per tuning and option
// set: a change of speed in the generator or the check must leave the lists exactly as they were,
// order included. The numbers were taken from the lists as the engine built them before any
// speed-up; a list that changes on purpose needs them taken again. Each request's own number stands
// in a file beside the tests, so a failure names the requests whose lists changed;
// DQ_REGENERAR_HUELLAS=1 rewrites that file (never the numbers per tuning).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MotorAcordesPrueba.h"

using guitarra::RegistroPosicionAcorde;

namespace motorAcordes {

namespace {

constexpr OpcionesPosicionesAcorde kTodas{true, true, true, true, true, true};

// FNV-1a over eight bytes at a time (a tail byte by byte).
struct Huella {
    std::uint64_t h = 1469598103934665603ull;
    void mezclar(std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
        h ^= h >> 29;
    }
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        std::size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            std::uint64_t v;
            std::memcpy(&v, b + i, 8);
            mezclar(v);
        }
        for (; i < n; ++i)
            mezclar(b[i]);
    }
    template <typename T>
    void campo(const T& v) {
        bytes(&v, sizeof v);
    }
    // Field by field, so the padding between them never enters.
    void registro(const RegistroPosicionAcorde& r) {
        campo(r.arrayCuerdasTrastes);
        campo(r.arrayCuerdasNotas);
        campo(r.arrayContadorIntervalos);
        campo(r.arrayContadorNotas);
        campo(r.arrayNotasEncontradasOrdenadasDesdeCuerdaMasGrave);
        campo(r.tonica);
        campo(r.notaBajoOAguda);
        campo(r.trasteInicio);
        campo(r.forzarValidez);
        campo(r.arrayBooleanTrastes);
        campo(r.arrayTrastes);
        campo(r.numeroTrastesUsados);
        campo(r.arrayCuerdasEnTraste);
        campo(r.arrayNumCuerdasPorTraste);
        campo(r.arrayCejillaSeUsaEnTrastesCuerdas);
        campo(r.arrayDedosEnUsoPorTrasteCuerda);
        campo(r.arrayCejillaEsPosibleEnTrastes);
        campo(r.arrayNumDedosNecesariosEnTraste);
        campo(r.dedosNecesariosManoIzquierda);
        campo(r.distanciaEnTrastesEntrePrimerYUltimoDedo);
        campo(r.arrayPosicionDedos);
        campo(r.cuerdaMasGrave);
        campo(r.cuerdaMasAguda);
        campo(r.trasteMasBajoUsado);
        campo(r.trasteMasAltoUsado);
        campo(r.tieneNotaEnTrasteCero);
        campo(r.puntuacionSonoridad);
        campo(r.puntuacionSonoridadInvertida);
        campo(r.usaDedoPulgarEnTraste);
        campo(r.tieneCuerdasEnMedioSinUsar);
        campo(r.esValida);
        campo(r.rasgueoPosible);
        campo(r.numeroNotasTocadas);
        campo(r.numeroCuerdasTocadas);
        campo(r.numeroSaltosIntervalicosAmplios);
        campo(r.numeroNotasSaltadas);
        campo(r.notasUnaOctavaMasAltaAparecenAntesDeLoDebido);
        campo(r.hashOrigen);
        campo(r.hashBasico);
        campo(r.identificadorDB);
        campo(r.distanciaTotal);
        campo(r.identificadorPosicionRecomendada);
        campo(r.esBasico);
        campo(r.tipoPosicion);
    }
};

const std::filesystem::path kHuellasPeticiones =
    std::filesystem::path(DQ_DATOS_MOTOR) / "huellasPeticiones.txt";

std::vector<std::string> leerLineas(const std::filesystem::path& ruta) {
    std::vector<std::string> v;
    std::ifstream f(ruta);
    for (std::string l; std::getline(f, l);)
        v.push_back(l);
    return v;
}

class HuellaListas : public motor_prueba::Motor {};

// Chord types of three to seven notes on two roots, every chord note as lowest and as highest
// note; six and seven strings, a capo, options off and on.
TEST_F(HuellaListas, ListasIgualesAUnaHuellaFija) {
    struct Caso {
        const char* afinacion;
        int capo;
        bool todas;
        std::uint64_t huella;
        long voces;
    };
    const Caso casos[] = {
        {"standard", 0, false, 15134672429941584763ull, 13994},
        {"standard", 0, true, 6158568890702519098ull, 80099},
        {"standard", 2, true, 5191945123357614886ull, 74040},
        {"open_g", 0, true, 1505568158285596141ull, 77328},
        {"standard7", 0, false, 8292591151719966637ull, 31051},
        {"standard7", 0, true, 4772774465849636080ull, 265174},
        {"drop_a7", 1, true, 3903936595532999422ull, 244518},
    };
    const char* acordes[] = {"mayor", "m7", "7", "maj9", "m11", "maj13", "sus4"};
    const bool regenerar = std::getenv("DQ_REGENERAR_HUELLAS") != nullptr;
    const std::vector<std::string> esperadas =
        regenerar ? std::vector<std::string>{} : leerLineas(kHuellasPeticiones);
    ASSERT_TRUE(regenerar || !esperadas.empty()) << "missing " << kHuellasPeticiones;
    // One thread checks each fingering as it joins the start frets; eight share the checks out.
    for (const int hilos : {1, 8}) {
        std::vector<std::string> lineas;
        for (const auto& c : casos) {
            const std::string caso = std::string(c.afinacion) + " capo " + std::to_string(c.capo) +
                                     (c.todas ? " all options" : " default options");
            SCOPED_TRACE(caso + ", " + std::to_string(hilos) + " threads");
            motor.hilosGenerador = hilos;
            afinar(c.afinacion);
            guitarra.setCapoEnTraste(c.capo);
            motor.ActualizarOpcionesPosicionesAcorde(c.todas ? kTodas : OpcionesPosicionesAcorde{});
            Huella h;
            long voces = 0;
            for (const char* clave : acordes)
                for (const int tonica : {0, 7}) {
                    acorde(clave, tonica);
                    motor.procesar();
                    for (const bool bajo : {true, false})
                        for (int i = 0; i < motor.numeroNotasTipoAcorde; ++i) {
                            motor.modoAcordesSeleccionPorNotaMasBaja = bajo;
                            motor.seleccionarNotaMasBajaOAguda(i);
                            Huella propia;
                            for (Huella* x : {&h, &propia})
                                x->campo(motor.contadorPosicionesAcordes);
                            voces += motor.contadorPosicionesAcordes;
                            for (int p = 0; p < motor.contadorPosicionesAcordes; ++p)
                                for (Huella* x : {&h, &propia})
                                    x->registro(motor.arrayPosicionesAcordes[p]);
                            lineas.push_back(caso + " | " + clave + " on root " + std::to_string(tonica) +
                                             " | chosen note " + std::to_string(i) +
                                             (bajo ? " as lowest" : " as highest") + " | " +
                                             std::to_string(motor.contadorPosicionesAcordes) +
                                             " voicings | " + std::to_string(propia.h));
                        }
                }
            EXPECT_EQ(voces, c.voces);
            EXPECT_EQ(h.h, c.huella);
        }
        if (regenerar) {
            std::ofstream f(kHuellasPeticiones);
            for (const auto& l : lineas)
                f << l << "\n";
            GTEST_SKIP() << "request fingerprints rewritten: " << kHuellasPeticiones;
        }
        // The requests whose lists changed, by what the request was.
        ASSERT_EQ(lineas.size(), esperadas.size()) << hilos << " threads";
        int diferencias = 0;
        for (std::size_t k = 0; k < lineas.size() && diferencias < 20; ++k)
            if (lineas[k] != esperadas[k]) {
                ADD_FAILURE() << hilos << " threads\nwas:  " << esperadas[k] << "\nnow:  " << lineas[k];
                ++diferencias;
            }
    }
}

}  // namespace

}  // namespace motorAcordes
