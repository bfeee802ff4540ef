#include "world/interactive_item.h"

#include "engine/render/mesh_renderer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "flow/trigger_objective.h"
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
    t.Field("PickupVolume", &I::PickupVolume);
    t.Field("objectiveTrigger", &I::objectiveTrigger);
    t.Field("triggerObjectiveOnPick", &I::triggerObjectiveOnPick);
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
    customData.itemTag = CustomTag;
    customData.storedValue = CustomValue;
    customData.storedTexPath = CustomPath;
    customData.canUse = true;
    customData.canCombine = true;
}

void InteractiveItem::UseObject() {
    if (ItemType == Type::OnlyExamine) return;
    if (engine::AudioClip* clip = PickupSound.Get())
        if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clip, PickupVolume);
    if (auto* event = GetComponent<ItemEvent>()) event->DoEvent();
    if (triggerObjectiveOnPick)
        if (TriggerObjective* trigger = objectiveTrigger.Get()) trigger->UseObject();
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
    if (state) return;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->collisionDetectionMode = engine::CollisionDetectionMode::Discrete;
        body->useGravity = false;
        body->isKinematic = true;
    }
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    for (engine::Transform* child : transform().Children())
        child->gameObject().SetActive(false);
}
