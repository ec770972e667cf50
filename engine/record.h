#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/device.h"

namespace engine {

using Scalar = std::variant<bool, std::int64_t, std::string>;
using List = std::vector<Scalar>;
using Value = std::variant<bool, std::int64_t, std::string, List>;

/// Named values that survive the app. Reads come from memory; writes reach the file together when the
/// current event ends, so a kill never leaves half a step.
class Record {
public:
    using Values = std::map<std::string, Value, std::less<>>;

    /// Never fails: a file that cannot be read is set aside, and one that cannot be written leaves the
    /// record in memory. Both are reported.
    Record(std::filesystem::path file, std::string name, Log& log);
    ~Record();

    /// Nothing when the key is absent or holds another type.
    template <typename T>
    std::optional<T> get(std::string_view key) const {
        const auto found = values_.find(key);
        if (found == values_.end() || !std::holds_alternative<T>(found->second)) return std::nullopt;
        return std::get<T>(found->second);
    }
    const Values& values() const { return values_; }

    void set(const std::string& key, Value value);
    void clear();

    /// Writes all changes as one transaction. Costs nothing when there are none.
    void commit();
    /// Forgets the changes since the last commit, as if they had never been made.
    void discard();
    /// Commits, and waits until the disk has the data.
    void sync();

private:
    struct Storage;
    /// Taken before the first change after a commit.
    void keepCommitted();

    Values values_;
    std::unique_ptr<Storage> storage_;
};

/// The records of all packages: one file for each package, opened on first use.
class Records {
public:
    Records(std::filesystem::path dataDir, Log& log);

    /// `package` is the package's path relative to the publish folder.
    Record& open(const std::string& package, const std::string& name);
    void commit();
    void discard();
    void sync();

private:
    /// A folder that cannot be written troubles every record alike, and is reported once for them all.
    class OnceLog : public Log {
    public:
        explicit OnceLog(Log& log) : log_(log) {}
        void debug(std::string_view line) override { log_.debug(line); }
        void problem(std::string_view line) override;

    private:
        Log& log_;
        std::set<std::string> said_;
    };

    std::filesystem::path dataDir_;
    OnceLog log_;
    std::map<std::pair<std::string, std::string>, Record> open_;
};

}  // namespace engine
