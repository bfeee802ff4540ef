/*
 * Counts rounds down through OnTrigger and swaps the box between two states. At zero the AdsBox
 * object appears and the box's own collider goes off; InteractWithBox then opens the reward panel
 * held by the game manager. OnVideoComplete reverses the swap and puts a new round in the box.
 */
#include "world/bullet_manager.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(BulletManager) {
    t.Base<engine::Behaviour>();
    t.Field("totalBullet", &BulletManager::totalBullet);
    t.Field("bulletPrefebs", &BulletManager::bulletPrefebs);
    t.Field("AdsBox", &BulletManager::AdsBox);
    t.Method("OnTrigger", &BulletManager::OnTrigger);
    t.Method("InteractWithBox", &BulletManager::InteractWithBox);
    t.Method("OnVideoComplete", &BulletManager::OnVideoComplete);
}

void BulletManager::SetBoxCollider(bool enabled) {
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
}

void BulletManager::OnTrigger() {
    engine::Log::Info("Bullet Triger Ext");
    --totalBullet;
    // Acts only on the call that lands exactly on zero: from the default 4, the first three calls
    // leave 3, 2 and 1, and the fourth swaps the box over.
    if (totalBullet != 0) return;
    if (engine::GameObject* box = AdsBox.Get()) box->SetActive(true);
    SetBoxCollider(false);
}

void BulletManager::InteractWithBox() {
    Vrex_GameManager* manager = Vrex_GameManager::Instance();
    engine::GameObject* panel = manager ? manager->moreBulletRewardPanel.Get() : nullptr;
    if (!panel) {
        engine::Log::Error(
            "BulletManager: the game manager has no moreBulletRewardPanel to offer more ammunition");
        return;
    }
    panel->SetActive(true);
}

void BulletManager::OnVideoComplete() {
    engine::Log::Info("OnVideoComplete");
    if (engine::GameObject* box = AdsBox.Get()) box->SetActive(false);
    SetBoxCollider(true);
    engine::GameObject* ammo = bulletPrefebs.Get();
    if (!ammo) {
        engine::Log::Error("BulletManager: no bulletPrefebs to refill the box with");
        return;
    }
    // The copy is parented to this box and switched on explicitly, so the template itself may be
    // kept inactive.
    if (engine::GameObject* copy = engine::Instantiate(*ammo, &transform())) copy->SetActive(true);
    // The count restarts at the rounds now in the box, so that taking the last of them offers
    // the advertisement again; left at zero it would run below zero and never offer it again.
    totalBullet = 1;
}
