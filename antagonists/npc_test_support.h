/*
 * Constructing an NpcWorld makes the scene, floor, player and shared animator controller, but
 * leaves the nav mesh for the test to build once its own boxes stand. Antagonists made with Npc()
 * all use that one controller and the same eyes object. A test then moves the player, runs frames
 * and reads the outcome from the antagonists and from the process-wide flags in Constants. Those
 * flags outlive a world, so they are cleared both when a level is built and when the world goes
 * away.
 */
#pragma once
// A small level for the antagonist tests: a floor with a nav mesh built from it, a player
// with a real collider and health, and antagonists with an agent, a capsule, an animator,
// a body with one bone, and their brain.

#include "antagonists/npc_health.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_static.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/scene_fixture.h"
#include "framework/constants.h"
#include "player/health_manager.h"
#include "player/player_controller.h"

#include <cmath>
#include <vector>

struct NpcWorld {
    // Declared first, so it is destroyed last. The pointers below refer to objects in its runtime
    // and own nothing.
    engine::testing::SceneFixture f;
    engine::GameObject* player = nullptr;
    engine::GameObject* eyes = nullptr; // stands in for the view camera
    // Without a character mover it keeps the posture a test gives it.
    PlayerController* posture = nullptr;
    HealthManager* health = nullptr;
    engine::AnimatorController* controller = nullptr;

