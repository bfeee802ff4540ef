/*
 * Moves scene state between live components and JSON files, through the one table that the static
 * store JsonManager holds. At start the handler finds its components, resolves the saveable pairs,
 * and lets the stored load state choose which file to read; the text is parsed once and Restore
 * hands its blocks out. A save runs as a routine that waits its turn, refills the store's table
 * block by block and awaits the write. What follows a save, such as the stored slot name and the
 * notice, happens only after the write has succeeded.
 */
#include "framework/save_game_handler.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/saveable_fields.h"
#include "engine/core/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "flow/objective_manager.h"
#include "framework/i_saveable.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/save_object.h"
#include "framework/save_values.h"
#include "framework/script_manager.h"
#include "framework/ui_fade_panel.h"
#include "framework/vrex_game_manager.h"
#include "player/health_manager.h"
#include "player/inventory.h"
#include "player/item_switcher.h"
#include "player/mouse_look.h"
#include "player/switcher_save.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using Brackwell::JsonManager::FilePath;
using Brackwell::JsonManager::JsonManager;
using engine::Json;
using SaveValues::Member;
using Vrex::Prefs::Prefs;

VREX_REFLECT(SaveGameHandler) {
    using H = SaveGameHandler;
    t.Base<engine::Behaviour>();
    t.Field("SaveLoadSettings", &H::SaveLoadSettings);
    t.Field("dataBetweenScenes", &H::dataBetweenScenes);
    t.Field("fadeControl", &H::fadeControl);
    t.Field("saveableDataPairs", &H::saveableDataPairs);
    t.Field("switcher", &H::switcher);
    t.Field("inventory", &H::inventory);
    t.Field("objectives", &H::objectives);
    t.Field("player", &H::player);
    t.Field("lastSave", &H::lastSave);
    t.Method("SaveGame", &H::SaveGame);
    t.Method("SaveNextSceneData", &H::SaveNextSceneData);
    t.Method("DeleteNextLvlData", &H::DeleteNextLvlData);
}

namespace {
constexpr const char* logTag = "[SaveGameHandler] ";

// Written as "playerHealth" when there is no player or no health component, so the block still
// holds a number.
constexpr float fullHealth = 100;

// Answers null both for a missing body and for a body without the component, so callers need a
// single check.
HealthManager* PlayerHealth(engine::GameObject* body) {
    return body ? body->GetComponentInChildren<HealthManager>(true) : nullptr;
}

void RestoreHealth(const Json& data, engine::GameObject* body) {
    HealthManager* health = PlayerHealth(body);
    if (!health) return;
    const Json* saved = Member(data, "playerHealth");
    // The number is taken as it is or not at all; nothing is clamped. With a maximum of 100, both
    // 0 and 100 are accepted, while 120 or -1 is logged and the current health stays. The type
    // test has to come first, because get<double> throws on a value such as a string.
    if (!saved || !saved->is_number() || !std::isfinite(saved->get<double>()) || saved->get<double>() < 0 ||
        saved->get<double>() > health->maximumHealth) {
        engine::Log::Error(std::string(logTag) +
                           "\"playerHealth\" is missing or out of range; the health stays");
        return;
    }
    health->Health = saved->get<float>();
}
} // namespace

// ---- start ----------------------------------------------------------------------------------

void SaveGameHandler::Start() {
    // The inventory and objectives handles are replaced by what sits on this object, even when
    // that is nothing. The player comes from the game manager, and the switcher is searched for
    // below the player, so the order matters. Without a manager or a body, the handles set in the
    // scene data stay.
    inventory = GetComponent<Inventory>();
    objectives = GetComponent<ObjectiveManager>();
    if (auto* gm = GetComponent<Vrex_GameManager>()) player = gm->Player;
    if (auto* body = player.Get())
        if (auto* scripts = body->GetComponentInChildren<ScriptManager>(true))
            switcher = scripts->GetScript<ItemSwitcher>();
    UseSettings();
    // Resolving comes before the check because it can empty a handle whose object lacks the wanted
    // component. One empty handle then ends the start here: nothing is restored, not even health
    // or objectives, and no file is deleted.
    ResolvePairInstances();
    if (InstancesMissing()) {
        engine::Log::Error(
            "[SaveGameHandler] Some of Saveable Instances are missing or it's destroyed. Please "
            "select Setup SaveGame again from the Tools menu!");
        return;
    }
    // A key that was never stored differs from a stored 0: the first leaves the files alone, the
    // second deletes the between-scene file.
    if (!Prefs::Exist(Prefs::LOAD_STATE)) return;
    switch (Prefs::Game_LoadState()) {
    case 2:
        LoadNextSceneState();
        break;
    case 1:
        LoadSlotState();
        break;
    case 0:
        DeleteNextLvlData();
        break;
    default:
        break;
    }
}

