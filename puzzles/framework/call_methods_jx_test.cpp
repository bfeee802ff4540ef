/*
 * Checks the list invoker against a real reflected component in a test scene. Most of the
 * component's methods write a line to a record, so a test can tell which ones ran, in what order
 * and with which argument; the rest are judged by what they return. Each test builds its own
 * Lists, whose entries carry known stored values, and several also look for the log line that a
 * skipped entry must leave.
 */
#include "puzzles/framework/call_methods_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/reflect.h"
#include "engine/testing/scene_fixture.h"

#include <gtest/gtest.h>

using engine::GameObject;
using Entry = EditorMethodsList_Jx::MethodsList;

namespace {
// A list target with one method of every shape a list meets.
class ListTarget : public engine::Behaviour {
public:
    // Filled in call order. First, Second, ReturnSaveData and NeedsArgument add nothing to it.
    std::vector<std::string> calls;
    int falseFor = 0; // Wait returns false this many times first
    bool Yes() {
        calls.push_back("Yes");
        return true;
    }
    bool No() {
        calls.push_back("No");
        return false;
    }
    bool Wait() {
        calls.push_back("Wait");
        // The counter is compared before it drops: starting from 3, the calls see 3, 2 and 1 and
        // return false, then the fourth sees 0 and returns true. Later calls stay true as the
        // counter goes below zero.
        return falseFor-- <= 0;
    }
    // Returns 0 so that a call wrongly read as a bool would turn a condition false and show up in
    // the tests.
    int Number() {
        calls.push_back("Number");
        return 0;
    }
    void TakeInt(int v) { calls.push_back("int " + std::to_string(v)); }
    // std::to_string writes six decimals, so 2.5 is recorded as "float 2.500000".
    void TakeFloat(float v) { calls.push_back("float " + std::to_string(v)); }
    void TakeString(std::string v) { calls.push_back("string " + v); }
    void TakeObject(GameObject* o) { calls.push_back("object " + (o ? o->Name() : std::string("none"))); }
    void TakeClip(engine::AudioClip* c) { calls.push_back(std::string("clip ") + (c ? "set" : "none")); }
    void TakeBool(bool) { calls.push_back("bool"); }
    // Returns false so that a condition which called it in spite of its parameter would fail.
    bool NeedsArgument(int) { return false; }
    std::string First() { return "first"; }
    std::string Second() { return "second"; }
    std::string ReturnSaveData() { return "F_1_"; }
    void saveSystemInitSceneObject(std::string s) { calls.push_back("load " + s); }
    void F_ResetPuzzle() { calls.push_back("reset"); }
};
} // namespace

// Entries find methods by the names given here, so a new method on the target must be added to
// this block before a list can call it.
VREX_REFLECT(ListTarget) {
    t.Base<engine::Behaviour>();
    t.Method("Yes", &ListTarget::Yes);
    t.Method("No", &ListTarget::No);
    t.Method("Wait", &ListTarget::Wait);
    t.Method("Number", &ListTarget::Number);
    t.Method("TakeInt", &ListTarget::TakeInt);
    t.Method("TakeFloat", &ListTarget::TakeFloat);
    t.Method("TakeString", &ListTarget::TakeString);
    t.Method("TakeObject", &ListTarget::TakeObject);
    t.Method("TakeClip", &ListTarget::TakeClip);
    t.Method("TakeBool", &ListTarget::TakeBool);
    t.Method("NeedsArgument", &ListTarget::NeedsArgument);
    t.Method("First", &ListTarget::First);
    t.Method("Second", &ListTarget::Second);
    t.Method("ReturnSaveData", &ListTarget::ReturnSaveData);
    t.Method("saveSystemInitSceneObject", &ListTarget::saveSystemInitSceneObject);
    t.Method("F_ResetPuzzle", &ListTarget::F_ResetPuzzle);
}

namespace {
// Runs a step list on its own behaviour.
class PuzzleStepRunner : public engine::Behaviour {};
} // namespace
// Registered so that its name is a known component type. An entry naming it on a target without
// one then fails at the component lookup, not at the type lookup.
VREX_REFLECT(PuzzleStepRunner) {
    t.Base<engine::Behaviour>();
}

