/*
 * Checks the encoder and decoder against each other and against a file put together by hand. The
 * round trip alone would miss a mistake made the same way on both sides, so Hand writes the
 * expected bytes with no help from the code under test. The refusal test then damages that
 * hand-written file, one case at a time, at offsets counted from its layout, and also cuts it at
 * each shorter length.
 */
#include "puzzles/lines/missions_data_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace Weftpath {
namespace {

using Stars = TableLevel::StarsNumber;
using Bytes = std::vector<std::uint8_t>;

// Builds a file by hand, field by field in the format's own terms.
struct Hand {
    Bytes b;
    Hand& Byte(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Hand& Int(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Hand& Text(const std::string& s) {
        // Every name here is shorter than 16384 bytes: at most two length bytes.
        if (s.size() < 128) {
            Byte(static_cast<std::uint8_t>(s.size()));
        } else {
            // The library name's 70 bytes need one length byte; the mission list name's 132 become
            // 84 01, the low seven bits first and then 132 >> 7 = 1.
            Byte(static_cast<std::uint8_t>(0x80 | (s.size() & 0x7F)));
            Byte(static_cast<std::uint8_t>(s.size() >> 7));
        }
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

const std::string lib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string missionListName =
    "System.Collections.Generic.List`1[[DataManager+MissionData, " + lib + "]]";
const std::string levelListName = "System.Collections.Generic.List`1[[DataManager+LevelData, " + lib + "]]";

// One mission of id -1 with one level: ID 1, unlocked, two stars.
Bytes HandWrittenFile() {
    // Object ids run in the order the objects are met: list 1, its array 2, mission 3, level list
    // 4, its array 5, level 6, stars 7.
    Hand h;
    h.Byte(0).Int(1).Int(-1).Int(1).Int(0);        // header: root object 1, version 1.0
    h.Byte(12).Int(2).Text(lib);                   // library 2
    h.Byte(4).Int(1).Text(missionListName).Int(3); // the root list, a system class
    h.Text("_items").Text("_size").Text("_version");
    h.Byte(4).Byte(0).Byte(0); // class, primitive, primitive
    h.Text("DataManager+MissionData[]").Int(2).Byte(8).Byte(8);
    h.Byte(7).Int(2).Byte(0).Int(1).Int(1); // its array: single, rank 1, length 1
    h.Byte(4).Text("DataManager+MissionData").Int(2);
    h.Byte(5).Int(3).Text("DataManager+MissionData").Int(2).Text("ID").Text("levelsData");
    h.Byte(0).Byte(3).Byte(8).Text(levelListName).Int(2);
    h.Int(-1);                                   // ID
    h.Byte(4).Int(4).Text(levelListName).Int(3); // levelsData
    h.Text("_items").Text("_size").Text("_version");
    h.Byte(4).Byte(0).Byte(0).Text("DataManager+LevelData[]").Int(2).Byte(8).Byte(8);
    h.Byte(7).Int(5).Byte(0).Int(1).Int(1).Byte(4).Text("DataManager+LevelData").Int(2);
    h.Byte(5).Int(6).Text("DataManager+LevelData").Int(3).Text("ID").Text("isLocked").Text("starsLevel");
    h.Byte(0).Byte(0).Byte(4).Byte(8).Byte(1).Text("TableLevel+StarsNumber").Int(2).Int(2);
    h.Int(1).Byte(0); // ID 1, not locked
    h.Byte(5).Int(7).Text("TableLevel+StarsNumber").Int(1).Text("value__").Byte(0).Byte(8).Int(2);
    h.Int(2);        // TWO
    h.Int(1).Int(1); // the level list's _size and _version
    h.Int(1).Int(1); // the mission list's
    h.Byte(11);      // end
    return h.b;
}

// Covers later objects that point back to a first layout, a mission with no levels, and ids at
// both ends of the int range; the minimum is written as a subtraction because 2147483648 does not
// fit an int.
std::vector<DataManager::MissionData> Sample() {
    return {
        {7, {{1, false, Stars::THREE}, {2, false, Stars::ONE}, {3, true, Stars::ZERO}}},
        {-1, {}},
        {-2147483647 - 1, {{2147483647, true, Stars::TWO}, {-5, false, Stars::ZERO}}},
        {3, {{1, false, Stars::TWO}}},
    };
}

TEST(MissionsDataFormat, WhatIsWrittenReadsBackExactly) {
    for (const auto& missions : {Sample(), std::vector<DataManager::MissionData>{}}) {
        auto read = DecodeMissionsData(EncodeMissionsData(missions));
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(read.Value(), missions);
    }
}

TEST(MissionsDataFormat, AHandWrittenFileReadsAsExpectedAndIsWhatWeWrite) {
    std::vector<DataManager::MissionData> expected{{-1, {{1, false, Stars::TWO}}}};
    auto read = DecodeMissionsData(HandWrittenFile());
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value(), expected);
    // Byte equality also pins what reading ignores, such as the header id and _version.
    EXPECT_EQ(EncodeMissionsData(expected), HandWrittenFile());
}

// Offsets in the hand-written file.
std::size_t Find(const Bytes& b, const std::string& text, std::size_t from = 0) {
    // Gives b.size() when the text is absent, which is no valid index, so callers must look for
    // text that is there.
    auto it = std::search(b.begin() + from, b.end(), text.begin(), text.end());
    return std::size_t(it - b.begin());
}

TEST(MissionsDataFormat, RefusesEverythingElse) {
    const Bytes good = HandWrittenFile();
    // From the end: the end record, four list counts, the stars value, the stars record's layout.
    const std::size_t starsAt = good.size() - 1 - 16 - 4;
    // 46 is the record before its value: type 1, id 4, class name 1 + 22, member count 4, value__
    // 1 + 7, two kind bytes and library id 4.
    const std::size_t starsRecordAt = starsAt - 46;
    const std::size_t lockedAt = starsRecordAt - 1;
    ASSERT_EQ(good[starsRecordAt], 5);
    ASSERT_EQ(good[lockedAt - 4], 1); // right after level ID 1
    const std::size_t arrayNameAt = Find(good, "DataManager+MissionData[]");
    // Past the 25-character name come its library id (4), two primitive kinds (2) and the array
    // record's type, id, shape and rank (1 + 4 + 1 + 4 = 10).
    const std::size_t missionsLengthAt = arrayNameAt + 25 + 4 + 2 + 10;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // Byte 13 starts the minor version and byte 22 the library name's length prefix, where FF FF
    // FF FF 0F reads as 4294967295. Adding 3 to missionsLengthAt hits the length's highest byte:
    // 7F makes it huge, 80 negative.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"not a header", [](Bytes& b) { b[0] = 5; }},
        {"another version", [](Bytes& b) { b[13] = 2; }},
        {"trailing bytes", [](Bytes& b) { b.push_back(0); }},
        {"no end record", [](Bytes& b) { b.back() = 10; }},
        {"another class", [](Bytes& b) { b[Find(b, std::string("DataManager+LevelData\x03", 22))] = 'X'; }},
        {"another member name", [](Bytes& b) { b[Find(b, "isLocked")] = 'w'; }},
        {"another library id", [&](Bytes& b) { b[arrayNameAt + 25] = 9; }},
        {"a member reference", [&](Bytes& b) { b[starsRecordAt] = 9; }},
        {"bool byte 2", [&](Bytes& b) { b[lockedAt] = 2; }},
        {"stars 4", [&](Bytes& b) { b[starsAt] = 4; }},
        {"stars -1", [&](Bytes& b) { b[starsAt] = b[starsAt + 1] = b[starsAt + 2] = b[starsAt + 3] = 0xFF; }},
        {"array length beyond the file", [&](Bytes& b) { b[missionsLengthAt + 3] = 0x7F; }},
        {"negative array length", [&](Bytes& b) { b[missionsLengthAt + 3] = 0x80; }},
        {"list size not its array's", [](Bytes& b) { b[b.size() - 9] = 2; }},
        {"name length beyond the file",
         [](Bytes& b) { std::fill(b.begin() + 22, b.begin() + 26, 0xFF), b[26] = 0x0F; }},
    };
    for (const auto& c : cases) {
        // A fresh copy each time, so one case's damage does not hide another's.
        Bytes b = good;
        c.spoil(b);
        auto read = DecodeMissionsData(b);
        EXPECT_FALSE(read) << c.what;
        if (!read) {
            EXPECT_FALSE(read.Error().empty()) << c.what;
        }
    }
    // Any proper prefix has to fail, the empty one included, since a file cut short must not pass
    // as a shorter list.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(DecodeMissionsData(std::span(good.data(), n))) << "cut at " << n;
}

} // namespace
} // namespace Weftpath
