/*
 * Each scene test runs a real Runtime on a small data folder that the fixture writes to disk, then
 * checks the objects, the captured log and a shared journal. Linker is the probe: its fields cover
 * references, lists, enums, vectors, colours and events, and its Awake, Start and Fire write to
 * the journal, which shows the order of calls. The fixture clears the journal first, so entries
 * from an earlier test don't count. The last test needs no files and checks access to fields and
 * methods by name.
 */
#include "engine/core/core_test_support.h"
#include "engine/core/scene_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
using namespace engine::testing;

namespace {

enum class Mood { Calm, Angry };

struct Tip {
    std::string input;
    std::string message;
};

class Linker : public Behaviour {
public:
    Handle<GameObject> other;
    Handle<Linker> peer;
    std::vector<Tip> tips;
    Mood mood = Mood::Calm;
    Vector3 offset{0, 0, 0};
    Color tint = Color::White();
    // The starting value matters: the bad data test expects 1 to survive a value that can't be
    // read.
    int count = 1;
    EventList onFire;
    bool sawPeerAwake = false;
    void Awake() override { Journal().push_back(Name() + ".Awake"); }
    void Start() override {
        Journal().push_back(Name() + ".Start");
        // Looks at the peer at the moment of Start, so it records whether the peer woke first. An
        // empty handle gives false.
        sawPeerAwake = peer && peer->HasAwoken();
    }
    void Fire() { Journal().push_back(Name() + ".Fire"); }
};

class Note : public Asset {
public:
    std::string text;
    int weight = 0;
};

} // namespace

VREX_REFLECT(Tip) {
    t.Field("input", &Tip::input);
    t.Field("message", &Tip::message);
}
// These names are the keys used in the JSON. sawPeerAwake isn't listed, so loading, cloning and
// dumping pass it by.
VREX_REFLECT(Linker) {
    t.Base<Behaviour>();
    t.Field("other", &Linker::other);
    t.Field("peer", &Linker::peer);
    t.Field("tips", &Linker::tips);
    t.Field("mood", &Linker::mood);
    t.Field("offset", &Linker::offset);
    t.Field("tint", &Linker::tint);
    t.Field("count", &Linker::count);
    t.Field("onFire", &Linker::onFire);
    // Lets the onFire entry in the scene data name this method as text.
    t.Method("Fire", &Linker::Fire);
}
VREX_REFLECT(Note) {
    t.Field("text", &Note::text);
    t.Field("weight", &Note::weight);
}
// A static initializer, so the names are registered before the tests run.
[[maybe_unused]] static const bool moodNames =
    RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});

struct SceneTest : ::testing::Test {
    TempData data;
    SceneTest() {
        Log::SetConsoleEnabled(false);
        Journal().clear();
        // The order of the scenes gives "Two" the build index 1, and layer 9 gets the name that
        // object A uses.
        data.Write("project.json", R"({"scenes": ["One", "Two"], "layers": {"9": "Interact"}})");
        data.Write("assets/notes.json", R"({"type": "Note", "fields": {"text": "hello", "weight": 3}})");
        data.Write(
            "assets/table.json",
            R"({"assets": [{"name": "a", "type": "Note", "fields": {"weight": 1}}, {"name": "b", "type": "Nope"}]})");
        // The root refers to "@lid", a child that is built after it, so the prefab loads only if
        // fields wait for all its objects.
        data.Write("prefabs/Crate.json", R"({"name": "Crate", "components": [{"type": "Linker",
            "fields": {"count": 5, "other": "@lid"}}], "children": [{"id": "lid", "name": "Lid"}]})");
        // A and B point at each other, so one reference has to reach forward. Kid is inactive, to
        // test waking. Box overrides only count, so its other field must keep what the prefab set.
        data.Write("scenes/One.json", R"({"objects": [
          {"id": "a", "name": "A", "layer": "Interact", "position": [1, 2, 3],
           "components": [{"type": "Linker", "fields": {"other": "@b", "peer": "@b", "mood": "Angry",
             "tips": [{"input": "Use", "message": "open"}], "tint": "#FF000080", "offset": {"x": 1, "y": 2, "z": 3},
             "onFire": [{"target": "@b", "component": "Linker", "method": "Fire"}]}}]},
          {"id": "b", "name": "B", "components": [{"type": "Linker", "fields": {"peer": "@a"}}],
           "children": [{"name": "Kid", "active": false, "components": [{"type": "Linker"}]}]},
          {"name": "Box", "prefab": "Crate", "components": [{"type": "Linker", "fields": {"count": 7}}]}
        ]})");
        data.Write("scenes/Two.json", R"({"objects": [{"name": "Only"}]})");
    }
    ~SceneTest() override { Log::SetConsoleEnabled(true); }
    LogCapture log;
};

