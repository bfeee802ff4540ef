#include "world/bullet_manager.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

void BulletManager::OnVideoComplete() {
    engine::Log::Info("OnVideoComplete");
    if (auto* box = AdsBox.Get()) box->SetActive(false);
    if (auto* ammo = bulletPrefebs.Get()) engine::Instantiate(*ammo, &transform());
}

VREX_REFLECT(BulletManager) {
    t.Base<engine::Behaviour>();
    t.Field("totalBullet", &BulletManager::totalBullet);
    t.Field("bulletPrefebs", &BulletManager::bulletPrefebs);
    t.Field("AdsBox", &BulletManager::AdsBox);
    t.Method("OnVideoComplete", &BulletManager::OnVideoComplete);
}
