#pragma once
// The developer overlay: one key makes every puzzle accessible, another makes every win test
// pass. Its keys act only where the project settings turn developer aids on.

#include "engine/core/behaviour.h"
#include "engine/input/key_code.h"

namespace engine {
class Text;
}

class CanvasD_Jx : public engine::Behaviour {
public:
    engine::KeyCode obj = engine::KeyCode::F;
    engine::KeyCode puzzle = engine::KeyCode::G;
    engine::Handle<engine::Text> txtFeedback;
    static inline engine::Handle<CanvasD_Jx> instance;
    bool _P = false;
    bool _D = false;

    void debugObjects();
    void debugPuzzle();

    // The project settings' "developerAids" switch; off when absent.
    static bool DeveloperAidsOn();
    // The overlay's flags, false without an overlay.
    static bool Unlocked();
    static bool AutoSolved();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowFeedback();
};
