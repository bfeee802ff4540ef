/*
 * Runs a world item from set-up through use to saving and loading. Awake builds customData from
 * the designer's Custom fields and Start borrows the sound source from ScriptManager. UseObject
 * then plays the pick-up sound, raises the ItemEvent, fires objectives and last of all removes the
 * item as disableType says. DisableObject does the hiding for both a use and a load, and the mesh
 * renderer's enabled state is what a save records as the item's presence.
 */
#include "world/interactive_item.h"

#include "engine/render/mesh_renderer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "flow/trigger_objective.h"
#include "framework/script_manager.h"
#include "world/item_event.h"

VREX_REFLECT(InteractiveItem::MessageTip) {
    t.Field("InputString", &InteractiveItem::MessageTip::InputString);
    t.Field("KeyMessage", &InteractiveItem::MessageTip::KeyMessage);
}

VREX_REFLECT(InteractiveItem) {
    using I = InteractiveItem;
    t.Base<engine::Behaviour>();
    t.Field("ItemType", &I::ItemType);
    t.Field("examineType", &I::examineType);
    t.Field("messageType", &I::messageType);
    t.Field("ItemName", &I::ItemName);
    t.Field("Message", &I::Message);
    t.Field("MessageTime", &I::MessageTime);
    t.Field("MessageTips", &I::MessageTips);
    t.Field("Amount", &I::Amount);
    t.Field("pickupSwitch", &I::pickupSwitch);
    t.Field("markLightObject", &I::markLightObject);
    t.Field("showItemName", &I::showItemName);
    t.Field("WeaponID", &I::WeaponID);
    t.Field("InventoryID", &I::InventoryID);
    t.Field("BackpackExpand", &I::BackpackExpand);
    t.Field("CustomTag", &I::CustomTag);
    t.Field("CustomValue", &I::CustomValue);
    t.Field("CustomPath", &I::CustomPath);
    t.Field("examineRotate", &I::examineRotate);
    t.Field("ExamineDistance", &I::ExamineDistance);
    t.Field("faceToCamera", &I::faceToCamera);
    t.Field("faceRotation", &I::faceRotation);
    t.Field("paperReadText", &I::paperReadText);
    t.Field("textSize", &I::textSize);
    t.Field("isExamined", &I::isExamined);
    t.Field("examineCollect", &I::examineCollect);
    t.Field("enableCursor", &I::enableCursor);
    t.Field("floatingIconEnabled", &I::floatingIconEnabled);
    t.Field("disableType", &I::disableType);
    t.Field("PickupSound", &I::PickupSound);
    t.Field("ExamineSound", &I::ExamineSound);
    t.Field("Volume", &I::Volume);
    t.Field("objectiveWorkOnPicking", &I::objectiveWorkOnPicking);
    t.Field("objectiveTrigger", &I::objectiveTrigger);
    t.Field("triggerObjectiveOnPick", &I::triggerObjectiveOnPick);
    t.Field("customData", &I::customData);
    t.Field("audioSource", &I::audioSource);
    t.Method("CreateCustomData", &I::CreateCustomData);
    t.Method("UseObject", &I::UseObject);
    t.Method("DisableObject", &I::DisableObject);
}

