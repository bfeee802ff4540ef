// Whatever a designer writes, loading logs what it left out and goes on: no crash, no hang, no
// load that says it worked when it did not.
#include "engine/core/core_test_support.h"
#include "engine/core/data_json.h"
#include "engine/core/scene_loader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
using namespace engine::testing;

namespace {

// Used as an element of Wire::knots, to test structs nested inside a component's fields.
struct Knot {
    int size = 0;
    Handle<GameObject> anchor;
    // Left out of the reflection on purpose of contrast: the loader and Instantiate do not see it,
    // so a copy shows the default 0.
    int notAField = 0;
};

// Holds one field for many of the kinds that data can fill: numbers, a rotation, references,
// lists, structs, an event list and text.
class Wire : public Behaviour {
public:
    // Starts at 1 and not 0, so a refused value (still 1) can be told from one that was turned
    // into 0.
    int count = 1;
    float length = 0;
    unsigned mask = 0;
    Quaternion turn{1, 0, 0, 0};
    Handle<GameObject> other;
    Handle<Wire> peer;
    std::vector<Knot> knots;
    std::vector<Handle<GameObject>> ends;
    EventList onPull;
    std::string label;
    // Stays -1 until Awake runs, then keeps the count seen at that moment. This shows whether the
    // fields were filled before or after Awake. It is not registered, so data cannot set it.
    int countAtAwake = -1;
    void Awake() override { countAtAwake = count; }
};

// Refers to its own type, which allows assets that point at each other, and has a nested list for
// the depth limit.
class Blob : public Asset {
public:
    int weight = 0;
    Handle<Blob> next;
    std::vector<std::vector<int>> grid;
};

// Puts the inner text between repeated openings and closings: with "[", "1", "]" and 2 levels it
// gives [[1]]. Zero levels give the inner text alone.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < levels; ++i)
        text += close;
    return text;
}

} // namespace

VREX_REFLECT(Knot) {
    t.Field("size", &Knot::size);
    t.Field("anchor", &Knot::anchor);
}
VREX_REFLECT(Wire) {
    t.Base<Behaviour>();
    t.Field("count", &Wire::count);
    t.Field("length", &Wire::length);
    t.Field("mask", &Wire::mask);
    t.Field("turn", &Wire::turn);
    t.Field("other", &Wire::other);
    t.Field("peer", &Wire::peer);
    t.Field("knots", &Wire::knots);
    t.Field("ends", &Wire::ends);
    t.Field("onPull", &Wire::onPull);
    t.Field("label", &Wire::label);
}
VREX_REFLECT(Blob) {
    t.Field("weight", &Blob::weight);
    t.Field("next", &Blob::next);
    t.Field("grid", &Blob::grid);
}

// A project with one good scene and three bad entries: one that is not JSON, one that is JSON but
// no scene, and one that points outside the scenes folder.
struct LoadingTest : ::testing::Test {
    TempData data;
    LogCapture log;
    LoadingTest() {
        // These tests provoke errors by design. The setting is shared by the whole program, so the
        // destructor turns it back on.
        Log::SetConsoleEnabled(false);
        data.Write("project.json", R"({"scenes": ["Start", "Broken", "NotAScene", "../outside"],
                                       "layers": {"9": "Interact"}})");
        data.Write("scenes/Start.json", R"({"objects": [{"name": "Keep"}]})");
        data.Write("scenes/Broken.json", "{ not json");
        data.Write("scenes/NotAScene.json", R"({"things": []})");
        // Lies just where "../outside" leads from the scenes folder, and is a valid scene. If the
        // name check failed, an object called Escaped would turn up.
        data.Write("outside.json", R"({"objects": [{"name": "Escaped"}]})");
    }
    ~LoadingTest() override { Log::SetConsoleEnabled(true); }
    std::unique_ptr<Runtime> Start() {
        auto rt = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = data.dir.string()});
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and this
        // function returns one.
        EXPECT_NE(rt->LoadSceneNow("Start"), nullptr);
        // Creating the runtime already logs the bad scene name in the project. Clearing afterwards
        // leaves each test with just the errors it causes.
        log.Clear();
        return rt;
    }
};