// Called at start and again whenever a save gets its turn, so a changed settings object takes
// effect with the next save and needs no scene reload. Without one, default settings are handed
// over and saving still goes on.
void SaveGameHandler::UseSettings() {
    if (const SaveLoadScriptable* settings = SaveLoadSettings.Get()) {
        JsonManager::Settings(*settings, true);
        return;
    }
    engine::Log::Error(std::string(logTag) +
                       "no save settings are set; saves go unenciphered to the saves folder");
    JsonManager::Settings(SaveLoadScriptable{}, true);
}

void SaveGameHandler::ResolvePairInstances() {
    // Scene data names a pair's instance by its object, which reads as the object's transform:
    // the pair then means the object's saveable component (an ISaveable pair; the one of the
    // type `InstanceType` names when it is set), or the component that has every listed field
    // (an Attribute pair).
    for (auto& pair : saveableDataPairs) {
        auto* named = dynamic_cast<engine::Transform*>(pair.Instance.Get());
        // A pair already set to a component is left as it is, and so is one set to null, which
        // InstancesMissing reports afterwards.
        if (!named) continue;
        engine::Component* chosen = nullptr;
        std::vector<std::string> saveables;
        for (const auto& owned : named->gameObject().Components()) {
            engine::Component* c = owned.get();
            // The transform only stood for its object, so it's no candidate, even if it has all
            // the listed fields.
            if (c == named) continue;
            const engine::TypeInfo* type = engine::TypeRegistry::Get().Of(*c);
            const std::string typeName = type ? type->name : std::string();
            bool fits = false;
            if (pair.BlockType == SaveableDataPair::DataBlockType::ISaveable) {
                fits = dynamic_cast<ISaveable*>(c) != nullptr;
                if (fits) saveables.push_back(typeName);
                // Names must match exactly. A component without registered type information has an
                // empty name here and so can't match an InstanceType that is set.
                if (fits && !pair.InstanceType.empty()) fits = typeName == pair.InstanceType;
            } else if (type) {
                // all_of is true for an empty list; without the test for emptiness, a pair that
                // lists no fields would take the first registered component on the object.
                fits = !pair.FieldData.empty() &&
                       std::all_of(pair.FieldData.begin(), pair.FieldData.end(),
                                   [type](const std::string& f) { return type->FindField(f) != nullptr; });
            }
            // The first fit in component order wins, but the loop runs on so that the saveables
            // list is complete for the message about several candidates.
            if (fits && !chosen) chosen = c;
        }
        if (pair.BlockType == SaveableDataPair::DataBlockType::ISaveable && !pair.InstanceType.empty() &&
            !chosen) {
            engine::Log::Error(std::string(logTag) + "the pair \"" + pair.BlockKey + "\" names a " +
                               pair.InstanceType + " that its object does not have");
        } else if (pair.BlockType == SaveableDataPair::DataBlockType::ISaveable &&
                   pair.InstanceType.empty() && saveables.size() > 1) {
            // Taking one silently would save the wrong state the day a second one is added.
            std::string names;
            for (const std::string& n : saveables)
                names += (names.empty() ? "" : ", ") + n;
            engine::Log::Error(std::string(logTag) + "the pair \"" + pair.BlockKey +
                               "\" names an object with several saveable components (" + names +
                               "); it takes the first until its InstanceType names one");
        }
        // An object without the component the pair means leaves the pair without its instance.
        pair.Instance = chosen;
    }
}

bool SaveGameHandler::InstancesMissing() const {
    for (const auto& pair : saveableDataPairs)
        if (!pair.Instance) return true;
    return false;
}

