/*
 * Turns the mission list into the progress file's bytes and back. Writer and Reader are mirror
 * images: both meet the objects in the same order, each list followed by its array, the elements
 * inline and then the list's _size and _version. The first object of a kind spells out its member
 * layout and later ones name an earlier object's id instead, so each side keeps a map of layouts
 * as it goes. Reader throws Refused at the first mismatch, and DecodeMissionsData turns that into
 * a failed Result, so callers see no partial list.
 */
#include "puzzles/lines/missions_data_format.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Weftpath {
namespace {

// Record types of the format.
constexpr std::uint8_t recordClassWithId = 1;
constexpr std::uint8_t recordSystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t recordClassWithMembersAndTypes = 5;
constexpr std::uint8_t recordBinaryArray = 7;
constexpr std::uint8_t recordMessageEnd = 11;
constexpr std::uint8_t recordBinaryLibrary = 12;
constexpr std::uint8_t recordHeader = 0;
// Member kinds and primitive kinds.
constexpr std::uint8_t memberPrimitive = 0;
constexpr std::uint8_t memberSystemClass = 3;
constexpr std::uint8_t memberClass = 4;
constexpr std::uint8_t primitiveBoolean = 1;
constexpr std::uint8_t primitiveInt32 = 8;
constexpr std::uint8_t arraySingle = 0;

constexpr std::int32_t libraryId = 2;
constexpr std::string_view libraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view missionClass = "DataManager+MissionData";
constexpr std::string_view levelClass = "DataManager+LevelData";
constexpr std::string_view starsClass = "TableLevel+StarsNumber";
constexpr std::string_view missionArray = "DataManager+MissionData[]";
constexpr std::string_view levelArray = "DataManager+LevelData[]";
// Built at run time before main, so neither encoding nor decoding may be called from another
// file's static initialiser.
const std::string missionList =
    fmt::format("System.Collections.Generic.List`1[[{}, {}]]", missionClass, libraryName);
const std::string levelList =
    fmt::format("System.Collections.Generic.List`1[[{}, {}]]", levelClass, libraryName);
// Names are short; a longer length prefix is a damaged file.
constexpr std::uint32_t nameLimit = 1024;
// The smallest element an array can hold: a class record by id and its first value.
constexpr std::size_t smallestElement = 13;

enum class Kind { MissionList, LevelList, Mission, Level, Stars };

class Writer {
public:
    std::vector<std::uint8_t> out;

    void Byte(std::uint8_t b) { out.push_back(b); }
    // Lowest byte first, so 1 becomes 01 00 00 00. The cast to unsigned makes -1 four bytes of FF
    // without shifting a negative number.
    void Int(std::int32_t v) {
        auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    // The length goes first, seven bits a byte, lowest first, with the top bit set while more
    // follow: 200 becomes C8 01. The loop runs at least once, so an empty text still writes its 0.
    void Text(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7F;
            n >>= 7;
            Byte(n ? (b | 0x80) : b);
        } while (n);
        out.insert(out.end(), s.begin(), s.end());
    }

    // The first object of a class carries its member layout; later ones point back to it.
    bool Begin(Kind kind, std::uint8_t recordType) {
        // The id is used up either way. True tells the caller to write the layout that must follow
        // at once; false means it is already in the stream and the values come next.
        std::int32_t id = nextId++;
        auto it = metadata.find(kind);
        if (it != metadata.end()) {
            Byte(recordClassWithId);
            Int(id);
            Int(it->second);
            return false;
        }
        metadata[kind] = id;
        Byte(recordType);
        Int(id);
        return true;
    }

