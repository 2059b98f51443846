#pragma once

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace lantern {

inline double ResidentKiB() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

/// What the program holds of the heap, large blocks included.
inline double HeapKiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1024;
}

/// The most resident memory since the start or since `ForgetPeakResident`.
inline double PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") {
            double kiB = 0;
            status >> kiB;
            return kiB;
        }
    }
    return 0;
}

/// Lets the peak start again from the memory resident now.
inline void ForgetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace lantern
