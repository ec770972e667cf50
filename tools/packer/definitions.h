#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "tools/packer/element.h"

namespace packer {

/// The elements that define one kind of name. A later folder replaces an earlier one's definition, and what a
/// folder writes itself replaces what it gets by calling an earlier folder's template. The elements must outlive this.
class Definitions {
public:
    explicit Definitions(std::string kind) : kind_(std::move(kind)) {}

    void add(const std::string& name, const Element& element) {
        const auto [entry, isNew] = elements_.emplace(name, &element);
        if (isNew) return;
        const Origin& earlier = entry->second->origin;
        if (rank(earlier) == rank(element.origin)) {
            throw SourceError(element.origin, fmt::format("{} \"{}\" is already defined at {}", kind_, name,
                                                          earlier.mostSpecific().place()));
        }
        if (rank(earlier) < rank(element.origin)) entry->second = &element;
    }

    /// Null for an unknown name.
    const Element* find(std::string_view name) const {
        const auto entry = elements_.find(name);
        return entry == elements_.end() ? nullptr : entry->second;
    }

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

private:
    static std::pair<int, int> rank(const Origin& origin) { return {origin.mostSpecific().folder, origin.folder}; }

    std::string kind_;
    std::map<std::string, const Element*, std::less<>> elements_;
};

}  // namespace packer