TEST_F(SceneTest, LoadsObjectsFieldsAndReferences) {
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    ASSERT_NE(rt.LoadSceneNow("One"), nullptr);
    GameObject* a = rt.Find("A");
    GameObject* b = rt.Find("B");
    ASSERT_TRUE(a && b);
    auto* la = a->GetComponent<Linker>();
    EXPECT_EQ(a->Layer(), 9);
    EXPECT_EQ(a->transform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(la->other.Get(), b);
    EXPECT_EQ(la->peer.Get(), b->GetComponent<Linker>());
    EXPECT_EQ(la->mood, Mood::Angry);
    ASSERT_EQ(la->tips.size(), 1u);
    EXPECT_EQ(la->tips[0].message, "open");
    // The alpha byte 80 in hex is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(la->tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(la->offset, Vector3(1, 2, 3));
    la->onFire.Invoke();
    EXPECT_EQ(Journal().back(), "B.Fire");
    // A correct file must load without logging a single error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SceneTest, EveryCreationStepRunsBeforeAnyStart) {
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    rt.LoadSceneNow("One");
    rt.StepFrames(1, 0.02f);
    auto& j = Journal();
    auto lastAwake = std::find(j.rbegin(), j.rend(), "Box.Awake");
    auto firstStart = std::find(j.begin(), j.end(), "A.Start");
    ASSERT_NE(lastAwake, j.rend());
    ASSERT_NE(firstStart, j.end());
    // Turns the reverse iterator into a forward index: in a journal of 6 entries, a match at index
    // 2 lies 3 steps from rbegin, and 6 - 3 - 1 gives 2 again.
    EXPECT_LT(j.rend() - lastAwake - 1, firstStart - j.begin());
    // B stands after A in the file, so this holds only if B woke before A started.
    EXPECT_TRUE(rt.Find("A")->GetComponent<Linker>()->sawPeerAwake);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Kid.Awake"), 0) << "inactive objects wake on first activation";
}

TEST_F(SceneTest, PrefabInstanceTakesOverridesAndKeepsItsOwnReferences) {
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    rt.LoadSceneNow("One");
    GameObject* box = rt.Find("Box");
    ASSERT_NE(box, nullptr);
    auto* l = box->GetComponent<Linker>();
    // The instance's 7 is written after the prefab's 5.
    EXPECT_EQ(l->count, 7);
    ASSERT_TRUE(l->other);
    EXPECT_EQ(l->other->Name(), "Lid");
    // The reference must lead to the Lid of this instance, not to one in another copy of the
    // prefab.
    EXPECT_TRUE(l->other->transform().IsChildOf(box->transform()));
    // The override entry has to reuse the prefab's Linker; a second one would show that it was
    // added instead.
    EXPECT_EQ(box->GetComponents<Linker>().size(), 1u);
}

TEST_F(SceneTest, CloneRemapsInternalReferencesAndKeepsExternalOnes) {
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    rt.LoadSceneNow("One");
    GameObject* prefab = rt.Assets().LoadPrefab("Crate");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(rt.Find("Crate"), nullptr) << "templates are never found";
    GameObject* copy = Instantiate(*prefab, Vector3(0, 5, 0), Quaternion(1, 0, 0, 0));
    auto* l = copy->GetComponent<Linker>();
    EXPECT_EQ(l->count, 5);
    EXPECT_TRUE(l->other->transform().IsChildOf(copy->transform()));
    // No frame has been stepped, so the copy must wake within Instantiate itself.
    EXPECT_TRUE(l->HasAwoken());
    EXPECT_EQ(copy->transform().Position(), Vector3(0, 5, 0));

    GameObject* a = rt.Find("A");
    GameObject* a2 = Instantiate(*a);
    // B isn't part of the copied tree, so it has no copy for the reference to move to.
    EXPECT_EQ(a2->GetComponent<Linker>()->other.Get(), rt.Find("B")) << "a reference outside the copy stays";
    EXPECT_EQ(a2->Name(), "A(Clone)");
}

TEST_F(SceneTest, BadDataIsLoggedWithFileObjectAndFieldAndTheRestLoads) {
    data.Write("scenes/Bad.json", R"({"objects": [
        {"name": "X", "components": [{"type": "Missing"}, {"type": "Linker",
            "fields": {"count": "three", "nope": 1, "other": "@ghost", "mood": "Sleepy"}}]},
        {"name": "Y", "prefab": "NoSuchPrefab"},
        42
    ]})");
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    // Cleared once the runtime is up, so the checks below see only what loading the scene logs.
    log.Clear();
    ASSERT_NE(rt.LoadSceneNow("Bad"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown component type 'Missing'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "object 'X': Linker.count: expected a number"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Linker.nope: no such field"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Linker.other: no object with id or path 'ghost'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Linker.mood: unknown name \"Sleepy\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown prefab \"NoSuchPrefab\""));
    EXPECT_TRUE(log.Contains("Bad.json"));
    EXPECT_NE(rt.Find("X"), nullptr);
    // An unknown prefab costs the entry its prefab but not its object.
    EXPECT_NE(rt.Find("Y"), nullptr);
    EXPECT_EQ(rt.Find("X")->GetComponent<Linker>()->count, 1);

    // Text that isn't JSON fails as a whole, unlike the bad entries above, which are left out one
    // by one.
    data.Write("scenes/Broken.json", "{ not json");
    EXPECT_EQ(rt.LoadSceneNow("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json' is not valid JSON"));
}

