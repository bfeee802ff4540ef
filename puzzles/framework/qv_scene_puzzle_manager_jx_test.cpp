// The scene's puzzle record in both storage forms, and every kind of record the reader may meet.
#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/storage/stored_settings.h"
#include "puzzles/framework/actions_when_puzzle_is_solved_jx.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/is_object_activated_jx.h"
#include "puzzles/framework/puzzle_test_support.h"
#include "puzzles/framework/qv_clue_jx.h"
#include "puzzles/framework/save_data_jx.h"

using engine::Files;
using engine::StoredSettings;
using Entry = EditorMethodsList_Jx::MethodsList;

namespace {
// A save extension with a fixed shape, to sit beside the clue box.
class PuzzleTwoFlags : public engine::Behaviour {
public:
    bool a = false;
    bool b = true;
    std::string Save() { return std::string(a ? "T" : "F") + "_" + (b ? "T" : "F") + "_"; }
    // Reads characters 2 and 4, since the on/off value and its separator come first: "T_T_F_" sets
    // a to true and b to false. A text under five characters changes nothing.
    void Load(std::string s) {
        if (s.size() >= 5) {
            a = s[2] == 'T';
            b = s[4] == 'T';
        }
    }
};
} // namespace

VREX_REFLECT(PuzzleTwoFlags) {
    t.Base<engine::Behaviour>();
    t.Method("Save", &PuzzleTwoFlags::Save);
    t.Method("Load", &PuzzleTwoFlags::Load);
}

namespace {
void WriteRecord(PuzzleKitScene& k, const std::string& text) {
    ASSERT_TRUE(Files::WriteAllTextSafe(k.RecordFile(), text));
}
// Loads the records anew, as the start of the scene does.
void Reload(PuzzleKitScene& k) {
    // The routine waits for two frame ends, so three frames let it finish before the caller checks
    // anything.
    k.Records()->StartCoroutine(k.Records()->I_PuzzlesInitialisation());
    k.f.Frames(3);
}
} // namespace

