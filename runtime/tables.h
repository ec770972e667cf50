#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/clip.h"

namespace runtime {

using engine::Millis;
using std::chrono_literals::operator""ms;

/// The name of a flag of `Data`, which is also its key in the record.
using Flag = std::string;
using Flags = std::vector<Flag>;

/// An object's number in its level: its frame in a slot, from 1.
using Item = int;
using Items = std::vector<Item>;

/// A numbered family of names: numbered("open", 3) is open1, open2, open3.
std::vector<std::string> numbered(const std::string& prefix, int count);

/// The path of the clip that holds the one at `path`: "bmc1" for "bmc1.bmc2", and empty for a direct child.
std::string_view holderOf(std::string_view path);

/// Plays a clip from a label or, without one, from the frame after the one it shows.
void playOn(engine::Clip& clip, std::string_view label = {});

/// Several lists as one, for tables that are written in sections.
template <typename T>
std::vector<T> joined(std::initializer_list<std::vector<T>> lists) {
    std::vector<T> all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace runtime
