#pragma once
// The byte layout of the line-drawing progress file: the list of mission records in the binary
// object serialisation format, with every object written inline where it is first met (no
// member references), so the reader walks it in one pass. The reader knows exactly the three
// record classes and their lists; any other record, a count or length the remaining bytes
// cannot hold, a bool byte other than 0 or 1 or a stars value outside 0..3 is a failure, and
// nothing is ever created from a name found in the file.

#include "engine/storage/result.h"
#include "puzzles/lines/data_manager.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Weftpath {

// The file is a few dozen bytes per level; anything far larger is not ours.
inline constexpr std::size_t missionsDataReadLimit = std::size_t(4) << 20;

std::vector<std::uint8_t> EncodeMissionsData(const std::vector<DataManager::MissionData>& missions);
engine::Result<std::vector<DataManager::MissionData>> DecodeMissionsData(std::span<const std::uint8_t> bytes);

} // namespace Weftpath