void SaveGameHandler::LoadNextSceneState() {
    // The stored save name serves only as a gate here: its presence is checked, its value is not
    // read, and the between-scene file's name then replaces it. That replacement happens even if
    // the file turns out not to exist.
    if (!Prefs::Exist(Prefs::LOAD_SAVE_NAME) || !dataBetweenScenes) return;
    JsonManager::ClearArray();
    Prefs::Game_SaveName(nextSceneFile);
    if (!engine::Files::Exists(NextScenePath())) return;
    if (auto read = JsonManager::DeserializeData(FilePath::GameDataPath, nextSceneFile); !read) {
        engine::Log::Error(std::string(logTag) + "the between-scene file could not be read: " + read.Error());
        return;
    }
    // With false, only health, held items, inventory and objectives are restored. Position, look
    // and pair blocks belong to the scene that was left.
    LoadSavedSceneData(false);
}

void SaveGameHandler::LoadSlotState() {
    if (!Prefs::Exist(Prefs::LOAD_SAVE_NAME)) return;
    std::string name = Prefs::Game_SaveName();
    // A stored name is outside input: only a plain file name inside the store's folder is looked for.
    auto path = JsonManager::CheckFilename(name);
    if (!path || !engine::Files::Exists(path.Value())) {
        engine::Log::Warning("<color=yellow>[SaveGameHandler]</color> Could not find load file: " + name);
        // Storing 0 drops the request, so the next start doesn't look for the same file again but
        // takes the new-game branch, which deletes the between-scene file.
        Prefs::Game_LoadState(0);
        return;
    }
    if (auto read = JsonManager::DeserializeData(name); !read) {
        engine::Log::Error(std::string(logTag) + "the save " + name + " could not be read: " + read.Error());
        return;
    }
    // Set as soon as the file has been read, before its text is parsed or its scene compared; from
    // here on RetryLoadState answers 1.
    lastSave = name;
    auto tree = JsonManager::Json();
    if (!tree || !tree.Value().is_object()) {
        engine::Log::Error(std::string(logTag) + "the save " + name + " is not a save: " +
                           (tree ? std::string("its text is not an object") : tree.Error()));
        return;
    }
    // A slot saved in another scene is passed over without a message, since its positions and pair
    // blocks describe other objects. A save from "Cellar" opened in "House" therefore changes
    // nothing in the scene.
    const Json* scene = Member(tree.Value(), "scene");
    if (scene && scene->is_string() &&
        scene->get<std::string>() == engine::SceneManager::GetActiveScene().Name())
        Restore(tree.Value(), true);
}

int SaveGameHandler::RetryLoadState() const {
    // Answering 2 takes both conditions: no slot has been read or written by this handler, and the
    // between-scene file still exists. The first successful slot save ends both at once, as it
    // sets lastSave and deletes that file. With neither a slot nor the file, the answer is 1.
    if (lastSave.empty() && engine::Files::Exists(NextScenePath())) return 2;
    return 1;
}

// ---- restore --------------------------------------------------------------------------------

void SaveGameHandler::LoadSavedSceneData(bool allData) {
    auto tree = JsonManager::Json();
    if (!tree || !tree.Value().is_object()) {
        engine::Log::Error(std::string(logTag) + "nothing restored: the save read last is not a save" +
                           (tree ? std::string() : ": " + tree.Error()));
        return;
    }
    // The blocks passed on below are pointers into this tree, so it must stay alive until Restore
    // returns.
    Restore(tree.Value(), allData);
}

// The text is parsed once per restore: a house's save is large enough for a second parse to
// cost as much as the restore itself.
void SaveGameHandler::Restore(const Json& root, bool allData) {
    // Every block is optional: if its member is absent from the file, or its component from the
    // scene, that part is skipped and the others still run.
    RestorePlayer(root, allData);
    if (ItemSwitcher* items = switcher.Get())
        if (const Json* held = Member(root, "itemSwitcherData")) SwitcherSave::Restore(*items, *held);
    if (Inventory* carried = inventory.Get())
        if (const Json* block = Member(root, "inventoryData")) carried->LoadInventoryData(*block);
    RestoreObjectives(root);
    if (allData) RestorePairs(root);
}

