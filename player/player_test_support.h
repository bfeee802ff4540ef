/*
 * Builds a playable scene in the constructor and gives tests short verbs to drive it. Construction
 * clears stored settings and the audio log, lays the floor and key bindings, assembles the player
 * and the view chain, and then wakes the controller and runs a few frames. A test presses keys,
 * lets frames pass through the fixture, and reads the result from the player's position or the
 * audio log. The verbs and checks act on the input system and audio log that are current at the
 * time of the call.
 */
#pragma once
// Shared by the player's tests: a real capsule mover with the player's components on a floor,
// bound keys, a view camera under a look holder, and helpers to add boxes, ramps and volumes.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/cursor.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "framework/input_controller.h"
#include "framework/script_manager.h"
#include "player/footsteps.h"
#include "player/health_manager.h"
#include "player/mouse_look.h"
#include "player/player_controller.h"
#include "player/water_trigger.h"

#include <gtest/gtest.h>

namespace player_testing {

using engine::GameObject;
using engine::KeyCode;
using engine::Vector3;

struct PlayerRig {
    // Declared first, so the scene exists before the constructor makes any object and is torn down
    // after the destructor's body has run. The plain pointers below are borrowed from that scene;
    // the rig never deletes them.
    engine::testing::SceneFixture f;
    GameObject* player = nullptr;
    PlayerController* pc = nullptr;
    engine::CharacterController* cc = nullptr;
    Footsteps* steps = nullptr;
    HealthManager* hm = nullptr;
    GameObject* holder = nullptr;
    MouseLook* look = nullptr;
    GameObject* fallEffect = nullptr;
    engine::Camera* cam = nullptr;
    engine::AudioSource* sounds = nullptr;
    InputController* input = nullptr;
    GameObject* foamTemplate = nullptr;

    // The floor's top is at height 0; the player stands at `start` (its feet at start.y - 1).
    explicit PlayerRig(Vector3 start = {0, 1.1f, 0}, bool withFloor = true) {
        engine::Log::SetConsoleEnabled(false);
        // Settings stored by an earlier test would otherwise reach the components made below.
        engine::StoredSettings::DeleteAll();
        // Played and Sounds count from this point, so clips started while the player settles are
        // included.
        engine::AudioLog::Current().Clear();
        // The "Wood" tag matches the first footstep surface below. Without the floor there is
        // nothing to land on during the closing frames, so a test that wants that starts with the
        // player already in the air.
        if (withFloor) Box("Floor", {0, -0.5f, 0}, {60, 1, 60}, "Wood");
        auto* gm = GameObject::Create("Bindings");
        input = gm->AddComponent<InputController>();
        // The bindings are given here; its start step (config file, rows) is not wanted.
        input->SetEnabled(false);
        // Each action gets its key and an empty handle, since no menu row stands behind it. Code
        // finds a binding by this name, as WeaponController does with "Zoom".
        for (auto [name, key] :
             std::initializer_list<std::pair<const char*, KeyCode>>{{"Forward", KeyCode::W},
                                                                    {"Backward", KeyCode::S},
                                                                    {"Left", KeyCode::A},
                                                                    {"Right", KeyCode::D},
                                                                    {"Jump", KeyCode::Space},
                                                                    {"Run", KeyCode::LeftShift},
                                                                    {"Crouch", KeyCode::C},
                                                                    {"Prone", KeyCode::Z},
                                                                    {"Zoom", KeyCode::Mouse1},
                                                                    {"LeanLeft", KeyCode::Q},
                                                                    {"LeanRight", KeyCode::X}})
            input->InputsList.emplace_back(name, key, engine::Handle<GameObject>());

        foamTemplate = GameObject::Create("WaterFoam");
        foamTemplate->AddComponent<engine::ParticleSystem>();
        // Only copies are meant to show foam, so the template itself stays inactive.
        foamTemplate->SetActive(false);

        player = GameObject::Create("Player");
        // WaterTrigger::OnTriggerStay ignores colliders without this tag.
        player->SetTag("Player");
        // Layer 8 is bit 256, while checkDistanceMask below is 1 and holds bit 0 alone, so the
        // distance check leaves out the player's own body.
        player->SetLayer(8);
        player->transform().SetPosition(start);
        cc = player->AddComponent<engine::CharacterController>();
        // Thin enough for the prone capsule (0.6) to stay a capsule.
        cc->radius = 0.3f;
        hm = player->AddComponent<HealthManager>();
        sounds = player->AddComponent<engine::AudioSource>();
        sounds->playOnAwake = false;
        steps = player->AddComponent<Footsteps>();
        steps->soundsGO.Reset(sounds);
        // Every surface has clip names of its own, so a test can tell from a logged clip which
        // surface was chosen.
        steps->m_Footsteps = {Surface("Wood", {"wood1", "wood2", "wood3"}),
                              Surface("Ladder", {"ladder1", "ladder2"}),
                              Surface("Water", {"water1", "water2"}), Surface("Tile", {"tile1", "tile2"})};

        // The view chain is player, holder, fall effect, camera. The player must stay at its root:
        // WaterTrigger reaches Footsteps through the root of the main camera.
        holder = GameObject::Create("Registry");
        holder->transform().SetParent(&player->transform(), false);
        // With the default start height of 1.1 this puts the view at height 2.0.
        holder->transform().SetLocalPosition({0, 0.9f, 0});
        auto* registry = holder->AddComponent<ScriptManager>();
        registry->m_InputController.Reset(input);
        look = holder->AddComponent<MouseLook>();
        look->player.Reset(player);
        look->minimumX = -360;
        look->maximumX = 360;
        fallEffect = GameObject::Create("FallEffect");
        fallEffect->transform().SetParent(&holder->transform(), false);
        auto* camObject = GameObject::Create("MainCamera");
        camObject->SetTag("MainCamera");
        camObject->transform().SetParent(&fallEffect->transform(), false);
        cam = camObject->AddComponent<engine::Camera>();
        registry->MainCamera.Reset(cam);

        // The controller comes last so that the components it finds at creation exist.
        pc = player->AddComponent<PlayerController>();
        pc->controller.Reset(cc);
        pc->scriptManager.Reset(registry);
        pc->cameraGO.Reset(holder);
        pc->fallEffect.Reset(&fallEffect->transform());
        pc->aSource.Reset(sounds);
        pc->waterFoam.Reset(foamTemplate);
        pc->checkDistanceMask = 1; // the Default layer
        // Called by hand because the handles above were filled after AddComponent; this run sees
        // them all.
        pc->Awake();
        // Footsteps was added before the controller, so it is woken again now that the controller
        // is on the player.
        steps->Awake();
        // Play runs with a locked cursor; WeaponController::Update, for one, takes no shots
        // without it.
        engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
        f.Frames(10); // settle on the floor
    }
    // Wipes what the test stored and turns console logging back on, undoing the constructor's
    // switch for the tests that follow.
    ~PlayerRig() {
        engine::StoredSettings::DeleteAll();
        engine::Log::SetConsoleEnabled(true);
    }

