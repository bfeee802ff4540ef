/*
 * Decides each frame which sun points are hidden from the head and raises OnComplete once enough
 * of them have stayed hidden for two seconds. Update casts a ray to each point, CastTo stores the
 * result in the point's isSnP, and Covered sums these up into isAllSun. isShadow marks that the
 * wait has begun for the present cover, so CompletionWait starts once per cover, and BreakCover
 * clears the mark and cancels the wait.
 */
#include "world/ray_manager.h"

#include "engine/core/reflect.h"
#include "engine/physics/physics.h"
#include "framework/vrex_game_manager.h"
#include "world/game_manager_hud.h"

VREX_REFLECT(DataInfo) {
    t.Field("isSnP", &DataInfo::isSnP);
    t.Field("snP", &DataInfo::snP);
    t.Field("sun", &DataInfo::sun);
    t.Field("moon", &DataInfo::moon);
}

VREX_REFLECT(RayManager) {
    t.Base<engine::Behaviour>();
    t.Field("is3Sun", &RayManager::is3Sun);
    t.Field("is4Sun", &RayManager::is4Sun);
    t.Field("Head", &RayManager::Head);
    t.Field("dataInfo", &RayManager::dataInfo);
    t.Field("distance", &RayManager::distance);
    t.Field("OnComplete", &RayManager::OnComplete);
    t.Field("isShadow", &RayManager::isShadow);
    t.Field("isAllSun", &RayManager::isAllSun);
    t.Method("ChangePlayerPosition", &RayManager::ChangePlayerPosition);
    t.Routine("CompletionWait", &RayManager::CompletionWait);
}

namespace {
void SetActive(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
} // namespace

void RayManager::CastTo(DataInfo& point, const engine::Vector3& from) {
    engine::Transform* target = point.snP.Get();
    if (!target) return;
    engine::RaycastHit hit;
    // A ray that hits nothing within distance leaves the point as it was last seen.
    if (!engine::Physics::Raycast(from, target->Position() - from, hit, distance)) return;
    engine::GameObject* seen = hit.gameObject();
    // Whatever the ray meets first decides: a surface on SunLayer shows the sun, any other hit
    // counts as cover.
    const bool uncovered = seen && seen->Layer() == SunLayer;
    SetActive(point.sun, uncovered);
    SetActive(point.moon, !uncovered);
    point.isSnP = !uncovered;
}

// A puzzle with fewer points than it asks for is never covered.
bool RayManager::Covered(std::size_t count) const {
    if (dataInfo.size() < count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (!dataInfo[i].isSnP) return false;
    return true;
}

void RayManager::Update() {
    engine::Transform* head = Head.Get();
    if (!head) return;
    const engine::Vector3 from = head->Position();
    for (DataInfo& point : dataInfo)
        CastTo(point, from);
    // Only the first three or four points count. With both flags set the check for four wins; with
    // neither, isAllSun keeps its value.
    if (is3Sun) isAllSun = Covered(3);
    if (is4Sun) isAllSun = Covered(4);
    if (!isAllSun) {
        BreakCover();
        return;
    }
    if (!isShadow) {
        StartCoroutine(CompletionWait());
        // Stays set after completion, so OnComplete is not raised again until the cover has been
        // broken.
        isShadow = true;
    }
}

void RayManager::SetWaitImage(bool on) {
    if (Vrex_GameManager* gm = GameManagerHud::Manager()) GameManagerHud::SetActive(gm->waitImg.Get(), on);
}

void RayManager::BreakCover() {
    isShadow = false;
    // The stopped routine can no longer hide the image itself.
    SetWaitImage(false);
    StopAllCoroutines();
}

engine::Routine RayManager::CompletionWait() {
    SetWaitImage(true);
    co_await engine::WaitForSeconds(2);
    SetWaitImage(false);
    OnComplete.Invoke();
}

void RayManager::ChangePlayerPosition(engine::Transform* tr) {
    Vrex_GameManager* gm = GameManagerHud::Manager();
    engine::GameObject* p = gm ? gm->Player.Get() : nullptr;
    if (p && tr) p->transform().SetPosition(tr->Position());
}
