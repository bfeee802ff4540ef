// The animation step of a crowd: 100 animators on one controller, walking, turning on a
// trigger and back on exit time, with an event per lap.

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
const char* kController = R"({
  "parameters":[{"name":"Turn","type":"Trigger"},{"name":"isWalking","type":"Bool"},{"name":"Angle","type":"Float"}],
  "layers":[{"name":"Base","defaultState":"Idle",
     "states":[
       {"name":"Idle","length":1,"loop":true,"transitions":[
          {"destination":"Walk","conditions":[{"mode":"If","parameter":"isWalking"}],"duration":0.2},
          {"destination":"Turn","conditions":[{"mode":"If","parameter":"Turn"}],"duration":0.1}]},
       {"name":"Walk","length":1.2,"loop":true,"rootVelocity":[0,0,1.4],
        "events":[{"time":0.6,"functionName":"Step"}],"transitions":[
          {"destination":"Idle","conditions":[{"mode":"IfNot","parameter":"isWalking"}],"duration":0.2},
          {"destination":"Turn","conditions":[{"mode":"If","parameter":"Turn"}],"duration":0.1}]},
       {"name":"Turn","length":0.5,"transitions":[
          {"destination":"Walk","hasExitTime":true,"exitTime":0.9,"duration":0.1}]}],
     "anyStateTransitions":[]},
    {"name":"Arms Layer","defaultWeight":0,"states":[{"name":"Hold","length":1,"loop":true}]}]})";

class Walker : public Behaviour {
public:
    int steps = 0;
    void Step() { ++steps; }
};
} // namespace

VREX_REFLECT(Walker) {
    t.Base<Behaviour>();
    t.Method("Step", &Walker::Step);
}

static void BM_AnimatorStep100(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime rt{RuntimeOptions{}};
    auto owned = std::make_unique<AnimatorController>();
    auto* controller = static_cast<AnimatorController*>(rt.Assets().AddAsset(std::move(owned), "anim/crowd"));
    Json data = Json::parse(kController);
    for (auto& [key, value] : data.items())
        SetFieldJson(*controller, key, value);
    std::vector<Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        auto* go = GameObject::Create("Npc" + std::to_string(i));
        go->AddComponent<Walker>();
        auto* a = go->AddComponent<Animator>();
        a->SetController(controller);
        a->applyRootMotion = true;
        a->SetBool("isWalking", i % 2 == 0);
        animators.push_back(a);
    }
    long long frame = 0;
    for (auto _ : state) {
        // Game code sets parameters every frame, as the NPC brain does.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            animators[i]->SetFloat("Angle", static_cast<float>(frame % 180));
            if ((frame + static_cast<long long>(i)) % 97 == 0) animators[i]->SetTrigger("Turn");
        }
        for (Animator* a : animators)
            a->Advance(0.02f);
        ++frame;
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_AnimatorStep100);