// The chain in the message starts at the first prefab used and ends at the repeated name. In the
// case through a field, A's Wire refers to prefab B, and B has A as a child: "A -> B -> A". A
// reference in a field therefore counts as a link in the chain just like a child does.
TEST_F(LoadingTest, PrefabCyclesAreNamedAndTheRestLoads) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> prefabs;
        const char* chain;
    };
    const Case cases[] = {
        {"itself", {{"A", R"({"name": "A", "prefab": "A"})"}}, "A -> A"},
        {"through a child",
         {{"A", R"({"name": "A", "children": [{"name": "c", "prefab": "A"}]})"}},
         "A -> A"},
        {"through another prefab",
         {{"A", R"({"name": "A", "children": [{"prefab": "B"}]})"}, {"B", R"({"name": "B", "prefab": "A"})"}},
         "A -> B -> A"},
        {"through a field",
         {{"A", R"({"name": "A", "components": [{"type": "Wire", "fields": {"other": "B"}}]})"},
          {"B", R"({"name": "B", "children": [{"prefab": "A"}]})"}},
         "A -> B -> A"},
        {"through a field of itself",
         {{"A", R"({"name": "A", "components": [{"type": "Wire", "fields": {"ends": ["A"]}}]})"}},
         "A -> A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a folder of its own, so the prefab A of one case cannot be picked up by
        // the next.
        TempData local;
        local.Write("project.json", R"({"scenes": ["S"]})");
        for (auto& [name, text] : c.prefabs)
            local.Write("prefabs/" + name + ".json", text);
        local.Write("scenes/S.json", R"({"objects": [{"name": "Use", "prefab": "A"}, {"name": "After"}]})");
        Runtime rt(RuntimeOptions{.dataFolder = local.dir.string()});
        log.Clear();
        ASSERT_NE(rt.LoadSceneNow("S"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("the prefab refers to itself: ") + c.chain));
        // After is listed behind the entry with the cycle, so finding it shows that loading went
        // on. Use is found too: just the part that closes the circle is left out.
        EXPECT_NE(rt.Find("After"), nullptr);
        EXPECT_NE(rt.Find("Use"), nullptr);
    }
}

// The rest of a scene reaches inside a prefab instance by the instance's path, also when the
// entry renames it; the prefab's ids stay its own.
TEST_F(LoadingTest, SceneObjectsReachIntoPrefabInstancesByPath) {
    TempData local;
    local.Write("project.json", R"({"scenes": ["S"]})");
    local.Write(
        "prefabs/Kit.json",
        R"({"name": "Kit", "children": [{"name": "Part", "id": "part", "children": [{"name": "Bolt"}]}]})");
    // User stands before Box, so its references can resolve only once the whole file has its
    // objects. The paths start with Box, the name in the entry, and not with Kit, the name in the
    // prefab.
    local.Write("scenes/S.json", R"({"objects": [
      {"name": "User", "components": [{"type": "Wire", "fields": {"other": "@/Box/Part/Bolt", "ends": ["@/Box/Part", "@part"]}}]},
      {"name": "Box", "prefab": "Kit"}]})");
    Runtime rt(RuntimeOptions{.dataFolder = local.dir.string()});
    log.Clear();
    ASSERT_NE(rt.LoadSceneNow("S"), nullptr);
    auto* wire = rt.Find("User")->GetComponent<Wire>();
    ASSERT_NE(wire->other.Get(), nullptr);
    EXPECT_EQ(wire->other.Get()->Name(), "Bolt");
    // Two references were written. The one that fails is dropped from the list, not stored as an
    // empty handle.
    ASSERT_EQ(wire->ends.size(), 1u) << "the prefab's own id does not reach out";
    ASSERT_NE(wire->ends[0].Get(), nullptr);
    EXPECT_EQ(wire->ends[0].Get()->Name(), "Part");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no object with id or path 'part' in this file"));
}