[[maybe_unused]] static const bool registeredItemEnums =
    engine::RegisterEnum<InteractiveItem::Type>(
        {{"OnlyExamine", InteractiveItem::Type::OnlyExamine},
         {"GenericItem", InteractiveItem::Type::GenericItem},
         {"InventoryItem", InteractiveItem::Type::InventoryItem},
         {"ArmsItem", InteractiveItem::Type::ArmsItem},
         {"BackpackExpand", InteractiveItem::Type::BackpackExpand},
         {"InteractObject", InteractiveItem::Type::InteractObject}}) &&
    engine::RegisterEnum<InteractiveItem::ExamineType>(
        {{"None", InteractiveItem::ExamineType::None},
         {"Object", InteractiveItem::ExamineType::Object},
         {"AdvancedObject", InteractiveItem::ExamineType::AdvancedObject},
         {"Paper", InteractiveItem::ExamineType::Paper}}) &&
    engine::RegisterEnum<InteractiveItem::MessageType>(
        {{"None", InteractiveItem::MessageType::None},
         {"Hint", InteractiveItem::MessageType::Hint},
         {"PickupHint", InteractiveItem::MessageType::PickupHint},
         {"Message", InteractiveItem::MessageType::Message},
         {"ItemName", InteractiveItem::MessageType::ItemName}}) &&
    engine::RegisterEnum<InteractiveItem::ExamineRotate>(
        {{"None", InteractiveItem::ExamineRotate::None},
         {"Horizontal", InteractiveItem::ExamineRotate::Horizontal},
         {"Vertical", InteractiveItem::ExamineRotate::Vertical},
         {"Both", InteractiveItem::ExamineRotate::Both}}) &&
    engine::RegisterEnum<InteractiveItem::DisableType>({{"Disable", InteractiveItem::DisableType::Disable},
                                                        {"Destroy", InteractiveItem::DisableType::Destroy},
                                                        {"None", InteractiveItem::DisableType::None}});

void InteractiveItem::Awake() {
    CreateCustomData();
}

void InteractiveItem::Start() {
    // If no ScriptManager is found, audioSource keeps the value it had, and when that is empty
    // UseObject falls back to playing the clip at the item's position.
    if (auto* registry = engine::Runtime::Current().FindObjectOfType<ScriptManager>())
        audioSource = registry->SoundEffects;
}

void InteractiveItem::CreateCustomData() {
    // Starts from a fresh struct, so canUse and canCombine return to their defaults as well.
    // Calling this after OnLoad discards the loaded custom data.
    customData = CustomItemData{};
    customData.itemTag = CustomTag;
    customData.storedValue = CustomValue;
    customData.storedTexPath = CustomPath;
}

void InteractiveItem::UseObject() {
    // An item that is only for examining leaves here before any sound, event, objective or
    // removal.
    if (ItemType == Type::OnlyExamine) return;
    if (engine::AudioClip* clip = PickupSound.Get()) {
        // Without the player's own source the item sounds from where it lay.
        if (engine::AudioSource* source = audioSource.Get()) {
            // The source is shared, so its clip and volume are set on each use; what was there
            // before is replaced and not put back.
            source->clip.Reset(clip);
            source->volume = Volume;
            source->Play();
        } else {
            engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), Volume);
        }
    }
    // The event and the objectives come before the removal below, while the item's object and
    // components are still in place for them.
    if (auto* event = GetComponent<ItemEvent>()) event->DoEvent();
    // Once per item: an item left in the world after use must not count its objective again.
    if (!objectiveFired) {
        // The two objective settings are independent: with both set, both triggers fire in the
        // same use, since objectiveFired is tested only once above.
        if (objectiveWorkOnPicking)
            if (auto* trigger = GetComponent<TriggerObjective>()) {
                trigger->OnTrigger();
                // Set only when a trigger was really found, so a use that finds none leaves the
                // item able to fire on a later one.
                objectiveFired = true;
            }
        if (triggerObjectiveOnPick)
            if (TriggerObjective* trigger = objectiveTrigger.Get()) {
                trigger->UseObject();
                objectiveFired = true;
            }
    }
    // Disable hides the item but keeps its object and this component, so OnSave can still report
    // it; Destroy removes the whole object; None leaves the item usable again.
    switch (disableType) {
    case DisableType::Disable:
        DisableObject(false);
        break;
    case DisableType::Destroy:
        engine::Destroy(&gameObject());
        break;
    case DisableType::None:
        break;
    }
}