TEST_F(SceneTest, SceneChangeDestroysOldObjectsButNotPersistentOnes) {
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    rt.LoadSceneNow("One");
    Handle<GameObject> a(rt.Find("A"));
    // Static, so it outlives the scene as a cached reference in game code would. It must read as
    // empty once its component is destroyed.
    static Handle<Linker> cached;
    cached = Handle<Linker>(a->GetComponent<Linker>());
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Two");
    // Checked before any frame is stepped, while the old scene must still be whole.
    EXPECT_TRUE(a) << "a load asked for takes effect at the end of the frame";
    rt.StepFrames(1, 0.02f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(cached);
    EXPECT_NE(rt.Find("Keeper"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Two");
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 1);
    SceneManager::LoadScene("Nowhere");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    rt.LoadSceneNow("One");
    auto op = SceneManager::LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    // Steps frames and sleeps in turn to give the background work real time. The bound of 500
    // rounds, at least a second of sleep, stops a stuck load from hanging the test.
    for (int i = 0; i < 500 && op->Progress() < 0.9f; ++i) {
        rt.StepFrames(1, 0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    // Five more frames show that the load really holds and wasn't just caught in passing.
    rt.StepFrames(5, 0.02f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_NE(rt.Find("A"), nullptr);
    op->allowSceneActivation = true;
    rt.StepFrames(1, 0.02f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(rt.Find("A"), nullptr);
    EXPECT_NE(rt.Find("Only"), nullptr);
}

TEST_F(SceneTest, AssetsByPathNameAndTable) {
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    auto* n = rt.Assets().Load<Note>("notes");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->text, "hello");
    EXPECT_EQ(rt.Assets().Load<Note>("table/a")->weight, 1);
    // Compares pointers: the bare name and the path within the table must give one shared asset.
    EXPECT_EQ(rt.Assets().Load<Note>("a"), rt.Assets().Load<Note>("table/a"));
    // The unknown type spoils only its own entry; "a" from the same table loaded above.
    EXPECT_EQ(rt.Assets().Load("table/b"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown asset type 'Nope'"));
    EXPECT_EQ(rt.Assets().Load("missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Asset 'missing' was not found"));
}

TEST_F(SceneTest, DumpWritesEveryObjectComponentAndField) {
    Runtime rt(RuntimeOptions{.dataFolder = data.dir.string()});
    rt.LoadSceneNow("One");
    Json dump = SceneLoader::DumpScenes(rt);
    const Json& objects = dump["scenes"][0]["objects"];
    // Only the roots A, B and Box count here; Kid and Lid are written under their parents.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["name"], "A");
    // Index 0 is the Linker, because the dump leaves the transform out of the list.
    const Json& fields = objects[0]["components"][0]["fields"];
    // The data said "@b", but ids aren't kept on objects, so the dump refers to B by its path.
    EXPECT_EQ(fields["other"], "@/B");
    EXPECT_EQ(fields["mood"], "Angry");
    EXPECT_EQ(fields["tint"], "#FF000080");
    EXPECT_EQ(fields["tips"][0]["input"], "Use");
}

TEST(Reflection, FieldsByNameAndTypeNames) {
    CoreFixture f;
    auto* l = GameObject::Create("L")->AddComponent<Linker>();
    EXPECT_EQ(GetFieldJson(*l, "count"), Json(1));
    EXPECT_TRUE(SetFieldJson(*l, "count", 4));
    EXPECT_EQ(l->count, 4);
    EXPECT_FALSE(GetFieldJson(*l, "nothing").has_value());
    // A text is refused for a number field: the call returns false and the error names the field,
    // the type and the object.
    EXPECT_FALSE(SetFieldJson(*l, "count", "x"));
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "Field 'count' of Linker on 'L'"));
    const TypeInfo* t = TypeRegistry::Get().Find("Linker");
    ASSERT_NE(t, nullptr);
    const MethodInfo* m = t->FindMethod("Fire");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->paramCount, 0);
    EXPECT_EQ(m->returnKind, ValueKind::None);
}
