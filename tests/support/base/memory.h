#pragma once

#include <unistd.h>

#include <fstream>

namespace lantern {

inline double ResidentKiB() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

}  // namespace lantern