    // Returns the plain footsteps entry, not the Footsteps component. The clips are made on the
    // spot, 0.3 long, and keep the order given.
    static footsteps Surface(const char* tag, std::initializer_list<const char*> clips) {
        footsteps entry;
        entry.groundTag = tag;
        for (const char* c : clips)
            entry.footstep.emplace_back(engine::AudioClip::Create(c, 0.3f));
        return entry;
    }

    // The size goes to the collider and the transform keeps its scale. Half the height lies on
    // either side of the centre: centre -0.5 with height 1 puts the top at 0. A tilt in euler
    // turns the box into a ramp.
    GameObject* Box(const char* name, Vector3 centre, Vector3 size, const char* tag = "Untagged",
                    Vector3 euler = {0, 0, 0}) {
        auto* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform().SetPosition(centre);
        go->transform().SetEulerAngles(euler);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // A trigger volume on the layer the casts leave out.
    GameObject* Volume(const char* name, Vector3 centre, Vector3 size, const char* tag) {
        GameObject* go = Box(name, centre, size, tag);
        go->SetLayer(2);
        go->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        return go;
    }

    // Runs no frame, so the game sees the key at the next one; it stays down until Release.
    void Press(KeyCode key) { engine::InputSystem::Current()->PressKey(key); }
    void Release(KeyCode key) { engine::InputSystem::Current()->ReleaseKey(key); }
    // A key down for one frame, then up.
    void Tap(KeyCode key) {
        Press(key);
        f.Frames(1);
        // The second frame lets the game see the key go up, so two taps in a row count as two
        // presses.
        Release(key);
        f.Frames(1);
    }
    // Keys go down together and up together. No frame follows the release, so the game notices it
    // when the test next advances time.
    void Hold(std::initializer_list<KeyCode> keys, float seconds) {
        for (KeyCode k : keys)
            Press(k);
        f.Seconds(seconds);
        for (KeyCode k : keys)
            Release(k);
    }
    void Axis(const char* name, float value) { engine::InputSystem::Current()->SetVirtualAxis(name, value); }

    Vector3 Pos() const { return player->transform().Position(); }
    // Uses the capsule's present height and centre, so it stays right while crouched or prone.
    // With height 2 and centre 0, a position of 1.1 gives feet at 0.1.
    float Feet() const { return Pos().y + cc->center.y - cc->height / 2; }
    // Counts starts from any source, while Sounds keeps to the player's own.
    int Played(const std::string& clip) const {
        return engine::AudioLog::Current().Count(engine::AudioEvent::Start, clip);
    }
    // Every clip started by the footsteps' source, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (auto& e : engine::AudioLog::Current().Entries())
            if (e.event == engine::AudioEvent::Start && e.source == "Player") out.push_back(e.clip);
        return out;
    }
};

} // namespace player_testing
