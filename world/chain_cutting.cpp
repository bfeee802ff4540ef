/*
 * Runs the cut as a timed sequence. _JointCutting checks the inventory for keyID and starts
 * CuttingRoutine, which drops the links, stores the flag, has the chain hidden and at last
 * deactivates this object. The cutting flag stops a second run, and chainHidePending tells the
 * routine whether the chain is still waiting to be hidden.
 */
#include "world/chain_cutting.h"

#include "engine/core/reflect.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/stored_settings.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"

using C = ChainCutting;

VREX_REFLECT(ChainCutting) {
    t.Base<engine::Behaviour>();
    t.Field("keyID", &C::keyID);
    t.Field("chainName", &C::chainName);
    t.Field("cutter", &C::cutter);
    t.Field("safeArea", &C::safeArea);
    t.Field("chainObj", &C::chainObj);
    t.Field("chainRigidBody", &C::chainRigidBody);
    t.Field("CompleteCurrentObjectivetrigerr", &C::CompleteCurrentObjectivetrigerr);
    t.Method("_JointCutting", &C::_JointCutting);
    t.Method("IsAllChainCut", &C::IsAllChainCut);
}

namespace {
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
} // namespace

void ChainCutting::Start() {
    inventory.Reset(Inventory::Instance());
}

void ChainCutting::_JointCutting() {
    // One cut per scene life: the chain is already falling.
    if (cutting) return;
    Inventory* items = inventory.Get();
    // A missing inventory counts as not having the cutter. cutting is still false here, so the
    // player can come back and try again.
    if (!items || !items->CheckItemInventory(keyID)) {
        if (Vrex_GameManager* manager = Vrex_GameManager::Instance())
            manager->ShowHint("Need Chain Cutter To Cutt The Chain.", 3, {});
        return;
    }
    cutting = true;
    SetActive(safeArea, true);
    SetActive(cutter, true);
    StartCoroutine(CuttingRoutine());
}

void ChainCutting::IsAllChainCut() {
    // Set before the coroutine starts, so CuttingRoutine can tell that the hide has not happened
    // yet; HideChain clears it.
    chainHidePending = true;
    StartCoroutine(HideChainRoutine());
}

void ChainCutting::HideChain() {
    chainHidePending = false;
    SetActive(chainObj, false);
}

engine::Routine ChainCutting::HideChainRoutine() {
    co_await engine::WaitForSeconds(2);
    HideChain();
}

engine::Routine ChainCutting::CuttingRoutine() {
    co_await engine::WaitForSeconds(1.5f);
    SetActive(cutter, false);
    // While kinematic, the links are not moved by physics; clearing the flag lets gravity pull
    // them down.
    for (const auto& link : chainRigidBody)
        if (engine::Rigidbody* body = link.Get()) body->SetIsKinematic(false);
    // An empty chainName only skips the stored flag; the rest of the sequence still runs.
    if (!chainName.empty())
        engine::StoredSettings::SetInt(chainName, 1);
    else
        engine::Log::Error("ChainCutting '" + gameObject().Name() +
                           "' has no chainName to store the cut under");
    IsAllChainCut();
    // The hide started above is due 2 seconds after the links drop, at 3.5 seconds in all, but
    // this wait ends at 3. In the normal run the chain is therefore hidden by the direct call
    // below.
    co_await engine::WaitForSeconds(1.5f);
    SetActive(CompleteCurrentObjectivetrigerr, true);
    // This object goes now and its waits with it: the chain still waiting to be hidden goes too,
    // or it would hang in the air for good.
    if (chainHidePending) HideChain();
    gameObject().SetActive(false);
}