void SaveGameHandler::RestorePlayer(const Json& root, bool allData) {
    const Json* data = Member(root, "playerData");
    engine::GameObject* body = player.Get();
    if (!data || !body) return;
    // Health comes before the allData test because both kinds of file carry it; position and look
    // are written only by a full save.
    RestoreHealth(*data, body);
    if (!allData) return;
    if (auto position = SaveValues::Vector3From(Member(*data, "playerPosition")))
        body->transform().SetPosition(*position);
    else
        engine::Log::Error(std::string(logTag) +
                           "\"playerPosition\" is missing or not a vector; the player stays");
    // The look keeps the angles and turns the body and the camera to them itself; setting the
    // transforms instead would leave its own angles (and so its limits) at the start's.
    if (auto angles = SaveValues::Vector2From(Member(*data, "cameraRotation")))
        if (auto* look = body->GetComponentInChildren<MouseLook>(true)) look->SetRotation(*angles);
}

void SaveGameHandler::RestoreObjectives(const Json& root) {
    ObjectiveManager* manager = objectives.Get();
    // As the store's HasKey answers, on the tree already parsed: an empty table restores nothing.
    const Json* data = Member(root, "objectivesData");
    if (!manager || !data || !data->is_object() || !engine::JsonText::HasChildren(*data)) return;
    for (const auto& [key, entry] : data->items()) {
        int identifier = 0;
        // from_chars stops at the first character it can't use and still reports success, so the
        // end has to be compared too. "12" gives 12; "2a" would pass as 2 without that comparison;
        // "x" fails by its error code.
        auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), identifier);
        auto toComplete = SaveValues::IntFrom(Member(entry, "toComplete"));
        auto isCompleted = SaveValues::BoolFrom(Member(entry, "isCompleted"));
        if (ec != std::errc{} || end != key.data() + key.size() || !toComplete || !isCompleted) {
            engine::Log::Error(std::string(logTag) + "the objective \"" + key +
                               "\" of the save is not one; it is skipped");
            continue;
        }
        manager->AddObjectiveModel(ObjectiveModel(identifier, *toComplete, *isCompleted, false));
    }
}

void SaveGameHandler::RestorePairs(const Json& root) {
    for (const auto& pair : saveableDataPairs) {
        // The pairs lead, not the file: a block that no pair names is ignored, and a pair without
        // a block keeps its current state.
        const Json* block = Member(root, pair.BlockKey);
        if (!block) continue;
        // Start has checked the instances, but LoadSavedSceneData can also be called later, when
        // an object may have been destroyed.
        if (!pair.Instance) {
            engine::Log::Error(std::string(logTag) + "the saveable of \"" + pair.BlockKey + "\" is gone");
            continue;
        }
        if (!block->is_object()) {
            engine::Log::Error(std::string(logTag) + "the block \"" + pair.BlockKey +
                               "\" is not an object; skipped");
            continue;
        }
        // One component's failure to take its block costs only that block.
        try {
            RestorePair(pair, *block);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string(logTag) + "the block \"" + pair.BlockKey +
                               "\" could not be restored: " + e.what());
        }
    }
}

void SaveGameHandler::RestorePair(const SaveableDataPair& pair, const Json& block) {
    // The instance is dereferenced without a test, so the caller must have checked it, as
    // RestorePairs does.
    engine::Component* instance = pair.Instance.Get();
    if (pair.BlockType == SaveableDataPair::DataBlockType::Attribute) {
        const engine::TypeInfo* type = engine::TypeRegistry::Get().Of(*instance);
        if (!type) return;
        for (const auto& name : pair.FieldData) {
            const engine::FieldInfo* field = type->FindField(name);
            if (!field) {
                engine::Log::Error(std::string(logTag) + pair.BlockKey + ": " + type->name +
                                   " has no field \"" + name + "\"");
                continue;
            }
            // AddPairBlocks builds its member names with the same GetAttributeKey, and the two
            // must stay in step. An absent member arrives as null, which SetValue takes as "leave
            // the field alone".
            SetValue(*instance, *field, Member(block, GetAttributeKey(*type, *field)));
        }
        return;
    }
    auto* saveObject = dynamic_cast<SaveObject*>(instance);
    // This kind returns before the general branch, even if "obj_enabled" is missing, so OnLoad
    // isn't called for it. Saving has no such special case: the block comes from OnSave.
    if (saveObject && saveObject->saveType == SaveObject::SaveType::ObjectActive) {
        if (auto enabled = SaveValues::BoolFrom(Member(block, "obj_enabled")))
            saveObject->gameObject().SetActive(*enabled);
        return;
    }
    if (auto* saveable = dynamic_cast<ISaveable*>(instance))
        saveable->OnLoad(block);
    else
        engine::Log::Error(std::string(logTag) + pair.BlockKey + ": the instance does not save itself");
}