TEST_F(LoadingTest, BadValuesAreRefusedAndEveryOtherFieldLoads) {
    auto rt = Start();
    GameObject* live = rt->Find("Keep");
    // The number of an object that really is alive. The scene is loaded additively below so that
    // it stays alive, otherwise the refusal would prove nothing.
    const std::string liveRef = "@#" + std::to_string(live->InstanceId());
    // The numbers sit just past what the fields hold: 4294967296 is 2 to the 32nd,
    // 9223372036854775808 is 2 to the 63rd, and 1e39 is above the largest float, about 3.4e38. A
    // cast without a check could turn 4294967296 into 0. The whole-number test goes by value: 3.0
    // is accepted for count, 1.5 is refused for size.
    data.Write("scenes/Values.json", R"({"objects": [
      {"id": "a", "name": "A", "layer": 4294967296, "rotation": {"x": "a", "y": [], "z": {}, "w": null},
       "components": [{"type": "Wire", "fields": {"count": 4294967296, "length": 1e39, "mask": -1,
         "turn": [0, 0, 0, 0], "other": ")" +
                                         liveRef + R"(", "label": "kept", "knots": [{"size": 1.5}]}}]},
      {"id": "a", "name": "Twin", "position": [1e39, 0, 0], "scale": {"x": 1, "y": 1, "z": "1"},
       "components": [{"type": "Wire", "fields": {"count": 9223372036854775808, "length": 2.5, "mask": 7}}]},
      {"name": "User", "components": [{"type": "Wire", "fields": {"other": "@a", "count": 3.0}}]}
    ]})");
    ASSERT_NE(rt->LoadSceneNow("Values", LoadSceneMode::Additive), nullptr);
    struct Expect {
        const char* text;
    };
    // The messages name the object, component and field, down to the list entry for knots, so that
    // a designer can find the spot.
    const Expect errors[] = {
        {"object 'A': unknown layer 4294967296"},
        {"object 'A': rotation: expected a number, found \"a\""},
        {"object 'A': Wire.count: number out of range: 4294967296"},
        {"object 'A': Wire.length: number out of range: 1e+39"},
        {"object 'A': Wire.mask: number out of range: -1"},
        {"object 'A': Wire.turn: a quaternion needs a length"},
        {"Wire.other: no object with id or path '#"},
        {"Wire.knots: entry 0: Knot.size: expected a whole number, found 1.5"},
        {"object 'Twin': the id \"a\" is used twice in this file"},
        {"object 'Twin': position: number out of range: 1e+39"},
        {"object 'Twin': scale: expected a number, found \"1\""},
        {"object 'Twin': Wire.count: number out of range: 9223372036854775808"},
    };
    for (const Expect& e : errors)
        EXPECT_TRUE(log.Contains(LogLevel::Error, e.text)) << e.text;

    GameObject* a = rt->Find("A");
    GameObject* twin = rt->Find("Twin");
    ASSERT_TRUE(a && twin);
    auto* wa = a->GetComponent<Wire>();
    EXPECT_EQ(a->Layer(), 0);
    // One bad part refuses the whole rotation, which stays the identity instead of being filled in
    // part. The position of Twin below follows the same rule.
    EXPECT_EQ(a->transform().LocalRotation(), Quaternion(1, 0, 0, 0));
    EXPECT_EQ(wa->count, 1);
    EXPECT_EQ(wa->length, 0.0f);
    EXPECT_EQ(wa->mask, 0u);
    EXPECT_EQ(wa->label, "kept");
    EXPECT_FALSE(wa->other) << "a number reference never reaches outside the file";
    EXPECT_EQ(twin->transform().LocalPosition(), Vector3(0, 0, 0));
    // These fields come after the refused count in the same component, so one bad field does not
    // end the reading of the rest.
    EXPECT_EQ(twin->GetComponent<Wire>()->length, 2.5f);
    EXPECT_EQ(twin->GetComponent<Wire>()->mask, 7u);
    auto* user = rt->Find("User")->GetComponent<Wire>();
    EXPECT_EQ(user->other.Get(), a) << "the first object keeps a duplicated id";
    EXPECT_EQ(user->count, 3);
}

