// Any progress file of the line-drawing game gives a failure or mission records, never harm;
// what reads writes back to the same bytes.
#include "puzzles/lines/missions_data_format.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto read = Weftpath::DecodeMissionsData(std::span(data, size));
    if (!read) {
        if (read.Error().empty()) std::abort();
        return 0;
    }
    for (const auto& mission : read.Value())
        for (const auto& level : mission.levelsData)
            if (static_cast<int>(level.starsLevel) < 0 || static_cast<int>(level.starsLevel) > 3)
                std::abort();
    auto again = Weftpath::DecodeMissionsData(Weftpath::EncodeMissionsData(read.Value()));
    if (!again || again.Value() != read.Value()) std::abort();
    return 0;
}
