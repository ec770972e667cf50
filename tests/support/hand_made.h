#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "tests/support/test_device.h"

namespace support {

/// A fixture for small libraries written in C++: define symbols, give some of them scripts, and open one.
class HandMade : public testing::Test {
protected:
    using Script = std::function<void(engine::Clip& clip, int frame)>;

    HandMade();

    engine::SymbolIndex define(engine::Symbol symbol);
    /// Opens the library as a package with this root, and puts it on the stage.
    engine::Clip& open(engine::Symbol root);
    void click(engine::Point at);
    /// Notes "label" in `seen` for each event of a type that reaches the clip.
    void watch(engine::Clip& clip, engine::EventType type, const std::string& label);
    /// What has been noted since the last call, parted by spaces.
    std::string takeSeen();

    TestDevice machine;
    engine::Library library{.program = "scripts"};
    /// By class name.
    std::map<std::string, Script> scripts;
    std::vector<std::string> seen;
    engine::Stage stage;
};

inline engine::Placement area(std::string name, engine::Rect bounds) {
    return {.name = std::move(name), .content = engine::Area{bounds}};
}

/// A PNG of one colour, given as 0xAARRGGBB.
std::string plainPng(int width, int height, std::uint32_t colour);

}  // namespace support
