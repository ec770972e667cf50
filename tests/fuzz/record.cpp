#include "engine/record.h"

#include <cstdlib>

#include "tests/fuzz/scratch_file.h"

namespace {

struct QuietLog : engine::Log {
    void debug(std::string_view /*line*/) override {}
    void problem(std::string_view /*line*/) override { reported = true; }

    bool reported = false;
};

}  // namespace

// Whatever the file held, the record must open, and the next step must be saved or its loss reported.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::scratchFile({data, size});
    QuietLog log;
    {
        engine::Record record(file, "abcd", log);
        record.set("step", true);
        record.commit();
    }
    if (!engine::Record(file, "abcd", log).get<bool>("step") && !log.reported) std::abort();
    return 0;
}
