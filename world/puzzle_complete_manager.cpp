#include "world/puzzle_complete_manager.h"

#include "engine/core/reflect.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/stored_settings.h"

VREX_REFLECT(PuzzleCompleteManager) {
    t.Base<engine::Behaviour>();
    t.Field("puzzleIndex", &PuzzleCompleteManager::puzzleIndex);
    t.Field("emmissionObj", &PuzzleCompleteManager::emmissionObj);
    t.Field("OnAwake", &PuzzleCompleteManager::OnAwake);
    t.Field("OnComplete", &PuzzleCompleteManager::OnComplete);
    t.Method("_CompeleteStatus", &PuzzleCompleteManager::_CompeleteStatus);
    t.Method("ChangeEmmission", &PuzzleCompleteManager::ChangeEmmission);
}

void PuzzleCompleteManager::_CompeleteStatus() {
    OnComplete.Invoke();
    ChangeEmmission(true);
    engine::StoredSettings::SetInt("Puzzle" + std::to_string(puzzleIndex), 1);
}

void PuzzleCompleteManager::ChangeEmmission(bool power) {
    const engine::Color glow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
    const engine::Color dark(0, 0, 0, 1);
    for (auto& obj : emmissionObj) {
        engine::GameObject* o = obj.Get();
        auto* r = o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
        if (engine::Material* m = r ? r->GetMaterial() : nullptr)
            m->SetColor("_EmissionColor", power ? glow : dark);
    }
}