std::string SaveGameHandler::GetAttributeKey(const engine::TypeInfo& type, const engine::FieldInfo& field) {
    // A custom key that isn't empty wins; otherwise the field's name is used without its spaces,
    // so "max glow" becomes "maxglow". The result is part of the file format: after a change of
    // key, older saves no longer hold the new member and the field keeps its start value.
    auto key = engine::SaveableFields::CustomKey(type, field.name);
    if (key && !key->empty()) return *key;
    std::string name;
    for (char c : field.name)
        if (c != ' ') name += c;
    return name;
}

void SaveGameHandler::SetValue(engine::Component& instance, const engine::FieldInfo& field,
                               const Json* value) {
    if (!value) return;
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Of(instance);
    if (!type) return;
    std::string error;
    // The field needs the address of the registered type, which cast derives from the component
    // pointer; in a class with several bases the two addresses can differ.
    if (!SaveValues::FieldFromJson(field, type->cast(&instance), *value, error))
        engine::Log::Error(std::string(logTag) + type->name + "." + field.name +
                           " is not restored: " + error);
}

// ---- save -----------------------------------------------------------------------------------

void SaveGameHandler::SaveGame(bool allData) {
    // A refused save queues nothing, so IsSaving doesn't turn true on its account. An accepted one
    // finishes later: callers wait for IsSaving to fall and then read lastWriteFailed.
    if (!gameObject().ActiveInHierarchy()) {
        engine::Log::Error(std::string(logTag) + "not saved: the handler's object is inactive");
        return;
    }
    StartCoroutine(SaveRoutine(allData));
}

void SaveGameHandler::SaveNextSceneData(const std::string& scene) {
    // The load state and level name are stored at once, while the file may still be waiting for
    // its turn, so the scene must not change before IsSaving is false. The save name isn't stored
    // here, although LoadNextSceneState requires that key to exist.
    Prefs::Game_LoadState(2);
    Prefs::Game_LevelName(scene);
    JsonManager::ClearArray();
    SaveGame(false);
}

