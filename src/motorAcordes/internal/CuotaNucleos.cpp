#include "motorAcordes/internal/CuotaNucleos.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace motorAcordes {

namespace {

// Cores of a quota of `cuota` microseconds every `periodo`, rounded up; 0 for no quota.
long nucleos(long long cuota, long long periodo) {
    if (cuota <= 0 || periodo <= 0)
        return 0;
    return static_cast<long>((cuota + periodo - 1) / periodo);
}

// The first two words of a file; none where it cannot be read.
std::vector<std::string> palabras(const std::filesystem::path& archivo) {
    std::ifstream f(archivo);
    std::vector<std::string> v;
    for (std::string p; v.size() < 2 && f >> p;)
        v.push_back(p);
    return v;
}

// A number in full, or -1: "max", an empty file and any stray text mean no quota.
long long numero(const std::string& texto) {
    if (texto.empty() || texto.size() > 18)
        return -1;
    long long n = 0;
    for (const char c : texto) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

long cuotaV2(const std::filesystem::path& carpeta) {
    const auto p = palabras(carpeta / "cpu.max");
    return p.size() == 2 ? nucleos(numero(p[0]), numero(p[1])) : 0;
}

long cuotaV1(const std::filesystem::path& carpeta) {
    const auto cuota = palabras(carpeta / "cpu.cfs_quota_us");
    const auto periodo = palabras(carpeta / "cpu.cfs_period_us");
    if (cuota.empty() || periodo.empty())
        return 0;
    return nucleos(numero(cuota[0]), numero(periodo[0]));
}

// The smallest quota from the cgroup `ruta` of the hierarchy mounted at `montaje` up to its root.
// Inside a container's cgroup namespace the path may name a folder that is not there: the
// container's own cgroup is then the mount's root, which the walk reaches anyway.
long menorCuota(const std::filesystem::path& montaje, const std::string& ruta,
                long (*leer)(const std::filesystem::path&)) {
    long menor = 0;
    std::filesystem::path relativa;
    for (const auto& parte : std::filesystem::path(ruta).relative_path()) {
        // A path that leaves the namespace ("/../..") names nothing under this mount.
        if (parte == "..") {
            relativa.clear();
            break;
        }
        if (!parte.empty() && parte != ".")
            relativa /= parte;
    }
    for (;;) {
        const long c = leer(montaje / relativa);
        if (c > 0 && (menor == 0 || c < menor))
            menor = c;
        if (relativa.empty())
            break;
        relativa = relativa.parent_path();
    }
    return menor;
}

}  // namespace

int nucleosDeCuota(const std::filesystem::path& raiz, const std::string& cgroupProceso) {
    long menor = 0;
    auto tomar = [&](long c) {
        if (c > 0 && (menor == 0 || c < menor))
            menor = c;
    };
    std::istringstream lineas(cgroupProceso);
    for (std::string linea; std::getline(lineas, linea);) {
        // "id:controllers:path"; the path may itself hold colons.
        const auto a = linea.find(':');
        const auto b = a == std::string::npos ? a : linea.find(':', a + 1);
        if (b == std::string::npos)
            continue;
        const std::string id = linea.substr(0, a);
        const std::string controladores = linea.substr(a + 1, b - a - 1);
        const std::string ruta = linea.substr(b + 1);
        if (id == "0" && controladores.empty()) {
            tomar(menorCuota(raiz, ruta, cuotaV2));
            continue;
        }
        std::istringstream lista(controladores);
        bool cpu = false;
        for (std::string c; std::getline(lista, c, ',');)
            cpu = cpu || c == "cpu";
        if (!cpu)
            continue;
        // The v1 cpu hierarchy is mounted under its controllers' names ("cpu,cpuacct"), often
        // with a "cpu" link beside it.
        const long enSuNombre = menorCuota(raiz / controladores, ruta, cuotaV1);
        tomar(enSuNombre > 0 ? enSuNombre : menorCuota(raiz / "cpu", ruta, cuotaV1));
    }
    return static_cast<int>(menor > 1024 ? 1024 : menor);
}

}  // namespace motorAcordes
