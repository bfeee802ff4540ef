/*
 * Puts one of two textures into the emission map of the object's material, with Start applying
 * b_On through the same two methods that reflection exposes by name.
 */
#include "puzzles/framework/qv_puzzle_light_jx.h"

#include "engine/core/reflect.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "world/puzzle_complete_manager.h"

VREX_REFLECT(Qv_PuzzleLight_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("texOn", &Qv_PuzzleLight_Jx::texOn);
    t.Field("texOff", &Qv_PuzzleLight_Jx::texOff);
    t.Field("b_On", &Qv_PuzzleLight_Jx::b_On);
    t.Method("Qv_Btn_On", &Qv_PuzzleLight_Jx::Qv_Btn_On);
    t.Method("Qv_Btn_Off", &Qv_PuzzleLight_Jx::Qv_Btn_Off);
}

void Qv_PuzzleLight_Jx::Start() {
    meshRender = GetComponent<engine::MeshRenderer>();
    // Starting lit goes through Qv_Btn_On, so a relay on the object is notified at startup too.
    if (b_On)
        Qv_Btn_On();
    else
        Qv_Btn_Off();
}

void Qv_PuzzleLight_Jx::Qv_Btn_On() {
    // Before Start the handle is empty, so the renderer is looked up here; without one the relay
    // below is still told.
    if (engine::MeshRenderer* r = meshRender ? meshRender.Get() : GetComponent<engine::MeshRenderer>())
        if (engine::Material* m = r->GetMaterial()) m->SetTexture("_EmissionMap", texOn.Get());
    if (auto* relay = GetComponent<PuzzleCompleteManager>()) relay->_CompeleteStatus();
}

void Qv_PuzzleLight_Jx::Qv_Btn_Off() {
    if (engine::MeshRenderer* r = meshRender ? meshRender.Get() : GetComponent<engine::MeshRenderer>())
        if (engine::Material* m = r->GetMaterial()) m->SetTexture("_EmissionMap", texOff.Get());
}
