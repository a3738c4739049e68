#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace soporte {

// A scratch folder of one fuzzing process, for the readers that take a path: created empty on
// first use (inside $DQ_FUZZ_TEMPORAL when set, else in /dev/shm when there is one, so millions
// of inputs do not wear a disk), emptied by each input before it writes its files, removed when
// the process ends normally.
class CarpetaFuzz {
  public:
    static CarpetaFuzz& instancia();

    const std::filesystem::path& ruta() const { return ruta_; }
    // Removes everything the previous input left (files set aside by the readers included).
    void vaciar();
    // Writes `datos` to `nombre` in the folder and answers its path.
    std::filesystem::path escribir(const std::string& nombre, const std::uint8_t* datos, std::size_t tamano);

    CarpetaFuzz(const CarpetaFuzz&) = delete;
    CarpetaFuzz& operator=(const CarpetaFuzz&) = delete;

  private:
    CarpetaFuzz();
    ~CarpetaFuzz();

    std::filesystem::path ruta_;
};

}  // namespace soporte