TEST_F(LoadingTest, NestingBeyondTheLimitsIsRefusedInEveryReader) {
    auto rt = Start();
    // A file: refused whole, before anything walks it.
    data.Write("scenes/Deep.json", R"({"objects": )" + Nested("[", "", "]", 100000) + "}");
    EXPECT_EQ(rt->LoadSceneNow("Deep"), nullptr);
    // The text reader has its own limit of 128, separate from the 48 for objects and the 32 for
    // field values tested below.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Deep.json' is not valid JSON: nested deeper than 128 levels"));
    EXPECT_NE(rt->Find("Keep"), nullptr);

    // Children and field values: the entry that goes too deep is left out, the rest loads.
    Json deepChild = Json::object({{"name", "Leaf"}});
    // Built from the inside out: Leaf is the innermost object and each round wraps it in one more
    // Level. With a limit of 48 that makes 53 wrappers, so Leaf lies too deep while the outer
    // levels load.
    for (int i = 0; i < DataJson::maxObjectDepth + 5; ++i)
        deepChild = Json::object({{"name", "Level"}, {"children", Json::array({deepChild})}});
    Json deepValue = Json::array();
    // The same for a field value: 37 rounds around an empty list, against a limit of 32.
    for (int i = 0; i < DataJson::maxValueDepth + 5; ++i)
        deepValue = Json::array({deepValue});
    // Handed over as a Json value and not as text, so the depth checks for objects and values have
    // to work without the file reader.
    Json scene = Json::object(
        {{"objects",
          Json::array({deepChild,
                       {{"name", "Field"},
                        {"components", Json::array({{{"type", "Wire"},
                                                     {"fields", {{"knots", deepValue}, {"count", 2}}}}})}},
                       {{"name", "Fine"}}})}});
    ASSERT_NE(rt->LoadSceneFromJson(scene, "Made", "made in code"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "objects nest deeper than 48 levels"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Wire.knots: the value nests deeper than 32 levels"));
    EXPECT_EQ(rt->Find("Leaf"), nullptr);
    EXPECT_NE(rt->Find("Level"), nullptr);
    // The field next to the refused one is still read, so count is 2 and not the default 1.
    EXPECT_EQ(rt->Find("Field")->GetComponent<Wire>()->count, 2);
    EXPECT_NE(rt->Find("Fine"), nullptr);

    // Prefabs that nest one inside the next without a cycle still end.
    for (int i = 0; i < 60; ++i)
        data.Write("prefabs/P" + std::to_string(i) + ".json", R"({"name": "P)" + std::to_string(i) +
                                                                  R"(", "prefab": "P)" +
                                                                  std::to_string(i + 1) + "\"}");
    Runtime chained(RuntimeOptions{.dataFolder = data.dir.string()});
    // Needed for the check below: the first part of this test already logged the same message
    // about 48 levels.
    log.Clear();
    ASSERT_NE(chained.LoadSceneFromJson(Json::parse(R"({"objects": [{"prefab": "P0"}, {"name": "Next"}]})"),
                                        "C", "chain"),
              nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "objects nest deeper than 48 levels"));
    EXPECT_NE(chained.Find("Next"), nullptr);
}

TEST_F(LoadingTest, ErrorLinesQuoteValuesOnlyUpToAShortLength) {
    auto rt = Start();
    const std::string huge(100000, 'x');
    data.Write("scenes/Long.json", R"({"objects": [{"name": "L", "components": [{"type": "Wire",
        "fields": {"count": ")" + huge +
                                       R"(", "knots": ")" + huge + R"("}}]}]})");
    ASSERT_NE(rt->LoadSceneNow("Long", LoadSceneMode::Additive), nullptr);
    // One error for each of the two bad fields. The loop below relies on the log holding no other
    // entries.
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    for (const LogEntry& e : log.Entries()) {
        EXPECT_LT(e.text.size(), 300u) << e.text.substr(0, 300);
        EXPECT_NE(e.text.find("xxx..."), std::string::npos) << e.text.substr(0, 300);
    }
    // The text has five bytes, as the last letter takes two. A limit of 4 falls between them, so
    // the cut moves back to 3 bytes and the dots are added after it. The limit applies to the part
    // kept, not to the result with its dots.
    EXPECT_EQ(DataJson::Shorten("caf\xC3\xA9", 4), "caf...") << "a character is never cut in two";
}

