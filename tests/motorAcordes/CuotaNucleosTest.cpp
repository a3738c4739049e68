// The cores a cgroup's CPU quota grants, read from cgroup trees written here as the kernel lays
// them out.
#include "motorAcordes/internal/CuotaNucleos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "comun/CarpetaTemporal.h"

namespace motorAcordes {

namespace {

// Each case writes its own small tree and passes the text of the process's cgroup list as an
// argument, so the result does not depend on the machine that runs the test.
TEST(CuotaNucleos, LaCuotaMasEstrechaDelCgroupYDeLosDeArriba) {
    struct Caso {
        const char* que;
        std::map<std::string, std::string> archivos;  // path under the mount root -> contents
        const char* cgroup;                           // /proc/self/cgroup
        // 0 stands for no quota found.
        int nucleos;
    };
    // Cores are quota divided by period, rounded up: 150000 / 100000 is 1.5 and gives 2. When
    // several levels or both versions set a quota the smallest wins: a parent with 1 core over a
    // child with 4 gives 1.
    const Caso casos[] = {
        {"v2, two cores", {{"app/cpu.max", "200000 100000\n"}}, "0::/app\n", 2},
        {"v2, a core and a half rounds up", {{"app/cpu.max", "150000 100000\n"}}, "0::/app\n", 2},
        {"v2, no quota", {{"app/cpu.max", "max 100000\n"}}, "0::/app\n", 0},
        {"v2, a parent's quota is narrower",
         {{"a/cpu.max", "100000 100000\n"}, {"a/b/cpu.max", "400000 100000\n"}},
         "0::/a/b\n",
         1},
        {"v2, a namespace's path not mounted: the mount's root is the container's",
         {{"cpu.max", "300000 100000\n"}},
         "0::/../host/path\n",
         3},
        {"v1, in its controllers' folder",
         {{"cpu,cpuacct/docker/x/cpu.cfs_quota_us", "50000\n"},
          {"cpu,cpuacct/docker/x/cpu.cfs_period_us", "100000\n"}},
         "12:memory:/docker/x\n4:cpu,cpuacct:/docker/x\n",
         1},
        {"v1, through the cpu folder",
         {{"cpu/docker/x/cpu.cfs_quota_us", "400000\n"}, {"cpu/docker/x/cpu.cfs_period_us", "100000\n"}},
         "4:cpuacct,cpu:/docker/x\n",
         4},
        {"v1, -1 is no quota",
         {{"cpu/x/cpu.cfs_quota_us", "-1\n"}, {"cpu/x/cpu.cfs_period_us", "100000\n"}},
         "3:cpu:/x\n",
         0},
        {"v1 beside v2: the narrower",
         {{"cpu/x/cpu.cfs_quota_us", "600000\n"},
          {"cpu/x/cpu.cfs_period_us", "100000\n"},
          {"x/cpu.max", "200000 100000\n"}},
         "3:cpu:/x\n0::/x\n",
         2},
        {"a controller named like cpu is not it",
         {{"cpuset/x/cpu.cfs_quota_us", "100000\n"}, {"cpuset/x/cpu.cfs_period_us", "100000\n"}},
         "5:cpuset:/x\n",
         0},
        {"unreadable or stray contents",
         {{"a/cpu.max", "lots 100000\n"}, {"b/cpu.max", "100000 0\n"}, {"c/cpu.max", ""}},
         "0::/a\n0::/b\n0::/c\n",
         0},
        {"no files, no lines", {}, "", 0},
        {"a malformed line", {{"cpu.max", "100000 100000\n"}}, "garbage\n", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // A fresh root for each case, so no quota file of an earlier case can be found by a later
        // one.
        comun::CarpetaTemporal raiz("dq_cuota_");
        for (const auto& [ruta, texto] : c.archivos) {
            const auto archivo = raiz.ruta() / ruta;
            // Keys such as "a/b/cpu.max" need their folders first, since opening a stream does not
            // create them.
            std::filesystem::create_directories(archivo.parent_path());
            // The temporary stream closes at the end of this statement, so the contents are on
            // disk before they are read below.
            std::ofstream(archivo) << texto;
        }
        EXPECT_EQ(nucleosDeCuota(raiz.ruta(), c.cgroup), c.nucleos);
    }
}

}  // namespace

}  // namespace motorAcordes
