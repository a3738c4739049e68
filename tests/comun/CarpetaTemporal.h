#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace comun {

// A new, empty folder under the system's temporary folder, removed with all it holds when the
// object goes. The prefix names the suite, so a folder a crashed run leaves behind says whose it is.
class CarpetaTemporal {
  public:
    explicit CarpetaTemporal(const std::string& prefijo = "dq_prueba_") {
        std::random_device azar;
        do {
            ruta_ = std::filesystem::temp_directory_path() /
                    (prefijo + std::to_string(azar()) + std::to_string(azar()));
        } while (!std::filesystem::create_directories(ruta_));
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& ruta() const { return ruta_; }

  private:
    std::filesystem::path ruta_;
};

}  // namespace comun
