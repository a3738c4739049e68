#pragma once

#include <functional>
#include <memory>

#include "plataforma/audio/DispositivoAudio.h"

namespace audio {

// Where engines get their device: the application installs the Qt Multimedia factory at start-up,
// tests install one that makes offline devices. Until one is installed, devices are null (silent).
using FabricaDispositivos = std::function<std::shared_ptr<DispositivoAudio>()>;

void instalarFabricaDispositivos(FabricaDispositivos fabrica);  // empty: back to null devices
std::shared_ptr<DispositivoAudio> crearDispositivoAudio();

}  // namespace audio
