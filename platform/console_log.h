#pragma once

#include <iostream>
#include <string_view>

#include "engine/device.h"

namespace platform {

/// Writes problems to standard error, and debug lines too when asked to.
class ConsoleLog : public engine::Log {
public:
    explicit ConsoleLog(bool verbose) : verbose_(verbose) {}

    void debug(std::string_view line) override {
        if (verbose_) std::cerr << line << '\n';
    }
    void problem(std::string_view line) override { std::cerr << "cellarmoor: " << line << '\n'; }

private:
    bool verbose_;
};

}  // namespace platform