    // Writes the list and its array header but stops before the elements. The caller must then
    // write exactly count elements followed by _size and _version, because the array sits inline
    // where _items stands.
    void List(Kind kind, std::string_view listName, std::string_view arrayName, std::string_view element,
              std::int32_t count) {
        if (Begin(kind, recordSystemClassWithMembersAndTypes)) {
            Text(listName);
            Int(3);
            Text("_items");
            Text("_size");
            Text("_version");
            // All member kinds come first, then the details of each in turn: array name and
            // library for _items, a primitive kind for each of the two numbers.
            Byte(memberClass);
            Byte(memberPrimitive);
            Byte(memberPrimitive);
            Text(arrayName);
            Int(libraryId);
            Byte(primitiveInt32);
            Byte(primitiveInt32);
        }
        Byte(recordBinaryArray);
        Int(nextId++);
        Byte(arraySingle);
        Int(1);
        Int(count);
        Byte(memberClass);
        Text(element);
        Int(libraryId);
    }

    void Mission(const DataManager::MissionData& m) {
        if (Begin(Kind::Mission, recordClassWithMembersAndTypes)) {
            Text(missionClass);
            Int(2);
            Text("ID");
            Text("levelsData");
            Byte(memberPrimitive);
            Byte(memberSystemClass);
            Byte(primitiveInt32);
            Text(levelList);
            // This is the library of the class record itself; a system class member carries only
            // its name.
            Int(libraryId);
        }
        Int(m.ID);
        auto count = static_cast<std::int32_t>(m.levelsData.size());
        List(Kind::LevelList, levelList, levelArray, levelClass, count);
        for (const auto& level : m.levelsData)
            Level(level);
        Int(count); // _size
        Int(count); // _version
    }

    void Level(const DataManager::LevelData& l) {
        if (Begin(Kind::Level, recordClassWithMembersAndTypes)) {
            Text(levelClass);
            Int(3);
            Text("ID");
            Text("isLocked");
            Text("starsLevel");
            Byte(memberPrimitive);
            Byte(memberPrimitive);
            Byte(memberClass);
            Byte(primitiveInt32);
            Byte(primitiveBoolean);
            Text(starsClass);
            // The first library id belongs to the type of starsLevel, the second to the level's
            // own record.
            Int(libraryId);
            Int(libraryId);
        }
        Int(l.ID);
        Byte(l.isLocked ? 1 : 0);
        // The enum is an object of its own with the single member value__, so each level takes two
        // ids.
        if (Begin(Kind::Stars, recordClassWithMembersAndTypes)) {
            Text(starsClass);
            Int(1);
            Text("value__");
            Byte(memberPrimitive);
            Byte(primitiveInt32);
            Int(libraryId);
        }
        Int(static_cast<std::int32_t>(l.starsLevel));
    }

private:
    std::int32_t nextId = 1;
    std::map<Kind, std::int32_t> metadata;
};

// Thrown and caught inside this file only, so a damaged file never reaches callers as this
// exception.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Walks the bytes once from the front and does not copy them, so they must outlive the reader and
// the views Text returns.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> b) : bytes(b) {}

    std::vector<DataManager::MissionData> File() {
        Expect(Byte() == recordHeader, "not a serialised object stream");
        std::int32_t rootId = Int();
        Int(); // header id
        // && evaluates left to right, so the two numbers are read in stream order; the layout
        // checks below lean on the same rule.
        Expect(Int() == 1 && Int() == 0, "unsupported format version");
        Expect(Byte() == recordBinaryLibrary, "expected the library record");
        // Any id is accepted here, but every later library reference must repeat it.
        library = Int();
        Text(nameLimit); // the library's name is the writer's build's own affair
        auto [id, missions] = MissionList();
        Expect(id == rootId, "the root is not the mission list");
        Expect(Byte() == recordMessageEnd, "expected the end of the stream");
        Expect(pos == bytes.size(), "bytes after the end of the stream");
        return missions;
    }

private:
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
    std::int32_t library = 0;
    std::set<std::int32_t> objects;
    // Ids of the objects that spelled out their layout, the reverse of the Writer's map.
    std::map<std::int32_t, Kind> metadata;

