/*
 * Saves and restores the state of the scene's puzzles as one text record. Saving asks each
 * SaveData_Jx in listOfPuzzles for its text and writes the joined result as a JSON file or a
 * stored setting; loading splits the record and hands each entry its field. Position is the only
 * link between field and puzzle, so reordering the list gives old records to the wrong puzzles.
 * Both directions spread over several frames, and callers poll b_InitDone and saveProcessOff to
 * learn when they have ended.
 */
#include "puzzles/framework/qv_scene_puzzle_manager_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/save_data_jx.h"

using engine::Log;
using engine::StoredSettings;
using S = Qv_ScenePuzzleManager_Jx;

VREX_REFLECT(Qv_ScenePuzzleManager_Jx::DataClass) {
    t.Field("data", &Qv_ScenePuzzleManager_Jx::DataClass::data);
}

VREX_REFLECT(Qv_ScenePuzzleManager_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("methodsList", &S::methodsList);
    t.Field("b_Auto", &S::b_Auto);
    t.Field("listOfPuzzles", &S::listOfPuzzles);
    t.Field("b_DeletePuzzleSaveForThisScene", &S::b_DeletePuzzleSaveForThisScene);
    t.Field("currentSelectedSlot", &S::currentSelectedSlot);
    t.Field("sNameOfTheSave", &S::sNameOfTheSave);
    t.Field("b_InputsForTest", &S::b_InputsForTest);
    t.Field("saveKey", &S::saveKey);
    t.Field("loadKey", &S::loadKey);
    t.Field("b_InitDone", &S::b_InitDone);
    t.Field("saveProcessOff", &S::saveProcessOff);
    t.Method("SaveAllPuzzles", &S::SaveAllPuzzles);
    t.Method("Bool_PuzzlesInitialisation", &S::Bool_PuzzlesInitialisation);
    t.Method("Bool_CheckIfAllPuzzlesInitialized", &S::Bool_CheckIfAllPuzzlesInitialized);
    t.Method("bool_returnSaveProcessState", &S::bool_returnSaveProcessState);
    t.Method("bool_changeLockStateLock", &S::bool_changeLockStateLock);
    t.Method("bool_changeLockStateConfined", &S::bool_changeLockStateConfined);
    t.Method("bool_PausePuzzle", &S::bool_PausePuzzle);
    t.Method("bool_UnPausePuzzle", &S::bool_UnPausePuzzle);
    t.Routine("I_PuzzlesInitialisation", &S::I_PuzzlesInitialisation);
}

namespace {
const char* const kShortRecordInfo = "INFO Puzzles: 1-Check if each of the scene used a unique name. 2-If "
                                     "you have change the scene order in Build "
                                     "Settings: Scene in Build -> Reset all the save datas in w_Knotsmith";

Qv_GlobalPuzzleManager_Jx* Manager() {
    return Qv_GlobalPuzzleManager_Jx::instance.Get();
}
} // namespace

// Slot 0, name "Puzzles_" and build index 1 give "0_Puzzles_1". A change to any of the three makes
// existing records unreachable, because both storage forms use this key.
std::string S::Key() const {
    return std::to_string(currentSelectedSlot) + "_" + sNameOfTheSave +
           std::to_string(engine::SceneManager::GetActiveScene().BuildIndex());
}

std::string S::FilePath() const {
    auto path = engine::Files::ResolveInside(engine::Application::PersistentDataPath(), Key() + ".dat");
    if (!path) {
        Log::ErrorF("Puzzle records: '{}' is not a bare file name; nothing is read or written",
                    Key() + ".dat");
        return {};
    }
    return path.Value();
}

// Without a manager or its data object the answer is false, so the file form is the default.
bool S::UsesStoredSettings() const {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    datasWindowReadyToUse_Jx* data = manager ? manager->_dataGlobal.Get() : nullptr;
    return data && data->b_PlayerPrefs;
}