    NpcWorld() { Build(); }
    // Builds the level in the fixture's runtime; again after a restart of the game.
    void Build() {
        // The flags are cleared before any object exists, so components created below start from a
        // clean state.
        ResetFlags();
        f.rt->SetActiveScene(f.rt->CreateScene("Level"));
        level = engine::GameObject::Create("Level");
        level->AddComponent<engine::NavigationStatic>();
        // One metre thick and centred at y = -0.5, so its top is at y = 0; it reaches from -22 to
        // 22 in x and z.
        Box("Floor", {0, -0.5f, 0}, {44, 1, 44})->transform().SetParent(&level->transform());
        player = engine::GameObject::Create("Player");
        player->SetTag("Player");
        player->transform().SetPosition({19, 0, -19});
        auto* capsule = player->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        // Centred at half the height, which puts the feet at the object's origin. Positions given
        // to the player are therefore floor positions.
        capsule->SetCenter({0, 0.9f, 0});
        eyes = engine::GameObject::Create("Eyes");
        eyes->transform().SetParent(&player->transform(), false);
        eyes->transform().SetLocalPosition({0, 1.6f, 0});
        auto* body = player->AddComponent<engine::Rigidbody>();
        // Kinematic, so gravity and contacts leave him where a test puts him.
        body->SetIsKinematic(true);
        posture = player->AddComponent<PlayerController>();
        health = player->AddComponent<HealthManager>();
        // Npc() hands this controller to each animator, so it has to exist before the first
        // antagonist is made.
        MakeController();
    }
    ~NpcWorld() { ResetFlags(); }
    // Covers the boolean flags the antagonist tests depend on. A flag missing from this list would
    // carry its value into the next test of the same process. The ability counts in Constants are
    // not touched.
    static void ResetFlags() {
        Constants::isPlayerInSafeZone = Constants::isStandingInSafeZone = Constants::isPlayerInvisible =
            false;
        Constants::isHagwenSleep = Constants::isSafeFromHagwen = Constants::isSafeFromBrumlok = false;
        Constants::isSafeFromDog = Constants::isAlarmOn = false;
    }
    void MakeController() {
        auto c = std::make_unique<engine::AnimatorController>();
        // Ownership moves to the runtime's assets; `controller` is a plain pointer to the stored
        // asset, and a further Build() replaces it.
        controller =
            static_cast<engine::AnimatorController*>(f.rt->Assets().AddAsset(std::move(c), "anim/npc"));
        engine::Json params = engine::Json::array();
        // Of these only isWalking drives a transition below. The others do not change the state
        // and are there to be set and read back.
        for (const char* b :
             {"Patrol", "isWalking", "isRunning", "isAttacking", "isSitting", "isEating", "isSleeping",
              "isStunned", "isLaughing", "isFrozen", "isShocked", "isFarting", "isCoughing"})
            params.push_back({{"name", b}, {"type", "Bool"}});
        params.push_back({{"name", "Angle"}, {"type", "Float"}});
        params.push_back({{"name", "Turn"}, {"type", "Trigger"}});
        // Blend durations of 0 make each change of state immediate. Turn leaves by exit time: with
        // length 1 and exitTime 1 it plays through once and then returns to Idle without any
        // parameter. No transition here reads Angle.
        engine::Json layers = engine::Json::parse(R"([{"name":"Base","defaultState":"Idle","states":[
            {"name":"Idle","length":1,"loop":true,"transitions":[
               {"destination":"Turn","conditions":[{"mode":"If","parameter":"Turn"}],"duration":0},
               {"destination":"Walk","conditions":[{"mode":"If","parameter":"isWalking"}],"duration":0}]},
            {"name":"Walk","length":1,"loop":true,"rootVelocity":[0,0,1],"transitions":[
               {"destination":"Idle","conditions":[{"mode":"IfNot","parameter":"isWalking"}],"duration":0}]},
            {"name":"Turn","length":1,"transitions":[
               {"destination":"Idle","hasExitTime":true,"exitTime":1,"duration":0}]}]}])");
        // Both fields are written by their reflected names, so renaming one in the controller
        // breaks this without a compile error.
        engine::SetFieldJson(*controller, "parameters", params);
        engine::SetFieldJson(*controller, "layers", layers);
    }
    // Builds the nav mesh from what the level holds so far.
    void BuildNavMesh() { f.rt->GetSystem<engine::NavigationSystem>()->Build(); }
    // `position` is the centre of the box, so something standing on the floor needs y at half its
    // height: y = 1 with a height of 2 spans 0 to 2. A trigger reports overlaps and blocks
    // nothing.
    engine::GameObject* Box(const char* name, const engine::Vector3& position, const engine::Vector3& size,
                            bool trigger = false) {
        auto* go = engine::GameObject::Create(name);
        go->transform().SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        if (trigger) box->SetIsTrigger(true);
        return go;
    }
    // An antagonist standing at `position`, facing `yaw` degrees to the right of +z, that walks
    // on its agent (no root-motion clips here) and chases what it finds.
    ZombieBehaviour* Npc(ZombieBehaviour::NpcType kind, const engine::Vector3& position, float yaw = 0) {
        auto* go = engine::GameObject::Create("Npc");
        // Kept inactive until every component and field is in place, so the brain does not start
        // up half wired; SetActive(true) at the end starts it.
        go->SetActive(false);
        go->SetTag("Flesh");
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles({0, yaw, 0});
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 2;
        capsule->SetCenter({0, 1, 0});
        go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        go->AddComponent<engine::NavMeshAgent>();
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        // The one bone: a small box a metre up with its own kinematic body, which NPCHealth
        // receives as its hips.
        auto* hips = engine::GameObject::Create("Hips");
        hips->transform().SetParent(&go->transform(), false);
        hips->transform().SetLocalPosition({0, 1, 0});
        hips->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        hips->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* body = go->AddComponent<NPCHealth>();
        body->Hips.Reset(&hips->transform());
        body->Health = 100;
        auto* npc = go->AddComponent<ZombieBehaviour>();
        npc->npcTYpe = kind;
        npc->_Animator.Reset(animator);
        npc->findPlayer = true;
        npc->walkInPlace = true;
        npc->NPCHead = {0, 1.6f, 0};
        npc->AttackDamage = {10, 10};
        npc->PlayerCam.Reset(eyes);
        go->SetActive(true);
        return npc;
    }
    // The player `distance` metres from `from`, `degrees` to the right of +z.
    void PlacePlayer(const engine::Vector3& from, float distance, float degrees) {
        // The angle is measured from +z, hence sine for x and cosine for z. From the origin, 19
        // metres at 90 degrees gives (19, 0, 0). The height is taken from `from`.
        float r = glm::radians(degrees);
        player->transform().SetPosition(
            {from.x + distance * std::sin(r), from.y, from.z + distance * std::cos(r)});
    }
    void Frames(int n) { f.Frames(n); }
    void Seconds(float s) { f.Seconds(s); }

    // Its initialiser runs before the constructor's body, so the value that Build() stores is
    // kept.
    engine::GameObject* level = nullptr;
};

// Counts log entries, not occurrences: an entry holding the text twice adds one. An empty text
// matches every entry.
inline int LogCount(const engine::LogCapture& log, std::string_view text) {
    int n = 0;
    for (const auto& e : log.Entries())
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

// Reads the animator's parameter rather than the brain's own fields; the name should be one of the
// Bools declared in MakeController().
inline bool Flag(ZombieBehaviour& npc, const char* name) {
    return npc._Animator->GetBool(name);
}
