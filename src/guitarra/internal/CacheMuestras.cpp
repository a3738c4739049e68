/*
 * Looks up decoded samples by path and rate in one process-wide table, loading from disk on a
 * miss, with one mutex around both lookup and load.
 */
#include "guitarra/internal/CacheMuestras.h"

#include <map>
#include <mutex>
#include <utility>

#include "guitarra/internal/Avisos.h"
#include "plataforma/audio/LectorArchivoAudio.h"

namespace guitarra {

namespace {

std::mutex& mutexCache() {
    static std::mutex m;
    return m;
}

std::map<std::pair<std::string, double>, audio::BufferPcmPtr>& tabla() {
    static std::map<std::pair<std::string, double>, audio::BufferPcmPtr> t;
    return t;
}

}  // namespace

audio::BufferPcmPtr CacheMuestras::obtener(const std::filesystem::path& ruta, double tasa) {
    // Held during the load too, so two threads asking for the same sample cannot both decode it; a
    // request for another sample waits meanwhile.
    std::lock_guard<std::mutex> bloqueo(mutexCache());
    auto clave = std::make_pair(ruta.string(), tasa);
    auto it = tabla().find(clave);
    if (it != tabla().end())
        return it->second;
    auto resultado = audio::LectorArchivoAudio::cargar(ruta, tasa);
    if (!resultado)
        avisos::avisarUnaVez("cannot read sample " + ruta.string() + ": " + resultado.error);
    // A failed load is stored as well, so the file is not tried again until vaciar() empties the
    // table.
    tabla().emplace(clave, resultado.buffer);
    return resultado.buffer;
}

void CacheMuestras::vaciar() {
    std::lock_guard<std::mutex> bloqueo(mutexCache());
    tabla().clear();
}

}  // namespace guitarra
