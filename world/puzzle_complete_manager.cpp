#include "world/puzzle_complete_manager.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/stored_settings.h"
#include "flow/objective_manager.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "world/dynamic_object.h"

VREX_REFLECT(PuzzleCompleteManager) {
    t.Base<engine::Behaviour>();
    t.Field("puzzleIndex", &PuzzleCompleteManager::puzzleIndex);
    t.Field("emmissionObj", &PuzzleCompleteManager::emmissionObj);
    t.Field("OnAwake", &PuzzleCompleteManager::OnAwake);
    t.Field("OnComplete", &PuzzleCompleteManager::OnComplete);
    t.Method("_CompeleteStatus", &PuzzleCompleteManager::_CompeleteStatus);
    t.Method("StartOperation", &PuzzleCompleteManager::StartOperation);
    t.Method("Notify", &PuzzleCompleteManager::Notify);
    t.Method("LeverMoveUp", &PuzzleCompleteManager::LeverMoveUp);
    t.Method("ChangeEmmission",
             static_cast<void (PuzzleCompleteManager::*)(bool)>(&PuzzleCompleteManager::ChangeEmmission));
}

namespace {
ObjectiveManager* Objectives() {
    if (ObjectiveManager::IsInitialized()) return ObjectiveManager::Instance();
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->FindObjectOfType<ObjectiveManager>() : nullptr;
}
} // namespace

void PuzzleCompleteManager::Start() {
    // A restored puzzle's light may have turned on earlier in the same start: its glow stays.
    if (!reported) ChangeEmmission(false);
    OnAwake.Invoke();
}

// The kit relights a solved puzzle when its scene record is restored at every scene start, out
// of play. Its completion (objectives, notices, doors wired to it) happened when it was solved
// and is kept by those parts themselves, so replaying it each time the house loads would count
// the same solve again: a restored solve only relights and keeps its flag.
bool PuzzleCompleteManager::RestoredSolve() const {
    if (engine::StoredSettings::GetInt(PuzzleKey(puzzleIndex), 0) != 1) return false;
    auto* access = gameObject().GetComponentInParent<conditionsToAccessThePuzzle_Jx>();
    return access && !access->b_PuzzleIsActivated;
}

void PuzzleCompleteManager::_CompeleteStatus() {
    if (!RestoredSolve()) OnComplete.Invoke();
    reported = true;
    ChangeEmmission(true);
    engine::StoredSettings::SetInt(PuzzleKey(puzzleIndex), 1);
}

void PuzzleCompleteManager::StartOperation() {
    // An animated lever reports its pull twice (at the pull and when its clip ends); while it is
    // on its way back up a second check would send it down again, and on, every 1.1 s.
    if (IsInvoking("LeverMoveUp")) return;
    std::string message;
    for (int cell = 1; cell <= 4 && message.empty(); ++cell)
        if (engine::StoredSettings::GetInt("PuzzleCell" + std::to_string(cell), 0) != 1)
            message = "Find missing cell and place in correct order";
    if (message.empty() && engine::StoredSettings::GetInt("PuzzleCell5", 0) != 1)
        message = "Fix pin hole connection to activate cell";
    if (message.empty() && engine::StoredSettings::GetInt("TobboPlacedOnBed", 0) != 1)
        message = "place tobbo body on operation bed";
    if (message.empty()) {
        OnComplete.Invoke();
        ChangeEmmission(true);
        return;
    }
    Notify(message);
    Invoke("LeverMoveUp", 1.1f);
}

void PuzzleCompleteManager::Notify(const std::string& text) {
    if (ObjectiveManager* objectives = Objectives()) objectives->PushObjectiveText(text, 1, true);
}

void PuzzleCompleteManager::LeverMoveUp() {
    if (auto* lever = GetComponent<DynamicObject>())
        lever->UseObject();
    else
        engine::Log::Error("PuzzleCompleteManager '" + gameObject().Name() +
                           "': there is no DynamicObject to move the lever back");
}

void PuzzleCompleteManager::ChangeEmmission(bool power) {
    ChangeEmmission(emmissionObj, power);
}

void PuzzleCompleteManager::ChangeEmmission(const std::vector<engine::Handle<engine::GameObject>>& objects,
                                            bool power) {
    const engine::Color glow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    const engine::Color dark(0, 0, 0, 1);
    for (const auto& obj : objects) {
        engine::GameObject* o = obj.Get();
        auto* r = o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
        if (engine::Material* m = r ? r->GetMaterial() : nullptr)
            m->SetColor("_EmissionColor", power ? glow : dark);
    }
}
