/*
 * Sets the power flag and the emission colour of the indicator lamps together, so the lamps match
 * the state. Start forces the power off whatever value isPoweredOn was given, and later changes go
 * through SwitchElectricity. The hint and the unlocked flag do not depend on the power.
 */
#include "world/electricity.h"

#include "engine/core/reflect.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(Electricity) {
    t.Base<engine::Behaviour>();
    // After the lamps and switches, so that each keeps its own starting state (see
    // InteractiveLight::Start).
    t.Order(100);
    t.Field("gameManager", &Electricity::gameManager);
    t.Field("offHint", &Electricity::offHint);
    t.Field("time", &Electricity::time);
    t.Field("LampIndicator", &Electricity::LampIndicator);
    t.Field("isPoweredOn", &Electricity::isPoweredOn);
    t.Method("SwitchElectricity", &Electricity::SwitchElectricity);
    t.Method("ShowOffHint", &Electricity::ShowOffHint);
    t.Method("DoorUnlocked", &Electricity::DoorUnlocked);
}

void Electricity::Start() {
    gameManager.Reset(Vrex_GameManager::Instance());
    SwitchElectricity(false);
}

void Electricity::SwitchElectricity(bool power) {
    isPoweredOn = power;
    const engine::Color glow =
        power ? engine::Color{1, 235.0f / 255.0f, 4.0f / 255.0f, 1} : engine::Color::Black();
    for (auto& indicator : LampIndicator) {
        engine::GameObject* lamp = indicator.Get();
        // An entry without an object, mesh renderer or material is skipped, and the remaining
        // lamps still change.
        auto* renderer = lamp ? lamp->GetComponent<engine::MeshRenderer>() : nullptr;
        if (engine::Material* m = renderer ? renderer->GetMaterial() : nullptr)
            m->SetColor("_EmissionColor", glow);
    }
}

void Electricity::ShowOffHint() {
    // Looks again when the handle is empty, so a hint asked for before Start, or after a failed
    // lookup there, can still be shown.
    if (!gameManager) gameManager.Reset(Vrex_GameManager::Instance());
    if (Vrex_GameManager* gm = gameManager.Get()) gm->ShowHint(offHint, time, {});
}

void Electricity::DoorUnlocked() {
    // The flag is kept in Constants, not in this component, and unlocking leaves the power as it
    // was.
    Constants::SetIsElectricBoxUnlocked(true);
}
