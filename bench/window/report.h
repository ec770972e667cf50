#pragma once

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

/// Milliseconds since whoever started this process set LAUNCHED, in nanoseconds of the system clock.
inline double sinceLaunch() {
    const char* launched = std::getenv("LAUNCHED");
    if (launched == nullptr) return 0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(now - std::chrono::nanoseconds(std::stoll(launched))).count();
}

inline double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace bench
