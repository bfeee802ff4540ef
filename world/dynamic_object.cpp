#include "world/dynamic_object.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"

VREX_REFLECT(DynamicObject) {
    using D = DynamicObject;
    t.Base<engine::Behaviour>();
    t.Field("dynamicType", &D::dynamicType);
    t.Field("useType", &D::useType);
    t.Field("interactType", &D::interactType);
    t.Field("keyType", &D::keyType);
    t.Field("keyID", &D::keyID);
    t.Field("hasKey", &D::hasKey);
    t.Field("m_Animation", &D::m_Animation);
    t.Field("useAnim", &D::useAnim);
    t.Field("Open", &D::Open);
    t.Field("LeverUpSound", &D::LeverUpSound);
    t.Field("m_Volume", &D::m_Volume);
    t.Field("isHeld", &D::isHeld);
    t.Field("isOpened", &D::isOpened);
    t.Method("UseObject_ForNpc", &D::UseObject_ForNpc);
}

[[maybe_unused]] static const bool registeredDynamicEnums =
    engine::RegisterEnum<DynamicObject::Type_Dynamic>(
        {{"Door", DynamicObject::Type_Dynamic::Door},
         {"Drawer", DynamicObject::Type_Dynamic::Drawer},
         {"Lever", DynamicObject::Type_Dynamic::Lever},
         {"Valve", DynamicObject::Type_Dynamic::Valve},
         {"MovableInteract", DynamicObject::Type_Dynamic::MovableInteract}}) &&
    engine::RegisterEnum<DynamicObject::Type_Use>({{"Normal", DynamicObject::Type_Use::Normal},
                                                   {"Locked", DynamicObject::Type_Use::Locked},
                                                   {"Jammed", DynamicObject::Type_Use::Jammed}}) &&
    engine::RegisterEnum<DynamicObject::Type_Interact>(
        {{"Mouse", DynamicObject::Type_Interact::Mouse},
         {"Animation", DynamicObject::Type_Interact::Animation}}) &&
    engine::RegisterEnum<DynamicObject::Type_Key>(
        {{"Inventory", DynamicObject::Type_Key::Inventory}, {"Script", DynamicObject::Type_Key::Script}});

void DynamicObject::Awake() {
    if (!m_Animation) m_Animation.Reset(GetComponent<engine::Animation>());
}

bool DynamicObject::CheckHasKey() {
    if (keyType == Type_Key::Script) return hasKey;
    Vrex_GameManager* gm = Vrex_GameManager::Instance();
    Inventory* inventory = gm ? gm->inventoryScript.Get() : nullptr;
    return inventory && inventory->CheckItemInventory(keyID);
}

void DynamicObject::UseObject_ForNpc() {
    if (interactType != Type_Interact::Animation || useType != Type_Use::Normal) return;
    if (dynamicType != Type_Dynamic::Door && dynamicType != Type_Dynamic::Drawer &&
        dynamicType != Type_Dynamic::Lever)
        return;
    engine::Animation* animation = m_Animation.Get();
    if ((animation && animation->IsPlaying()) || isHeld || isOpened) return;
    if (animation) animation->Play(useAnim);
    if (engine::AudioClip* clip = Open.Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), m_Volume);
    if (dynamicType == Type_Dynamic::Lever) StartCoroutine(LeverSound());
    isOpened = true;
}

engine::Routine DynamicObject::LeverSound() {
    // The lever clicks into place once its throw has finished.
    co_await engine::WaitWhile([this] { return m_Animation && m_Animation->IsPlaying(); });
    if (engine::AudioClip* clip = LeverUpSound.Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), m_Volume);
}