TEST_F(LoadingTest, SceneNamesAreBareNamesInsideTheScenesFolder) {
    auto rt = Start();
    // Both kinds of slash, the parent folder, an absolute path, an empty name and a drive prefix.
    // The backslash and drive forms are refused on platforms where they would be ordinary file
    // names, too.
    for (const char* name : {"../outside", "..", "a/b", "a\\b", "/etc/passwd", "", "C:x"}) {
        SCOPED_TRACE(name);
        // Without this, the error from an earlier name would satisfy the check for the next one.
        log.Clear();
        EXPECT_EQ(rt->LoadSceneNow(name), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a bare name inside the scenes folder") ||
                    log.Contains(LogLevel::Error, "a scene needs a name"));
    }
    // Listed in the project, and still refused.
    auto op = SceneManager::LoadScene("../outside");
    ASSERT_TRUE(op);
    // The request through SceneManager is carried out in the frame step. A refused name still
    // yields an operation that ends, marked as failed, so a caller waiting on it does not wait
    // forever.
    rt->StepFrames(1, 0.02f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_EQ(rt->Find("Escaped"), nullptr);
    EXPECT_NE(rt->Find("Keep"), nullptr);

    Runtime fresh(RuntimeOptions{.dataFolder = data.dir.string()});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scene 3: the scene name '../outside' is not a bare name"));
    // Indexes count from 0 in the order of the project's list, and the refused name keeps its
    // place. Dropping it would shift the later scenes, and a load by index would open the wrong
    // one.
    EXPECT_EQ(fresh.Settings().SceneIndex("../outside"), 3) << "the build indexes after it hold";
}

// The two files fail at different points, one while parsing and one because it has no objects
// list, and both are tried directly and in the background.
TEST_F(LoadingTest, AFailedLoadSaysSoAndTheGameStaysWhereItWas) {
    auto rt = Start();
    struct Case {
        const char* scene;
        bool background;
        const char* error;
    };
    const Case cases[] = {
        {"Broken", false, "Broken.json' is not valid JSON"},
        {"Broken", true, "Broken.json' is not valid JSON"},
        {"NotAScene", false, "is not a scene"},
        {"NotAScene", true, "is not a scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.background ? " in the background" : ""));
        log.Clear();
        auto op = c.background ? SceneManager::LoadSceneAsync(c.scene) : SceneManager::LoadScene(c.scene);
        ASSERT_TRUE(op);
        // A background load needs frames and real time to finish, so the loop alternates steps
        // with short sleeps. The cap of 500 rounds turns a load that hangs into a failed check
        // instead of a stuck test.
        for (int i = 0; i < 500 && !op->IsDone(); ++i) {
            rt->StepFrames(1, 0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(op->IsDone());
        EXPECT_TRUE(op->Failed());
        EXPECT_NE(op->Error().find(c.error), std::string::npos) << op->Error();
        EXPECT_GT(log.Count(LogLevel::Error), 0);
        EXPECT_NE(rt->Find("Keep"), nullptr);
        EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Start");
    }
    // A good load after four failed ones shows that no failure left the loader blocked.
    auto good = SceneManager::LoadScene("Start");
    rt->StepFrames(1, 0.02f);
    EXPECT_TRUE(good->IsDone());
    EXPECT_FALSE(good->Failed());
}

TEST(CallArguments, ANumberBeyondIntDoesNotFitAnIntParameter) {
    struct Case {
        Value value;
        bool fits;
        int expected;
    };
    // Fractions are cut toward zero, 2.75 to 2. 2147483648 is 2 to the 31st, one more than the
    // largest 32-bit int. Converting such a float, an infinity or NaN to int is undefined in C++,
    // so the range has to be checked before the cast; a refused value comes back as 0.
    const Case cases[] = {
        {Value(2.75f), true, 2},          {Value(-3.0f), true, -3},    {Value(1e30f), false, 0},
        {Value(-1e30f), false, 0},        {Value(INFINITY), false, 0}, {Value(NAN), false, 0},
        {Value(2147483648.0f), false, 0}, {Value(7), true, 7},
    };
    for (const Case& c : cases) {
        // Set to true anew for each case, so that a false afterwards comes from this call.
        bool ok = true;
        EXPECT_EQ(c.value.ToInt(ok), c.expected) << c.value.Describe();
        EXPECT_EQ(ok, c.fits) << c.value.Describe();
    }
}

TEST_F(LoadingTest, ProjectSettingsOutsideTheirRangeAreRefused) {
    struct Case {
        // Kept as Json so that a case can hold a text such as "0.01", which is refused even though
        // it reads as a number in range.
        Json fixedStep;
        float expected;
        bool refused;
    };
    // A refused step leaves the default 0.02 and is not moved to the nearest limit: 2 gives 0.02,
    // not 1. The upper limit itself is allowed, as the last case shows.
    const Case cases[] = {
        {1e-30, 0.02f, true},  {1e39, 0.02f, true}, {0, 0.02f, true},     {-0.02, 0.02f, true},
        {"0.01", 0.02f, true}, {2, 0.02f, true},    {0.01, 0.01f, false}, {1, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixedStep.dump());
        log.Clear();
        ProjectSettings s;
        s.LoadJson(Json::object({{"fixedStep", c.fixedStep}}), "project.json");
        EXPECT_EQ(s.fixedStep, c.expected);
        EXPECT_EQ(log.Contains(LogLevel::Error, "fixedStep must be a number of seconds from 0.0001 to 1"),
                  c.refused);
    }
    log.Clear();
    ProjectSettings s;
    // "8abc" begins with a digit, so a conversion that stops at the first letter would take it for
    // layer 8. 32 is one past the last layer. The good entry between the bad ones must still be
    // read.
    s.LoadJson(
        Json::parse(R"({"layers": {"8abc": "Bad", "9": "Good", "32": "Far", "-1": "Neg"}, "tags": [7]})"),
        "project.json");
    EXPECT_EQ(s.LayerIndex("Good"), 9);
    // LayerIndex answers -1 for a name that has no layer.
    EXPECT_EQ(s.LayerIndex("Bad"), -1);
    EXPECT_EQ(s.LayerIndex("Far"), -1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "layer entry '8abc' is not a number 0-31"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a tag must be a text, found 7"));

    // Replaces the fixture's project file, so the runtime-wide settings reader meets the depth
    // limit through LoadFile.
    data.Write("project.json", Nested("[", "", "]", 5000));
    log.Clear();
    EXPECT_FALSE(s.LoadFile((data.dir / "project.json").string()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than 128 levels"));
}

TEST_F(LoadingTest, AssetFieldsAreCheckedLikeSceneFields) {
    // ok and loop refer to each other, which is allowed for assets, unlike for prefabs. In loop
    // the reference comes before the bad weight, and deep has two bad fields in a row.
    data.Write("assets/blobs.json", R"({"assets": [
        {"name": "ok", "type": "Blob", "fields": {"weight": 2, "next": "loop"}},
        {"name": "loop", "type": "Blob", "fields": {"next": "ok", "weight": 1e40}},
        {"name": "deep", "type": "Blob", "fields": {"grid": )" +
                                        Nested("[", "1", "]", 40) + R"(, "weight": 4294967296}}]})");
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    log.Clear();
    auto* ok = rt.Assets().Load<Blob>("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->weight, 2);
    ASSERT_TRUE(ok->next);
    // Loading ok reaches loop, which asks for ok again while it is still being filled. The handle
    // has to lead to that same object; a fresh load would go round without end.
    EXPECT_EQ(ok->next->next.Get(), ok) << "assets that refer to each other load once each";
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "asset 'blobs/loop', field 'weight': number out of range: 1e+40"));
    auto* deep = rt.Assets().Load<Blob>("deep");
    // Both of its fields are refused, yet the asset itself is handed out with its defaults.
    ASSERT_NE(deep, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'grid': the value nests deeper than 32 levels"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'weight': number out of range: 4294967296"));
}

TEST_F(LoadingTest, CloneCopiesDesignerFieldsAndPointsInternalReferencesIntoTheCopy) {
    auto rt = Start();
    // The references come in two kinds: @hand and @root lie inside the object to be copied, @out
    // lies outside. They appear as plain fields, in a list, inside structs and in an event call,
    // as the copy has to redirect them in each of these places. The event list is inspected but
    // not invoked, so nothing has to answer to Fire.
    data.Write("scenes/Rig.json", R"({"objects": [
      {"id": "root", "name": "Rig", "layer": "Interact", "tag": "Player", "components": [{"type": "Wire", "fields": {
        "count": 4, "label": "rig", "other": "@hand", "peer": "@hand", "ends": ["@hand", "@out"],
        "knots": [{"size": 2, "anchor": "@hand"}, {"size": 3, "anchor": "@out"}],
        "onPull": [{"target": "@hand", "component": "Wire", "method": "Fire", "argument": {"ref": "@hand"}}]}}],
       "children": [
         {"id": "hand", "name": "Hand", "active": false, "position": [0, 1, 0],
          "components": [{"type": "Wire", "enabled": false, "fields": {"other": "@root"}}, {"type": "Wire"}]}]},
      {"id": "out", "name": "Outside"}
    ]})");
    ASSERT_NE(rt->LoadSceneNow("Rig", LoadSceneMode::Additive), nullptr);
    GameObject* rig = rt->Find("Rig");
    GameObject* outside = rt->Find("Outside");
    auto* w = rig->GetComponent<Wire>();
    // Set by code in a member that the reflection does not know, to show below that the copy goes
    // by registered fields.
    w->knots[0].notAField = 99;
    int heard = 0;
    w->onPull.AddListener([&] { ++heard; });

    // The parent is the very object being copied, so the copy joins its children during the
    // operation. The children must be taken from the original as it was before, or the copy would
    // contain itself.
    GameObject* copy = Instantiate(*rig, &rig->transform()); // placed under the original itself
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Rig(Clone)");
    EXPECT_EQ(copy->Layer(), 9);
    EXPECT_EQ(copy->Tag(), "Player");
    ASSERT_EQ(copy->transform().ChildCount(), 1) << "the copy is not copied into itself";
    GameObject* hand = &copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(hand->Name(), "Hand");
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(hand->transform().LocalPosition(), Vector3(0, 1, 0));
    // The first of the two was disabled in the data and the second was not, so the flag must be
    // copied for each component and their order kept.
    auto handWires = hand->GetComponents<Wire>();
    ASSERT_EQ(handWires.size(), 2u);
    EXPECT_FALSE(handWires[0]->Enabled());
    EXPECT_TRUE(handWires[1]->Enabled());
    // Points at the copy and not at the original Rig, so references are redirected upwards as well
    // as down.
    EXPECT_EQ(handWires[0]->other.Get(), copy);

    auto* cw = copy->GetComponent<Wire>();
    EXPECT_EQ(cw->count, 4);
    EXPECT_EQ(cw->label, "rig");
    EXPECT_EQ(cw->other.Get(), hand);
    // A reference to an object, stored in a field for a component, leads to the first component of
    // that type on it.
    EXPECT_EQ(cw->peer.Get(), handWires[0]);
    ASSERT_EQ(cw->ends.size(), 2u);
    EXPECT_EQ(cw->ends[0].Get(), hand);
    EXPECT_EQ(cw->ends[1].Get(), outside) << "a reference outside the copy stays";
    ASSERT_EQ(cw->knots.size(), 2u);
    EXPECT_EQ(cw->knots[0].size, 2);
    EXPECT_EQ(cw->knots[0].anchor.Get(), hand);
    EXPECT_EQ(cw->knots[1].anchor.Get(), outside);
    EXPECT_EQ(cw->knots[0].notAField, 0) << "as after a trip through data";
    ASSERT_EQ(cw->onPull.PersistentCount(), 1u);
    EXPECT_EQ(cw->onPull.persistentCalls[0].target.Get(), hand);
    bool ok = false;
    // The argument of the stored call is redirected as well as its target.
    EXPECT_EQ(cw->onPull.persistentCalls[0].argument.ToObject(ok), hand);
    EXPECT_EQ(cw->onPull.ListenerCount(), 0u) << "listeners added at run time stay with the original";
    EXPECT_TRUE(cw->HasAwoken());
    // Had Awake run before the fields were copied, this would be 1, the default in Wire.
    EXPECT_EQ(cw->countAtAwake, 4) << "creation steps see the copied fields, under a live parent too";
    EXPECT_FALSE(handWires[0]->HasAwoken()) << "an inactive copy wakes when it is first activated";
    EXPECT_EQ(w->other->Name(), "Hand");
    // The copy was added behind Hand, so child 0 of the original is still its own hand. A
    // redirection that wrote to the original would show up here.
    EXPECT_EQ(w->other.Get(), &rig->transform().GetChild(0)->gameObject()) << "the original is untouched";
    (void)heard;
}