void S::Start() {
    // The load waits for a frame end before it reads, so one started from this list still finds
    // the record gone when the flag below deletes it.
    if (b_Auto) StartCoroutine(callMethods.CallAllTheMethodsOneByOne(methodsList));
    if (!b_DeletePuzzleSaveForThisScene) return;
    // The flag deletes the record in the form the scene uses, the file included: a flag that
    // deleted only the stored setting would leave the default form's record in place.
    if (StoredSettings::HasKey(Key())) StoredSettings::DeleteKey(Key());
    if (!UsesStoredSettings())
        if (std::string path = FilePath(); !path.empty()) engine::Files::Delete(path);
}

void S::Update() {
    if (!b_InputsForTest || !CanvasD_Jx::DeveloperAidsOn()) return;
    if (engine::Input::GetKeyDown(saveKey)) SaveAllPuzzles();
    if (engine::Input::GetKeyDown(loadKey)) StartCoroutine(I_PuzzlesInitialisation());
}

void S::SaveAllPuzzles() {
    F_Save_SlotInformation(true);
}

void S::F_Save_SlotInformation(bool) {
    // Lowered before any work, so a caller that polls in the same frame sees the save as running.
    saveProcessOff = false;
    std::string record;
    // An empty entry still adds its ":", which keeps later fields at their index: a missing middle
    // entry of three gives "a::c:". A puzzle's own text must not contain ":", or all fields after
    // it would shift.
    for (auto& entry : listOfPuzzles) {
        if (SaveData_Jx* hook = entry.Get()) record += hook->R_SaveData();
        record += ":";
    }
    // The old record is replaced, never deleted first: a failed or interrupted write keeps it.
    if (UsesStoredSettings()) {
        Log::Info("Puzzle records: stored under " + Key());
        StoredSettings::SetString(Key(), record);
    } else {
        saveDAT(record);
    }
    // The flag comes back after a fixed wait, whatever the write returned; a failed file write
    // shows only in the log.
    StartCoroutine(I_WaitTheEndOfSaveProcess());
    Log::Info("Save:" + record);
}

void S::saveDAT(const std::string& s_ObjectsDatas) {
    std::string path = FilePath();
    if (path.empty()) return;
    engine::Json file = engine::Json::object();
    file["data"] = s_ObjectsDatas;
    engine::Files::CreateDirectories(engine::Application::PersistentDataPath());
    if (auto status = engine::Files::WriteAllTextSafe(path, file.dump()); !status)
        Log::ErrorF("Puzzle records: {}; the previous record is kept", status.Error());
}

std::string S::LoadDAT() {
    std::string path = FilePath();
    // No file is the normal first start, so it is not logged. The empty text leads to an empty
    // field for every puzzle.
    if (path.empty() || !engine::Files::Exists(path)) return "";
    auto text = engine::Files::ReadAllText(path);
    if (!text) {
        Log::ErrorF("Puzzle records: {}", text.Error());
        return "";
    }
    return ParseFileRecord(text.Value(), path);
}

std::string S::ParseFileRecord(std::string_view text, const std::string& origin) {
    // The last argument turns exceptions off: bad text comes back as a discarded value, which the
    // next test catches.
    engine::Json file = engine::Json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        Log::ErrorF("Puzzle records: {} is not a record file; every puzzle starts anew", origin);
        return "";
    }
    auto it = file.find("data");
    if (it == file.end() || !it->is_string()) {
        Log::ErrorF("Puzzle records: {} has no text member \"data\"; every puzzle starts anew", origin);
        return "";
    }
    return it->get<std::string>();
}

// Cuts the record at each ":" and fits the result to the number of entries. "a:b:" first gives
// "a", "b" and "", and the last is removed, leaving two fields; "a:b" without its end mark also
// gives two. An empty record gives none.
std::vector<std::string> S::SplitSceneRecord(const std::string& record, std::size_t entries,
                                             std::size_t& fieldCount) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= record.size(); ++i)
        if (i == record.size() || record[i] == ':') {
            fields.push_back(record.substr(start, i - start));
            start = i + 1;
        }
    // Every field ends with ":", so a whole record splits into one more part than it has fields.
    if (record.empty() || record.back() == ':') fields.pop_back();
    // Taken before the resize, so the caller can still tell a short or long record from a fitting
    // one.
    fieldCount = fields.size();
    fields.resize(entries);
    return fields;
}