namespace {
// Holds a flag up for as long as a routine's frame lives, however the routine ends.
struct Raised {
    explicit Raised(bool& f) : flag(f) { flag = true; }
    ~Raised() { flag = false; }
    // A copy would lower the flag at its own end while the first holder was still running.
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    bool& flag;
};
// The same idea with a number, because several saves can be waiting at once and each must remove
// only itself.
struct Counted {
    explicit Counted(int& c) : count(c) { ++count; }
    ~Counted() { --count; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    int& count;
};
} // namespace

engine::Routine SaveGameHandler::SaveRoutine(bool allData) {
    // Saves never overlap: each waits its turn and builds its table only then, so a slot
    // number is chosen after the save before it has named its file. Routines waiting on a
    // condition resume one at a time, each after checking it.
    std::shared_ptr<Turns> shared = turns;
    {
        // The guards refer into the Turns object, which the local pointer keeps alive even if the
        // handler is destroyed while this routine is suspended.
        Counted queued(shared->waiting);
        // Named, not a temporary of the co_await: the compiler mishandles capturing temporaries there.
        engine::WaitWhile turn([shared] { return shared->writing; });
        co_await turn;
    }
    // Nothing suspends between leaving the queue and raising this flag, so IsSaving doesn't drop
    // to false in between and no other waiting save can slip in.
    Raised busy(shared->writing);
    UseSettings();
    JsonManager::ClearArray();
    if (allData) {
        (void)JsonManager::AddPair("scene", engine::SceneManager::GetActiveScene().Name());
        (void)JsonManager::AddPair("dateTime", engine::DateTime::Now().ToString());
    }
    (void)JsonManager::AddPair("playerData", PlayerBlock(allData));
    (void)JsonManager::AddPair("itemSwitcherData", SwitcherBlock());
    (void)JsonManager::AddPair("inventoryData", InventoryBlock());
    (void)JsonManager::AddPair("objectivesData", ObjectivesBlock());
    // The pairs come last, in list order. Their AddPair results are checked, as their keys come
    // from scene data and not from fixed names.
    if (allData) AddPairBlocks();
    // Awaiting the nested routine keeps the writing flag up until the file is finished; the next
    // save in line then sees this slot in the folder and picks a higher number.
    co_await SerializeSaveData(!allData);
}

Json SaveGameHandler::PlayerBlock(bool allData) const {
    Json block = Json::object();
    engine::GameObject* body = player.Get();
    // Without a body, a full save still writes both members, as zero vectors, so the layout stays
    // the same.
    if (allData) {
        engine::Vector3 position = body ? body->transform().Position() : engine::Vector3(0);
        // x is the body's turn, y the camera's tilt, as the look keeps them.
        engine::Vector2 look(0);
        if (body)
            if (auto* mouseLook = body->GetComponentInChildren<MouseLook>(true))
                look = mouseLook->GetRotation();
        block["playerPosition"] = SaveValues::Vector3ToJson(position);
        block["cameraRotation"] = SaveValues::Vector2ToJson(look);
    }
    HealthManager* health = PlayerHealth(body);
    block["playerHealth"] = health ? health->Health : fullHealth;
    return block;
}

Json SaveGameHandler::SwitcherBlock() const {
    return SwitcherSave::Block(switcher.Get());
}

Json SaveGameHandler::InventoryBlock() const {
    if (const Inventory* carried = inventory.Get()) return carried->SaveInventoryData();
    // A scene without an inventory carries nothing.
    return Json{{"inv_slots_count", 0}, {"slotsData", Json::object()}};
}

Json SaveGameHandler::ObjectivesBlock() const {
    Json block = Json::object();
    if (const ObjectiveManager* manager = objectives.Get())
        for (const auto& model : manager->objectiveCache)
            block[std::to_string(model->identifier)] =
                Json{{"toComplete", model->toComplete}, {"isCompleted", model->isCompleted}};
    return block;
}

void SaveGameHandler::AddPairBlocks() {
    for (const auto& pair : saveableDataPairs) {
        engine::Component* instance = pair.Instance.Get();
        if (!instance) {
            engine::Log::Error(std::string(logTag) + "the saveable of \"" + pair.BlockKey +
                               "\" is gone; not saved");
            continue;
        }
        // Stays empty if the component returns no block or isn't saveable; no member is then
        // written, and a later restore passes the pair over.
        std::optional<Json> block;
        if (pair.BlockType == SaveableDataPair::DataBlockType::Attribute) {
            block = Json::object();
            // An empty field list is logged, yet the pair still gets its empty block.
            if (pair.FieldData.empty()) engine::Log::Error("Empty Fields Data: " + pair.BlockKey);
            const engine::TypeInfo* type = engine::TypeRegistry::Get().Of(*instance);
            for (const auto& name : pair.FieldData) {
                // A missing type gives a null field, and a null field gives no value, so the uses
                // of *type and *field after the check are reached only when both exist.
                const engine::FieldInfo* field = type ? type->FindField(name) : nullptr;
                auto value = field ? SaveValues::FieldToJson(*field, type->cast(instance)) : std::nullopt;
                if (!value) {
                    engine::Log::Error(std::string(logTag) + pair.BlockKey + ": the field \"" + name +
                                       "\" cannot be saved");
                    continue;
                }
                (*block)[GetAttributeKey(*type, *field)] = std::move(*value);
            }
        } else if (auto* saveable = dynamic_cast<ISaveable*>(instance)) {
            block = saveable->OnSave();
        } else {
            engine::Log::Error(std::string(logTag) + pair.BlockKey + ": the instance does not save itself");
        }
        if (!block) continue;
        if (auto added = JsonManager::AddPair(pair.BlockKey, std::move(*block)); !added)
            engine::Log::Error(std::string(logTag) + added.Error());
    }
}

std::string SaveGameHandler::NextScenePath() {
    return JsonManager::GetFilePath(FilePath::GameDataPath) + nextSceneFile;
}

std::optional<int> SaveGameHandler::SlotNumber(std::string_view name) {
    // Nine characters is the shortest valid name: four for "Save", one digit, four for ".sav". For
    // "Save12.sav", of length 10, the view takes 10 - 8 = 2 characters from position 4, which is
    // "12".
    if (name.size() < 9 || !name.starts_with("Save") || !name.ends_with(".sav")) return std::nullopt;
    std::string_view digits(name.data() + 4, name.size() - 8);
    // from_chars accepts a minus sign, so without this test "Save-5.sav" would count as slot -5.
    if (digits.front() == '-' || digits.front() == '+') return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The error code catches digits too large for an int, and the end comparison catches trailing
    // characters, as in "Save1x.sav".
    if (ec != std::errc{} || end != digits.data() + digits.size() || n == std::numeric_limits<int>::max())
        return std::nullopt;
    return n;
}

std::string SaveGameHandler::NextSlotName(const std::string& folder) {
    // The highest number plus one, so a slot the menu deleted never makes a new save overwrite an older one.
    long long next = 0;
    // A folder that doesn't exist yet counts as an empty list, which gives "Save0.sav".
    auto files = engine::Files::DirectoryExists(folder)
                     ? engine::Files::ListFiles(folder)
                     : engine::Result<std::vector<std::string>>(std::vector<std::string>{});
    if (!files) return "Save0.sav";
    // The listing's order doesn't matter: with Save2.sav and Save0.sav, next becomes 3 and stays 3
    // at max(3, 1). Names that aren't slots are skipped.
    for (const auto& name : files.Value())
        if (auto n = SlotNumber(name)) next = std::max(next, static_cast<long long>(*n) + 1);
    return "Save" + std::to_string(next) + ".sav";
}

engine::Routine SaveGameHandler::SerializeSaveData(bool betweenScenes) {
    std::string name = betweenScenes ? nextSceneFile : NextSlotName(JsonManager::folderPath);
    std::string path = betweenScenes ? NextScenePath() : JsonManager::folderPath + name;
    // The bytes are made here, on the main thread; the worker only writes them, to a temporary
    // file renamed over the old one, so a failed or cut-off write leaves the old file whole.
    auto write = JsonManager::SerializeJsonDataAsync(path, betweenScenes).share();
    // Named, not a temporary of the co_await: the compiler mishandles capturing temporaries there.
    engine::WaitUntil written(
        [write] { return write.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // The condition asks the future with a zero timeout, so frames keep running while the worker
    // writes. If the handler is destroyed meanwhile, the steps below don't run, but the write
    // already handed over can still finish.
    co_await written;
    engine::Status status = write.get();
    // Set after every write, so a success clears an earlier failure. It must be set while the
    // writing flag is still up, because a scene change reads it once IsSaving is false.
    lastWriteFailed = !status;
    if (!status) {
        engine::Log::Error(std::string(logTag) + "the save could not be written to " + path + ": " +
                           status.Error());
        // Leaves lastSave, the stored name and the between-scene file as they were, so a retry
        // still has the earlier state to load.
        co_return;
    }
    // The between-scene file goes only once the slot exists. Deleted any earlier, a failed write
    // could leave a retry with neither file.
    if (!betweenScenes) {
        lastSave = name;
        Prefs::Game_SaveName(lastSave);
        DeleteNextLvlData();
    }
    // Only now that the file is whole does the player hear it is saved.
    if (auto* gm = GetComponent<Vrex_GameManager>()) gm->ShowSaveNotification();
}

void SaveGameHandler::DeleteNextLvlData() {
    std::string path = NextScenePath();
    // A file that isn't there counts as already deleted and isn't an error; a new game usually
    // starts that way.
    if (!engine::Files::Exists(path)) return;
    if (auto removed = engine::Files::Delete(path); !removed)
        engine::Log::Error(std::string(logTag) +
                           "the between-scene file could not be deleted: " + removed.Error());
}
