#pragma once
// An autosave point: the first time the player walks in, a full slot save of the scene.
#include "engine/core/behaviour.h"

class SaveGameHandler;

class Autosave : public engine::Behaviour {
public:
    bool isSaved = false;
    engine::Handle<SaveGameHandler> saveGame;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine SaveGameRoutine();
};
