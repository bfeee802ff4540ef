#pragma once
// Engine folders above the core (physics, animation, audio, input, UI, storage...) plug into the
// frame loop as systems. Each registers a factory once; every Runtime makes one of each.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Runtime;
class GameObject;
class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Start of the frame, before any callback (input sources are read here).
    virtual void BeginFrame() {}
    // One physics step: simulate, then trigger and collision callbacks.
    virtual void FixedStep(float /*step*/) {}
    // Before the frame steps: input state, UI pointer events.
    virtual void EarlyUpdate() {}
    // After routines and delayed calls: animation and its events.
    virtual void Animate(float /*deltaTime*/) {}
    // After the after-updates steps: audio, video, cameras.
    virtual void AfterLateUpdate() {}
    // After destruction and scene activation: commits (stored settings), traces.
    virtual void EndOfFrame() {}
    virtual void OnSceneActivated(Scene& /*scene*/) {}
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

struct SystemFactory {
    std::string name;
    int order = 0; // lower runs first within each phase
    std::function<std::unique_ptr<EngineSystem>(Runtime&)> make;
};

class SystemRegistry {
public:
    static bool Register(SystemFactory factory);
    static const std::vector<SystemFactory>& All();
};

} // namespace engine
