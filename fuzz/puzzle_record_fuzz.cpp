// Any record file reads without harm: the scene record gives exactly one field per saved
// object, and every ring position read from a field lies inside the ring's positions.
#include "engine/core/log.h"
#include "puzzles/framework/qv_scene_puzzle_manager_jx.h"
#include "puzzles/types/cylinder_puzzle_jx.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // The file form, and the stored-setting form, which holds the record itself.
    for (const std::string& record : {Qv_ScenePuzzleManager_Jx::ParseFileRecord(text, "fuzz"), text}) {
        std::size_t present = 0;
        const std::size_t entries = 3;
        auto fields = Qv_ScenePuzzleManager_Jx::SplitSceneRecord(record, entries, present);
        if (fields.size() != entries) std::abort();
        for (const std::string& field : fields) {
            std::vector<std::size_t> unreadable;
            const std::vector<int> start{0, 1, 2};
            auto positions = cylinderPuzzle_Jx::ReadPositions(field, start, 4, unreadable);
            if (positions.size() != start.size()) std::abort();
            for (int p : positions)
                if (p < 0 || p >= 4) std::abort();
        }
    }
    return 0;
}