    [[noreturn]] void Fail(std::string_view what) const {
        throw Refused(fmt::format("{} at byte {}", what, pos));
    }
    void Expect(bool ok, std::string_view what) const {
        if (!ok) Fail(what);
    }
    // Cannot wrap: pos moves only after a check that the bytes are there.
    std::size_t Left() const { return bytes.size() - pos; }
    std::uint8_t Byte() {
        if (Left() < 1) Fail("truncated");
        return bytes[pos++];
    }
    std::int32_t Int() {
        if (Left() < 4) Fail("truncated");
        std::uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= std::uint32_t(bytes[pos++]) << (8 * i);
        return static_cast<std::int32_t>(u);
    }
    std::string_view Text(std::uint32_t limit) {
        std::uint32_t n = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts 0 to 28 allow five bytes, enough for 32 bits; a sixth is refused before the
            // shift could reach 35.
            if (shift > 28) Fail("bad length prefix");
            std::uint8_t b = Byte();
            n |= std::uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        if (n > limit || n > Left()) Fail("length beyond the file");
        std::string_view s(reinterpret_cast<const char*>(bytes.data() + pos), n);
        pos += n;
        return s;
    }
    void ExpectText(std::string_view want) { Expect(Text(nameLimit) == want, "unknown class or member"); }
    void ExpectLibrary() { Expect(Int() == library, "unknown library"); }
    // Ids need not run in order; they only have to be positive and new.
    void NewObject(std::int32_t id) {
        Expect(id > 0 && objects.insert(id).second, "bad or repeated object id");
    }

    // A class record of the kind wanted: either its full layout, which must be exactly ours,
    // or a pointer back to a layout of that kind read before.
    std::int32_t Begin(Kind kind, std::uint8_t recordType, void (Reader::*layout)()) {
        std::uint8_t type = Byte();
        Expect(type == recordClassWithId || type == recordType, "unexpected record");
        std::int32_t id = Int();
        NewObject(id);
        if (type == recordClassWithId) {
            auto it = metadata.find(Int());
            // An id that belongs to an array, or to an object that itself only pointed back, is
            // not in the map and is refused.
            Expect(it != metadata.end() && it->second == kind, "unknown class layout");
            return id;
        }
        (this->*layout)();
        metadata[id] = kind;
        return id;
    }

    void ListLayout(std::string_view arrayName) {
        Expect(Int() == 3, "bad member count");
        ExpectText("_items");
        ExpectText("_size");
        ExpectText("_version");
        Expect(Byte() == memberClass && Byte() == memberPrimitive && Byte() == memberPrimitive,
               "bad member kinds");
        ExpectText(arrayName);
        ExpectLibrary();
        Expect(Byte() == primitiveInt32 && Byte() == primitiveInt32, "bad member kinds");
    }
    void MissionListLayout() {
        ExpectText(missionList);
        ListLayout(missionArray);
    }
    void LevelListLayout() {
        ExpectText(levelList);
        ListLayout(levelArray);
    }
    void MissionLayout() {
        ExpectText(missionClass);
        Expect(Int() == 2, "bad member count");
        ExpectText("ID");
        ExpectText("levelsData");
        Expect(Byte() == memberPrimitive && Byte() == memberSystemClass, "bad member kinds");
        Expect(Byte() == primitiveInt32, "bad member kinds");
        ExpectText(levelList);
        ExpectLibrary();
    }
    void LevelLayout() {
        ExpectText(levelClass);
        Expect(Int() == 3, "bad member count");
        ExpectText("ID");
        ExpectText("isLocked");
        ExpectText("starsLevel");
        Expect(Byte() == memberPrimitive && Byte() == memberPrimitive && Byte() == memberClass,
               "bad member kinds");
        Expect(Byte() == primitiveInt32 && Byte() == primitiveBoolean, "bad member kinds");
        ExpectText(starsClass);
        ExpectLibrary();
        ExpectLibrary();
    }
    void StarsLayout() {
        ExpectText(starsClass);
        Expect(Int() == 1, "bad member count");
        ExpectText("value__");
        Expect(Byte() == memberPrimitive && Byte() == primitiveInt32, "bad member kinds");
        ExpectLibrary();
    }

