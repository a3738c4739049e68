#pragma once

#include <filesystem>
#include <string>

namespace motorAcordes {

// Whole cores the CPU quota of a process's cgroup grants (quota over period, rounded up), the
// smallest quota of its cgroup and those above it; 0 where none is set or none can be read. A
// container's quota leaves the cores it may run on as they were, so the affinity alone does not
// show it. `raiz`: where the cgroup file systems are mounted (/sys/fs/cgroup); `cgroupProceso`: the
// text of /proc/self/cgroup. Reads cpu.max (cgroup v2) and cpu.cfs_quota_us with
// cpu.cfs_period_us (v1, in the hierarchy of the cpu controller).
int nucleosDeCuota(const std::filesystem::path& raiz, const std::string& cgroupProceso);

}  // namespace motorAcordes