namespace {
// Members are initialised in the order they are declared, and each builds on earlier ones: the
// scene must come before the objects and the clip, and the object before its component.
struct Lists {
    engine::testing::SceneFixture f;
    GameObject* go = f.rt->CreateObject("Target");
    ListTarget* target = go->AddComponent<ListTarget>();
    GameObject* other = f.rt->CreateObject("Other");
    engine::AudioClip* clip = static_cast<engine::AudioClip*>(
        f.rt->Assets().AddAsset(std::make_unique<engine::AudioClip>(), "clips/test"));
    CallMethods_Jx calls;

    // Fills every argument field whatever the method takes, so the value the target records shows
    // which field was picked. The type name can be replaced to provoke a failed lookup.
    Entry E(const std::string& method, const std::string& type = "ListTarget") {
        Entry e;
        e.obj = go;
        e.scriptRef = type;
        e.methodInfoName = method;
        e.intValue = 7;
        e.floatValue = 2.5f;
        e.stringValue = "text";
        e.objValue = other;
        e.audioValue = clip;
        return e;
    }
    Entry NoTarget(const std::string& method) {
        Entry e = E(method);
        e.obj.Reset();
        return e;
    }
};
} // namespace

TEST(MethodLists, ActionsPassTheStoredArgumentOfTheParameterKindAndSkipEverythingElse) {
    struct Case {
        std::string method;
        std::string call; // what the target saw, "" for not called
    } cases[] = {
        {"TakeInt", "int 7"},
        {"TakeObject", "object Other"},
        {"TakeString", "string text"},
        {"TakeFloat", "float 2.500000"},
        {"TakeClip", "clip set"},
        {"TakeBool", ""}, // a bool parameter is of no kind a list can pass
        {"Yes", "Yes"},   // a bool method is called too, its result ignored
    };
    for (const Case& c : cases) {
        // A fresh scene for each case keeps the calls of one case out of the next one's record.
        Lists l;
        l.calls.Call_A_Method({l.E(c.method)});
        std::vector<std::string> expected;
        // An uncalled method must leave the record empty, not holding one empty string.
        if (!c.call.empty()) expected.push_back(c.call);
        EXPECT_EQ(l.target->calls, expected) << c.method;
    }
}

TEST(MethodLists, EntriesWithMissingPartsAreLoggedAndSkippedByEveryOperation) {
    Lists l;
    // The first three entries each fail at a different step of the lookup: type, component,
    // method. The fourth has no target, and its method No would both be recorded and turn the bool
    // results false if it were called.
    Entry noType = l.E("Yes", "NoSuchType");
    Entry noComponent = l.E("Yes", "PuzzleStepRunner");
    Entry noMethod = l.E("NoSuchMethod");
    Entry noTarget = l.NoTarget("No");
    MethodsListEntries list{noType, noComponent, noMethod, noTarget};
    l.calls.Call_A_Method(list);
    EXPECT_TRUE(l.calls.Call_A_Method_Only_Boolean(list));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(l.calls.Call_One_Bool_Method(list, i)) << i;
    EXPECT_EQ(l.calls.Call_A_Method_Only_String(list, "default"), "default");
    l.calls.Call_A_Method_ObjectLoadData(list, "x");
    l.calls.Call_A_Method_F_ResetPuzzle(list, "x");
    // The third entry lacks only its own method. Its type and component are found, so the two
    // fixed names resolve on it and each is recorded once; the other three entries add nothing.
    EXPECT_EQ(l.target->calls, (std::vector<std::string>{"load x", "reset"}))
        << "only the fixed names reach the entry whose own method is missing";
    EXPECT_TRUE(l.f.log.Contains(engine::LogLevel::Error, "no component type named 'NoSuchType'"));
    EXPECT_TRUE(l.f.log.Contains(engine::LogLevel::Error, "the object has no PuzzleStepRunner component"));
    EXPECT_TRUE(l.f.log.Contains(engine::LogLevel::Error, "ListTarget has no method 'NoSuchMethod'"));
}

