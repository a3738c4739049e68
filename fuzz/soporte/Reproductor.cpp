// Stands in for libFuzzer's main where there is no fuzzing engine: runs the target once on every
// file named (a folder names its files, in name order) and fails when there is none to run, so a
// corpus that went missing cannot pass. An input that trips a fault crashes the program, and
// CTest shows the last input named.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> entradas(int argc, char** argv) {
    std::vector<fs::path> archivos;
    for (int i = 1; i < argc; ++i) {
        const fs::path ruta = argv[i];
        std::error_code ec;
        if (fs::is_directory(ruta, ec)) {
            std::vector<fs::path> dentro;
            for (const auto& e : fs::directory_iterator(ruta, ec))
                if (e.is_regular_file())
                    dentro.push_back(e.path());
            std::sort(dentro.begin(), dentro.end());
            archivos.insert(archivos.end(), dentro.begin(), dentro.end());
        } else {
            archivos.push_back(ruta);
        }
    }
    return archivos;
}

}  // namespace

int main(int argc, char** argv) {
    // A target may do more for each input when it is replayed than a fuzzing run can afford.
    setenv("DQ_FUZZ_REPRODUCCION", "1", 1);
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    const auto archivos = entradas(argc, argv);
    if (archivos.empty()) {
        std::fprintf(stderr, "no inputs to replay (usage: %s <file or folder>...)\n", argv[0]);
        return 1;
    }
    for (const auto& ruta : archivos) {
        std::ifstream entrada(ruta, std::ios::binary);
        if (!entrada) {
            std::fprintf(stderr, "cannot read %s\n", ruta.c_str());
            return 1;
        }
        const std::vector<char> bytes((std::istreambuf_iterator<char>(entrada)),
                                      std::istreambuf_iterator<char>());
        std::printf("%s (%zu bytes)\n", ruta.c_str(), bytes.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", archivos.size());
    return 0;
}
