#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

// An immutable block of mono 32-bit float samples at one sample rate. Shared by pointer
// (std::shared_ptr<const BufferPcm>) between the code that loads it and the players that play it.
class BufferPcm {
  public:
    BufferPcm(std::vector<float> muestras, double tasa) : muestras_(std::move(muestras)), tasa_(tasa) {}

    static std::shared_ptr<const BufferPcm> crear(std::vector<float> muestras, double tasa) {
        return std::make_shared<const BufferPcm>(std::move(muestras), tasa);
    }

    const float* datos() const { return muestras_.data(); }
    std::int64_t frames() const { return static_cast<std::int64_t>(muestras_.size()); }
    double tasa() const { return tasa_; }
    double duracionSegundos() const { return tasa_ > 0 ? static_cast<double>(frames()) / tasa_ : 0.0; }
    const std::vector<float>& muestras() const { return muestras_; }

  private:
    std::vector<float> muestras_;
    double tasa_;
};

using BufferPcmPtr = std::shared_ptr<const BufferPcm>;

}  // namespace audio