void InteractiveItem::DisableObject(bool state) {
    // This is a one-way switch: passing true does not bring back an item hidden earlier.
    if (state) return;
    // The body is taken out of the simulation because the collider goes off below; with gravity
    // still acting, the hidden item would fall through the floor.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetCollisionDetectionMode(engine::CollisionDetectionMode::Discrete);
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
    }
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    // A missing collider is logged, but the children are still switched off after it.
    if (auto* collider = GetComponent<engine::Collider>())
        collider->SetEnabled(false);
    else
        engine::Log::Error("[InteractiveItem] " + gameObject().Name() + " has no collider to switch off");
    // The children are deactivated while the item's own object stays active, which keeps this
    // component reachable.
    for (engine::Transform* child : transform().Children())
        child->gameObject().SetActive(false);
}

std::optional<engine::Json> InteractiveItem::OnSave() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    // The saved state is read from the renderer, so an item without one contributes no block at
    // all.
    if (!renderer) return std::nullopt;
    engine::Json block = engine::Json::object();
    block["inv_id"] = InventoryID;
    block["weapon_id"] = WeaponID;
    block["customData"] = {{"itemTag", customData.itemTag},
                           {"storedValue", customData.storedValue},
                           {"storedTexPath", customData.storedTexPath},
                           {"canUse", customData.canUse},
                           {"canCombine", customData.canCombine}};
    // The flag has the sense of DisableObject's argument, not of its key: true means the item is
    // still shown, false means it is hidden. OnLoad passes it straight on, so both ends must
    // change together.
    block["isDisabled"] = renderer->Enabled();
    return block;
}

namespace {
// Ids are small whole numbers; anything else in a saved block is damage.
std::optional<int> ReadId(const engine::Json& data, const char* key) {
    auto it = data.find(key);
    // Numbers with a fraction and numbers stored as text are refused, so 2.5 and "7" both give no
    // id.
    if (it == data.end() || !it->is_number_integer()) return std::nullopt;
    auto v = it->get<long long>();
    // The range is checked on the wide type before narrowing to int. The limits themselves pass:
    // -1 and 1000000 are accepted, -2 and 1000001 are not.
    if (v < -1 || v > 1000000) return std::nullopt;
    return static_cast<int>(v);
}
void ReadText(const engine::Json& data, const char* key, std::string& out) {
    // A missing key or a value of another type leaves the caller's string as it was, without a log
    // line.
    if (auto it = data.find(key); it != data.end() && it->is_string()) out = it->get<std::string>();
}
void ReadFlag(const engine::Json& data, const char* key, bool& out) {
    if (auto it = data.find(key); it != data.end() && it->is_boolean()) out = it->get<bool>();
}
} // namespace

void InteractiveItem::OnLoad(const engine::Json& data) {
    // Only reports; the caller goes on to the next key, so one damaged value does not cost the
    // others.
    auto bad = [&](const char* key) {
        engine::Log::Error("[InteractiveItem] " + gameObject().Name() + ": saved \"" + key +
                           "\" is missing or out of range; kept as is");
    };
    // Lookups by key need an object, so any other kind of value is turned away before the first
    // find.
    if (!data.is_object()) {
        bad("block");
        return;
    }
    if (auto id = ReadId(data, "inv_id"))
        InventoryID = *id;
    else
        bad("inv_id");
    if (auto id = ReadId(data, "weapon_id"))
        WeaponID = *id;
    else
        bad("weapon_id");
    // Text and flags are read one by one into the existing customData, so a partly filled block
    // changes just the entries it holds.
    if (auto it = data.find("customData"); it != data.end() && it->is_object()) {
        ReadText(*it, "itemTag", customData.itemTag);
        ReadText(*it, "storedValue", customData.storedValue);
        ReadText(*it, "storedTexPath", customData.storedTexPath);
        ReadFlag(*it, "canUse", customData.canUse);
        ReadFlag(*it, "canCombine", customData.canCombine);
    } else {
        bad("customData");
    }
    // A saved false hides the item again through the same steps as a pick-up; a saved true changes
    // nothing.
    if (auto it = data.find("isDisabled"); it != data.end() && it->is_boolean())
        DisableObject(it->get<bool>());
    else
        bad("isDisabled");
}