TEST(PuzzleRecords, TheKeyAndTheFileFollowSlotNameAndBuildIndex) {
    PuzzleKitScene k;
    k.f.Frames(1);
    EXPECT_EQ(k.Records()->Key(), "0_Puzzles_-1") << "a scene outside the build list";
    ASSERT_NE(k.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    k.f.Frames(1);
    auto* records = k.Records();
    EXPECT_EQ(records->Key(), "0_Puzzles_1");
    EXPECT_EQ(records->FilePath(), Files::Join(engine::Application::PersistentDataPath(), "0_Puzzles_1.dat"));
    // The key becomes "0_../x1", whose file name would hold a path separator, so FilePath gives an
    // empty path.
    records->sNameOfTheSave = "../x";
    EXPECT_EQ(records->FilePath(), "") << "a name from data never leaves the folder";
}

TEST(PuzzleRecords, SaveAndLoadRoundTripInBothForms) {
    for (bool stored : {false, true}) {
        PuzzleKitScene k;
        // Set before the first frame, because the load at scene start already picks the storage
        // form from it.
        k.Manager()->_dataGlobal->b_PlayerPrefs = stored;
        k.f.Frames(3);
        // The frames before this line let the first load end; otherwise it could overwrite these
        // positions.
        k.Rings()->inGameCylinderPositionList = {3, 1, 2};
        k.Records()->SaveAllPuzzles();
        EXPECT_FALSE(k.Records()->bool_returnSaveProcessState()) << "false in the frame of a save";
        // The rings give "F_3_1_2_", unsolved and then three positions, and the clue box gives
        // "T_F_T_"; each is closed by ":".
        const std::string record = "F_3_1_2_:T_F_T_:";
        if (stored) {
            EXPECT_EQ(StoredSettings::GetString(k.Records()->Key()), record);
            EXPECT_FALSE(Files::Exists(k.RecordFile()));
        } else {
            EXPECT_EQ(Files::ReadAllText(k.RecordFile()).Value(), R"({"data":"F_3_1_2_:T_F_T_:"})");
        }
        EXPECT_TRUE(k.f.log.Contains("Save:" + record));
        k.f.Frames(3);
        EXPECT_TRUE(k.Records()->bool_returnSaveProcessState()) << "settled after three frame ends";
        // Without the reset the positions would still be in memory, and the check below would pass
        // even if nothing were loaded.
        k.Rings()->F_ResetPuzzle();
        Reload(k);
        EXPECT_EQ(k.Rings()->inGameCylinderPositionList, (std::vector<int>{3, 1, 2})) << stored;
        EXPECT_TRUE(k.Records()->b_InitDone);
    }
}

TEST(PuzzleRecords, WithoutARecordTheStoredFormStoresEmptyFieldsAndEveryPuzzleStarts) {
    PuzzleKitScene k;
    k.Manager()->_dataGlobal->b_PlayerPrefs = true;
    k.f.Frames(3);
    // Two entries make two empty fields, and an empty field leaves the rings at their start of 0,
    // 0, 0.
    EXPECT_EQ(StoredSettings::GetString(k.Records()->Key()), "::");
    EXPECT_EQ(k.Rings()->inGameCylinderPositionList, (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(k.Rings()->b_PuzzleSolved);
}

// Each case pairs a file's text with the ring positions, the solved flag and a log text it must
// lead to. In "F_1_x_9_" ring 0 takes its 1, while rings 1 and 2 end at 0. The nine empty fields
// of ":::::::::" are cut to the two entries, and the rings start anew.
TEST(PuzzleRecords, ShortLongGarbledAndHandEditedRecordsGiveSavedOrStartStates) {
    struct Case {
        std::string file;
        std::vector<int> rings;
        bool solved;
        std::string logged;
    } cases[] = {
        {R"({"data":"T_1_2_1_:"})",
         {1, 2, 1},
         true,
         "INFO Puzzles: 1-Check if each"}, // short: the clue box starts
        {R"({"data":"F_2_2_2_:F_F_F_:extra:more:"})", {2, 2, 2}, false, "the extra ones are dropped"},
        {R"({"data":"F_1_x_9_:"})", {1, 0, 0}, false, "the record has no position for ring 1"},
        {R"({"data":"F_1_:"})", {1, 0, 0}, false, "the record has no position for ring 1"},
        {"not json at all", {0, 0, 0}, false, "is not a record file"},
        {R"({"data":7})", {0, 0, 0}, false, "has no text member"},
        {R"({"data":"Q_:"})", {0, 0, 0}, false, "the record has no position for ring 0"},
        {R"({"data":":::::::::"})", {0, 0, 0}, false, "the extra ones are dropped"},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps positions and log lines of one case out of the next.
        PuzzleKitScene k;
        // Written before any frame runs, so the scene's own first load reads it.
        WriteRecord(k, c.file);
        k.f.Frames(3);
        EXPECT_EQ(k.Rings()->inGameCylinderPositionList, c.rings) << c.file;
        EXPECT_EQ(k.Rings()->b_PuzzleSolved, c.solved) << c.file;
        EXPECT_TRUE(k.f.log.Contains(c.logged)) << c.file;
        // Even an unreadable record must let the load finish, or callers that wait for b_InitDone
        // would wait forever.
        EXPECT_TRUE(k.Records()->b_InitDone) << c.file;
    }
}

TEST(PuzzleRecords, ASavedStateOfAPuzzleInactiveAtLoadSurvivesASave) {
    PuzzleKitScene k;
    WriteRecord(k, R"({"data":"T_1_2_1_:F_F_T_:"})");
    // Switched off before the first frame, so the puzzle is inactive when the records are handed
    // out.
    k.Obj("RingsPuzzle")->SetActive(false);
    k.f.Frames(3);
    // A save at this point must write back the text the inactive puzzle was given, not its
    // untouched start state.
    k.Records()->SaveAllPuzzles();
    EXPECT_EQ(Files::ReadAllText(k.RecordFile()).Value(), R"({"data":"T_1_2_1_:F_F_T_:"})")
        << "the inactive rings and their clue box keep their records";
    // Once active, the puzzle takes the record it missed.
    k.Obj("RingsPuzzle")->SetActive(true);
    k.f.Frames(2);
    EXPECT_TRUE(k.Rings()->b_PuzzleSolved);
    EXPECT_EQ(k.Rings()->inGameCylinderPositionList, (std::vector<int>{1, 2, 1}));
}

TEST(PuzzleRecords, TheDeleteFlagRemovesTheRecordOfTheFormInUse) {
    PuzzleKitScene k;
    WriteRecord(k, R"({"data":"T_1_2_1_:"})");
    // Start reads the flag once, so it has to be set before the first frame.
    k.Records()->b_DeletePuzzleSaveForThisScene = true;
    k.f.Frames(3);
    EXPECT_FALSE(Files::Exists(k.RecordFile()));
    EXPECT_FALSE(k.Rings()->b_PuzzleSolved);
}

TEST(PuzzleRecords, EachSaveExtensionKeepsItsOwnPartAndTheClueFlagsStartAfterTheOnOffValue) {
    engine::Json extra =
        engine::Json::array({{{"name", "Flags"}, {"components", {{{"type", "PuzzleTwoFlags"}}}}}});
    PuzzleKitScene k(false, extra);
    k.f.Frames(3);
    auto* onOff = k.Obj("ClueBox")->GetComponent<isObjectActivated_Jx>();
    auto* clues = k.Obj("ClueBox")->GetComponent<Qv_Clue_Jx>();
    auto* flags = k.Obj("Flags")->GetComponent<PuzzleTwoFlags>();
    // The two entries differ only in the method name: one is called to build the record, the other
    // to take it back.
    Entry save;
    save.obj = k.Obj("Flags");
    save.scriptRef = "PuzzleTwoFlags";
    save.methodInfoName = "Save";
    Entry load = save;
    load.methodInfoName = "Load";
    onOff->methodsListSaveExtend.push_back(save);
    onOff->methodsListSaveExtendLoadProcess.push_back(load);
    flags->a = true;
    flags->b = false;
    clues->clueList[0].b_Lock = true;
    clues->clueList[1].b_Lock = false;
    std::string record = onOff->ReturnSaveData();
    // The on/off value "T_" comes first, then one "T_F_" per extension with an extra "_" between
    // them, hence the double underscore.
    EXPECT_EQ(record, "T_T_F__T_F_") << "each extension's own result, in order";

    // All four flags are turned round, so each check below passes only if the load really set that
    // flag.
    flags->a = false;
    flags->b = true;
    clues->clueList[0].b_Lock = false;
    clues->clueList[1].b_Lock = true;
    onOff->saveSystemInitSceneObject(record);
    EXPECT_TRUE(clues->clueList[0].b_Lock);
    EXPECT_FALSE(clues->clueList[1].b_Lock);
    EXPECT_TRUE(flags->a);
    EXPECT_FALSE(flags->b);
}

TEST(PuzzleRecords, TheClueBoxAloneRoundTripsItsFlagsThroughTheOnOffRecord) {
    PuzzleKitScene k;
    k.f.Frames(3);
    auto* onOff = k.Obj("ClueBox")->GetComponent<isObjectActivated_Jx>();
    auto* clues = k.Obj("ClueBox")->GetComponent<Qv_Clue_Jx>();
    clues->clueList.resize(3);
    // The record the sample names: clues 0-2 as F, T, T.
    onOff->saveSystemInitSceneObject("T_F_T_T_");
    // Field 0 of "T_F_T_T_" is the on/off value, so clue 0 takes field 1, which is F.
    EXPECT_FALSE(clues->clueList[0].b_Lock);
    EXPECT_TRUE(clues->clueList[1].b_Lock);
    EXPECT_TRUE(clues->clueList[2].b_Lock);
    EXPECT_EQ(onOff->ReturnSaveData(), "T_F_T_T_");
    // A record with fewer flags than clues leaves the rest at their designer values.
    clues->clueList[2].b_Lock = false;
    // "T_T_" has a single clue flag after the on/off value: clue 0 becomes true, and clue 2 keeps
    // the false set just above.
    onOff->saveSystemInitSceneObject("T_T_");
    EXPECT_TRUE(clues->clueList[0].b_Lock);
    EXPECT_FALSE(clues->clueList[2].b_Lock);
}
