/*
 * Checks sample loading from resource lookup to rendered output. One test plays a note through an
 * offline device and compares the output, frame by frame, with the sample file decoded separately.
 * The other calls the sample cache directly with unreadable, absent and good files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AfinacionesPrueba.h"
#include "guitarra/Dudavura.h"
#include "guitarra/internal/CacheMuestras.h"
#include "plataforma/audio/DispositivoOffline.h"
#include "plataforma/audio/LectorArchivoAudio.h"
#include "plataforma/despacho/DespachadorVirtual.h"
#include "plataforma/recursos/Recursos.h"

namespace guitarra {

namespace {

// The instrument with its default resource lookup and loader plays the rendered sample itself,
// at the players' volume.
TEST(CargaMuestras, LaNotaSuenaConLaMuestraDelRecurso) {
    despacho::DespachadorVirtual despachador;
    auto dispositivo = std::make_shared<audio::DispositivoOffline>();
    OpcionesDudavura o;
    o.dispositivo = dispositivo;
    o.despachador = &despachador;
    Dudavura g(o);
    ASSERT_TRUE(g.afinar(afinacionesPrueba::estandar()));
    // The arguments are octave then note, while the file name has the note first: octave 2 and
    // note 4 give 4-2.
    ASSERT_EQ(g.rutaSonido(2, 4), recursos::rutaRecurso("4-2", "caf"));

    g.tocarNotaEnTraste(0, 5);  // E2
    dispositivo->ejecutar(4800, {256});
    // Decoded at 48000 Hz so that frame i here lines up with frame i of the output. At a gain of
    // 0.5, a sample value of 0.4 must come out as 0.2.
    const auto muestra = audio::LectorArchivoAudio::cargar(recursos::rutaRecurso("4-2", "caf"), 48000);
    ASSERT_TRUE(muestra);
    const auto& salida = dispositivo->salida();
    for (std::size_t i = 0; i < salida.size(); ++i)
        ASSERT_FLOAT_EQ(salida[i], 0.5f * muestra.buffer->muestras()[i]) << "frame " << i;
}

TEST(CargaMuestras, ArchivoIlegibleNoDaMuestraYLaBuenaSeDecodificaUnaVez) {
    const auto ruta = std::filesystem::temp_directory_path() / "dq_guitarra_corrupta.caf";
    {
        // The inner scope closes the stream, so the bytes are on disk before the cache reads the
        // file.
        std::ofstream f(ruta, std::ios::binary);
        // The text starts with the CAF signature, so the extension and first four bytes look right
        // and the failure has to come from what follows.
        f << "caff not really a sound file";
    }
    EXPECT_EQ(CacheMuestras::obtener(ruta, 48000), nullptr);
    std::filesystem::remove(ruta);
    EXPECT_EQ(CacheMuestras::obtener(std::filesystem::path("/no/such/4-2.caf"), 48000), nullptr);

    const auto buena = recursos::rutaRecurso("0-0", "caf");
    ASSERT_FALSE(buena.empty());
    const auto a = CacheMuestras::obtener(buena, 48000);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(CacheMuestras::obtener(buena, 48000), a);  // decoded once, shared
    EXPECT_EQ(a->tasa(), 48000);
}

}  // namespace

}  // namespace guitarra