    // The list's backing array; gives its length, bounded by the bytes left.
    std::int32_t Array(std::string_view element) {
        Expect(Byte() == recordBinaryArray, "expected an array");
        NewObject(Int());
        Expect(Byte() == arraySingle && Int() == 1, "unsupported array shape");
        std::int32_t length = Int();
        // The 13 is one type byte, two 4-byte ids and a 4-byte first value, so 1300 bytes left
        // allow at most 100 elements. A damaged length is thus stopped before the element loop,
        // and the sign is tested before the cast to unsigned.
        Expect(length >= 0 && std::size_t(length) <= Left() / smallestElement, "bad array length");
        Expect(Byte() == memberClass, "bad array element kind");
        ExpectText(element);
        ExpectLibrary();
        return length;
    }
    void ListEnd(std::int32_t length) {
        Expect(Int() == length, "list size differs from its array");
        // Must still be read to keep the position right, though its value does not matter.
        Int(); // _version
    }

    std::pair<std::int32_t, std::vector<DataManager::MissionData>> MissionList() {
        std::int32_t id =
            Begin(Kind::MissionList, recordSystemClassWithMembersAndTypes, &Reader::MissionListLayout);
        std::int32_t length = Array(missionClass);
        std::vector<DataManager::MissionData> missions;
        for (std::int32_t i = 0; i < length; ++i)
            missions.push_back(Mission());
        ListEnd(length);
        return {id, std::move(missions)};
    }

    DataManager::MissionData Mission() {
        Begin(Kind::Mission, recordClassWithMembersAndTypes, &Reader::MissionLayout);
        DataManager::MissionData m;
        m.ID = Int();
        // The list stands inline right after the mission's id, with its levels inside it, so
        // ListEnd must come after the last level.
        Begin(Kind::LevelList, recordSystemClassWithMembersAndTypes, &Reader::LevelListLayout);
        std::int32_t length = Array(levelClass);
        for (std::int32_t i = 0; i < length; ++i)
            m.levelsData.push_back(Level());
        ListEnd(length);
        return m;
    }

    DataManager::LevelData Level() {
        Begin(Kind::Level, recordClassWithMembersAndTypes, &Reader::LevelLayout);
        DataManager::LevelData l;
        l.ID = Int();
        std::uint8_t locked = Byte();
        Expect(locked <= 1, "bad bool");
        l.isLocked = locked == 1;
        Begin(Kind::Stars, recordClassWithMembersAndTypes, &Reader::StarsLayout);
        std::int32_t stars = Int();
        // Checked before the cast, so no value outside 0 to 3 reaches the enum.
        Expect(stars >= 0 && stars <= 3, "stars out of range");
        l.starsLevel = static_cast<TableLevel::StarsNumber>(stars);
        return l;
    }
};

} // namespace

std::vector<std::uint8_t> EncodeMissionsData(const std::vector<DataManager::MissionData>& missions) {
    Writer w;
    w.Byte(recordHeader);
    // Must match the id the list gets: Writer counts from 1 and the list is its first object.
    // Reader compares the two.
    w.Int(1);  // the root object
    w.Int(-1); // header id
    w.Int(1);
    w.Int(0);
    w.Byte(recordBinaryLibrary);
    w.Int(libraryId);
    w.Text(libraryName);
    auto count = static_cast<std::int32_t>(missions.size());
    w.List(Kind::MissionList, missionList, missionArray, missionClass, count);
    for (const auto& m : missions)
        w.Mission(m);
    w.Int(count); // _size
    w.Int(count); // _version
    w.Byte(recordMessageEnd);
    // out is a member of w and not a local itself, so without std::move it would be copied.
    return std::move(w.out);
}

engine::Result<std::vector<DataManager::MissionData>>
DecodeMissionsData(std::span<const std::uint8_t> bytes) {
    try {
        // Only Refused is turned into a failure; its text names the problem and the byte where
        // reading stopped.
        return Reader(bytes).File();
    } catch (const Refused& e) {
        return engine::Status::Failure(e.what());
    }
}

} // namespace Weftpath