// Restores all puzzles in two steps, with a frame end before each. b_InitDone is false from the
// start of the routine until the access tests are over, so it also covers a repeated load.
engine::Routine S::I_PuzzlesInitialisation() {
    b_InitDone = false;
    co_await engine::WaitForEndOfFrame();
    std::string record;
    if (UsesStoredSettings()) {
        if (StoredSettings::HasKey(Key())) {
            record = StoredSettings::GetString(Key());
        } else {
            // One ":" per puzzle is a whole record of empty fields: two puzzles store "::", which
            // later loads without a message about its length.
            record = std::string(listOfPuzzles.size(), ':');
            StoredSettings::SetString(Key(), record);
        }
    } else {
        record = LoadDAT();
    }
    std::size_t present = 0;
    std::vector<std::string> fields = SplitSceneRecord(record, listOfPuzzles.size(), present);
    // An empty record means there was nothing usable to load, which LoadDAT has logged where
    // needed, so the length checks are skipped.
    if (!record.empty()) {
        // Entries beyond the last field get the empty record: their puzzles set up their start.
        for (std::size_t i = present; i < listOfPuzzles.size(); ++i)
            if (listOfPuzzles[i]) Log::Info(kShortRecordInfo);
        if (present > listOfPuzzles.size())
            Log::WarningF(
                "Puzzle records: the record of {} has {} fields for {} puzzles; the extra ones are dropped",
                Key(), present, listOfPuzzles.size());
    }
    std::vector<engine::Handle<conditionsToAccessThePuzzle_Jx>> access;
    for (std::size_t i = 0; i < listOfPuzzles.size(); ++i) {
        SaveData_Jx* hook = listOfPuzzles[i].Get();
        if (!hook) continue;
        // Called for inactive objects as well, so a puzzle that is switched on later can still get
        // its field.
        hook->LoadData(fields[i]);
        if (auto* a = hook->GetComponent<conditionsToAccessThePuzzle_Jx>()) access.emplace_back(a);
    }
    Log::Info("Load Done");
    co_await engine::WaitForEndOfFrame();
    // Tested only after the whole list has received its fields, since access may depend on another
    // puzzle. The handles are checked again because objects can be destroyed during the wait.
    for (auto& a : access)
        if (a && a->gameObject().ActiveInHierarchy()) a->checkAccessAllowed();
    b_InitDone = true;
}

// Returns at once, with the load still under way; Bool_CheckIfAllPuzzlesInitialized tells when it
// has ended.
bool S::Bool_PuzzlesInitialisation() {
    StartCoroutine(I_PuzzlesInitialisation());
    return true;
}

bool S::Bool_CheckIfAllPuzzlesInitialized() {
    return b_InitDone;
}

bool S::bool_returnSaveProcessState() {
    return saveProcessOff;
}

bool S::bool_changeLockStateLock() {
    // The routine is started on the manager, so it belongs to that object and not to this one. The
    // result is true even when there is no manager.
    if (Qv_GlobalPuzzleManager_Jx* m = Manager()) m->StartCoroutine(m->changeLockStateLock());
    return true;
}

bool S::bool_changeLockStateConfined() {
    if (Qv_GlobalPuzzleManager_Jx* m = Manager()) m->StartCoroutine(m->changeLockStateConfined(true));
    return true;
}

bool S::bool_PausePuzzle() {
    if (Qv_GlobalPuzzleManager_Jx* m = Manager()) m->b_Pause = true;
    return true;
}

bool S::bool_UnPausePuzzle() {
    if (Qv_GlobalPuzzleManager_Jx* m = Manager()) m->b_Pause = false;
    return true;
}

// Lets three frame ends pass before the save counts as finished.
engine::Routine S::I_WaitTheEndOfSaveProcess() {
    for (int i = 0; i < 3; ++i)
        co_await engine::WaitForEndOfFrame();
    saveProcessOff = true;
}
