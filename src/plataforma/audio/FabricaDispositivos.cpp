/*
 * Creates audio devices through a replaceable factory guarded by a mutex, falling back to a null
 * device when the factory is empty or returns nothing.
 */
#include "plataforma/audio/FabricaDispositivos.h"

#include <mutex>

#include "plataforma/audio/DispositivoNulo.h"

namespace audio {

namespace {
std::mutex& mutexFabrica() {
    static std::mutex m;
    return m;
}
FabricaDispositivos& fabricaInstalada() {
    static FabricaDispositivos f;
    return f;
}
}  // namespace

void instalarFabricaDispositivos(FabricaDispositivos fabrica) {
    std::lock_guard bloqueo(mutexFabrica());
    fabricaInstalada() = std::move(fabrica);
}

std::shared_ptr<DispositivoAudio> crearDispositivoAudio() {
    FabricaDispositivos f;
    {
        std::lock_guard bloqueo(mutexFabrica());
        // Copied under the lock and called after it, so a factory may itself install another
        // without deadlock.
        f = fabricaInstalada();
    }
    std::shared_ptr<DispositivoAudio> d = f ? f() : nullptr;
    return d ? d : std::make_shared<DispositivoNulo>();
}

}  // namespace audio