TEST(MethodLists, ConditionsStopAtTheFirstFalseAndPassOverWhatIsNotABoolQuery) {
    Lists l;
    EXPECT_TRUE(l.calls.Call_A_Method_Only_Boolean({}));
    // Number has the wrong return kind and NeedsArgument has a parameter, so both are passed over
    // and Yes alone decides.
    EXPECT_TRUE(l.calls.Call_A_Method_Only_Boolean({l.E("Number"), l.E("NeedsArgument"), l.E("Yes")}));
    EXPECT_EQ(l.target->calls, (std::vector<std::string>{"Yes"})) << "the int method is not called";
    l.target->calls.clear();
    // The false answer comes first, so Yes must be missing from the record.
    EXPECT_FALSE(l.calls.Call_A_Method_Only_Boolean({l.E("No"), l.E("Yes")}));
    EXPECT_EQ(l.target->calls, (std::vector<std::string>{"No"}));
}

TEST(MethodLists, OneBoolMethodCountsAnythingButABoolQueryAsTrue) {
    Lists l;
    MethodsListEntries list{l.E("No"), l.E("Number"), l.NoTarget("No")};
    EXPECT_FALSE(l.calls.Call_One_Bool_Method(list, 0));
    EXPECT_TRUE(l.calls.Call_One_Bool_Method(list, 1));
    EXPECT_TRUE(l.f.log.Contains("Number is not a boolean Method"));
    EXPECT_TRUE(l.calls.Call_One_Bool_Method(list, 2));
    EXPECT_TRUE(l.calls.Call_One_Bool_Method(list, 3)) << "outside the list";
}

TEST(MethodLists, SpecificCallsCollectorsAndFixedNames) {
    Lists l;
    MethodsListEntries list{l.E("TakeInt"), l.E("TakeString")};
    // The list has two entries, so 2 is the first index past the end.
    l.calls.Call_A_Specific_Method(list, 2);
    l.calls.Call_A_Specific_Method(list, -1);
    EXPECT_TRUE(l.target->calls.empty()) << "an index equal to the count calls nothing";
    l.calls.Call_A_Specific_Method(list, 1);
    EXPECT_EQ(l.target->calls, (std::vector<std::string>{"string text"}));

    // Yes is no string query; it neither ends the collection nor replaces "first", and the later
    // "second" wins.
    EXPECT_EQ(l.calls.Call_A_Method_Only_String({l.E("First"), l.E("Yes"), l.E("Second")}, "d"), "second");
    EXPECT_EQ(l.calls.Call_A_Method_Only_String({l.E("Yes")}, "d"), "d");
    Entry noScript = l.E("First");
    noScript.scriptRef.clear();
    EXPECT_EQ(l.calls.Call_A_Method_Only_String({noScript}, "d"), "d");
    EXPECT_EQ(l.calls.Call_A_Method_Only_String_SaveData({l.E("")}, ""), "F_1_");

    // The record still holds the TakeString call made above, so it is emptied before the fixed
    // names are checked.
    l.target->calls.clear();
    l.calls.Call_A_Method_ObjectLoadData({l.E("")}, "T_2_");
    l.calls.Call_A_Method_F_ResetPuzzle({l.E("")}, "ignored");
    l.calls.Call_A_Method_WithSpecificStringArgument({l.E("TakeString")}, "given");
    EXPECT_EQ(l.target->calls, (std::vector<std::string>{"load T_2_", "reset", "string given"}));
}

TEST(MethodLists, AStepListCallsEachEntryOncePerFrameUntilItIsTrue) {
    Lists l;
    // Three false answers mean four Wait calls with three waits between them, so the six frames
    // run below are more than the list needs.
    l.target->falseFor = 3;
    auto* runner = l.go->AddComponent<PuzzleStepRunner>();
    runner->StartCoroutine(l.calls.CallAllTheMethodsOneByOne({l.E("Yes"), l.E("Wait"), l.E("Number")}));
    l.f.Frames(6);
    EXPECT_EQ(l.target->calls, (std::vector<std::string>{"Yes", "Wait", "Wait", "Wait", "Wait"}))
        << "the non-bool last entry is not called: it logs and passes";
    EXPECT_TRUE(l.f.log.Contains("Number is not a boolean Method"));

    l.target->calls.clear();
    auto empty = runner->StartCoroutine(l.calls.CallAllTheMethodsOneByOne({}));
    // With no entry there is no wait, so the routine has already finished when StartCoroutine
    // returns, before any frame is run.
    EXPECT_FALSE(empty.IsRunning());
}
