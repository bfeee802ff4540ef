// The lab's relay, sockets and plant, the outer-world gates and act-4 scripts, the tile floor,
// the shadow detectors and the sight lines, each in a small scene of its own.
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/hud_navigation_element.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_support.h"
#include "flow/act_manager.h"
#include "flow/load_scene.h"
#include "framework/vrex_game_manager.h"
#include "player/mouse_look.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/qv_puzzle_light_jx.h"
#include "world/activate_tobbo_ai.h"
#include "world/driver.h"
#include "world/ground.h"
#include "world/jumbled_pic_piece.h"
#include "world/jumbled_pic_slot.h"
#include "world/outworld_puzzle.h"
#include "world/outworld_puzzle_4.h"
#include "world/place_object.h"
#include "world/plank_stairs_trigger.h"
#include "world/plant_puzzle.h"
#include "world/puzzle_complete_manager.h"
#include "world/ray_manager.h"
#include "world/search_puzzle.h"
#include "world/shadow_detector.h"
#include "world/shadow_detector_bottom.h"
#include "world/tile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Handle;
using engine::StoredSettings;
using engine::Vector3;
using engine::testing::SceneFixture;

namespace {

// Emission is compared with these by exact equality, so each channel must be the very float the
// components write. The odd fractions are byte steps: 235/255 = 0.92156863 and 4/255 =
// 0.015686275.
const engine::Color kGlow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
const engine::Color kDark(0, 0, 0, 1);

// Ownership goes into the fixture's asset store with the unique_ptr, so the pointer that comes
// back is a borrowed one and must not be deleted. The downcast holds because the asset added one
// line below is a Material.
engine::Material* NewMaterial(SceneFixture& f, const std::string& name) {
    return static_cast<engine::Material*>(
        f.rt->Assets().AddAsset(std::make_unique<engine::Material>(), name));
}

// Each call makes a fresh material named after the object, so lighting one lamp cannot change the
// emission read from another. Objects that a test expects to differ in glow must therefore not
// share a material.
GameObject* Glowing(SceneFixture& f, const std::string& name) {
    GameObject* o = GameObject::Create(name);
    o->AddComponent<engine::MeshRenderer>()->materials.emplace_back(NewMaterial(f, "materials/" + name));
    return o;
}

// The renderer is dereferenced unchecked, so the object must have come from Glowing or carry a
// MeshRenderer with a material of its own.
engine::Color Emission(GameObject* o) {
    return o->GetComponent<engine::MeshRenderer>()->GetMaterial()->GetColor("_EmissionColor");
}

// A body that reports to triggers when it is moved into them.
GameObject* Mover(const std::string& name, Vector3 at, const std::string& tag = "Untagged") {
    GameObject* o = GameObject::Create(name);
    o->SetTag(tag);
    o->transform().SetPosition(at);
    // A 0.4 cube centred in a one-unit volume spans -0.2 to 0.2. It lies wholly inside that volume
    // and clear of the neighbours, which are placed two or three units away.
    o->AddComponent<engine::BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    // Kinematic, so gravity and contacts do not move it; the tests place it with SetPosition and
    // it stays there until the next call.
    o->AddComponent<engine::Rigidbody>()->isKinematic = true;
    return o;
}

// Marked as a trigger so that a Mover can stand inside it and be reported instead of being treated
// as a solid contact.
engine::BoxCollider* Volume(GameObject* o, Vector3 size) {
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return box;
}

// Counts the invocations of a list.
struct Counter {
    // The count lives on the heap because the listener outlasts this scope. The lambda holds its
    // own shared_ptr and not the Counter, so the event list can still fire after the Counter is
    // gone, and other listeners can add to the same number.
    std::shared_ptr<int> n = std::make_shared<int>(0);
    explicit Counter(engine::EventList& list) {
        auto c = n;
        list.AddListener([c] { ++*c; });
    }
    int operator()() const { return *n; }
};

// A kit puzzle as the relay sees it: its access conditions at the root, its light below.
struct KitPuzzle {
    conditionsToAccessThePuzzle_Jx* access = nullptr;
    Qv_PuzzleLight_Jx* light = nullptr;
    PuzzleCompleteManager* relay = nullptr;
    GameObject* lamp = nullptr;
    // Held by pointer because a Counter needs its event list when it is constructed, and that list
    // exists only once the relay has been added in the constructor body.
    std::unique_ptr<Counter> completed;

    // Builds the hierarchy but steps no frame: the caller's first Frames call comes after the
    // fields are set and the counter is listening. The feedback object is put under the root
    // before its components are added, so the access conditions are already above them.
    KitPuzzle(SceneFixture& f, bool lightStartsOn) {
        GameObject* root = GameObject::Create("RingsPuzzle");
        access = root->AddComponent<conditionsToAccessThePuzzle_Jx>();
        lamp = Glowing(f, "Lamp");
        GameObject* feedback = Glowing(f, "Lever_Light_Feedback");
        feedback->transform().SetParent(&root->transform());
        light = feedback->AddComponent<Qv_PuzzleLight_Jx>();
        // True plays a light that comes back already on after an earlier solve; false plays a
        // puzzle that is still open.
        light->b_On = lightStartsOn;
        relay = feedback->AddComponent<PuzzleCompleteManager>();
        // The index forms the stored key: 7 is saved as "Puzzle7", which the tests below read
        // back.
        relay->puzzleIndex = 7;
        relay->emmissionObj.emplace_back(lamp);
        completed = std::make_unique<Counter>(relay->OnComplete);
    }
};

} // namespace

// Two scenes share one set of stored settings. The first solves the puzzle and leaves Puzzle7 = 1;
// the second finds that flag with the light already on, so the relay must light the lamp without
// raising OnComplete. Counting it again would repeat whatever hangs on the completion each time
// the scene loads.
TEST(PuzzleCompleteManager, ASolveReportsOnceAndARestoredSolveOnlyRelights) {
    SceneFixture f;
    {
        KitPuzzle kit(f, false);
        f.Frames(1);
        EXPECT_EQ(Emission(kit.lamp), kDark) << "dark until solved";
        // Marks the puzzle as being in play before the light goes on, the order of a normal solve.
        // The next test leaves this flag at its default to cover the other route.
        kit.access->b_PuzzleIsActivated = true;
        kit.light->Qv_Btn_On();
        EXPECT_EQ((*kit.completed)(), 1);
        EXPECT_EQ(Emission(kit.lamp), kGlow);
        EXPECT_EQ(StoredSettings::GetInt("Puzzle7"), 1);
    }
    // The inner block has closed by now, so the first kit's pointers are out of scope and cannot
    // be used on the restarted runtime. Stored settings outlive the restart, which the final check
    // of Puzzle7 relies on.
    f.Restart();
    KitPuzzle again(f, true);
    f.Frames(2);
    EXPECT_EQ((*again.completed)(), 0) << "the restored solve is not counted again";
    EXPECT_EQ(Emission(again.lamp), kGlow);
    EXPECT_EQ(StoredSettings::GetInt("Puzzle7"), 1);
}

// Here the access flag is never set and nothing is stored for Puzzle7. The completion must still
// count, so being out of play is not enough to treat a light as restored; the missing stored flag
// makes the difference.
TEST(PuzzleCompleteManager, ALightTurnedOnOutOfPlayForAnUnsolvedPuzzleStillCompletes) {
    SceneFixture f;
    KitPuzzle kit(f, false);
    f.Frames(1);
    kit.light->Qv_Btn_On();
    EXPECT_EQ((*kit.completed)(), 1);
    EXPECT_EQ(StoredSettings::GetInt("Puzzle7"), 1);
}

TEST(PuzzleCompleteManager, TheOperationTableNamesWhatIsMissing) {
    struct Case {
        std::vector<int> cells;
        bool tobbo;
        // Doubles as the expected outcome: null means that the operation goes through, and a text
        // means that it is refused and the lever returns. The text also labels the row in failure
        // output.
        const char* message;
    };
    // The rows walk through the conditions in order. Cells {1, 3, 4, 5} lack one of the first
    // four, {1, 2, 3, 4} lack just the fifth, which has a text of its own, and the fourth row has
    // the five cells but no body on the bed.
    const std::vector<Case> cases = {
        {{}, true, "Find missing cell and place in correct order"},
        {{1, 3, 4, 5}, true, "Find missing cell and place in correct order"},
        {{1, 2, 3, 4}, true, "Fix pin hole connection to activate cell"},
        {{1, 2, 3, 4, 5}, false, "place tobbo body on operation bed"},
        {{1, 2, 3, 4, 5}, true, nullptr},
    };
    for (const Case& c : cases) {
        // A new fixture for each row keeps stored cells from leaking. With shared settings, cell 5
        // from the second row would still be there in the third, which would then have the full
        // set and complete.
        SceneFixture f;
        for (int cell : c.cells)
            StoredSettings::SetInt("PuzzleCell" + std::to_string(cell), 1);
        // Written in both cases, so the row without a body has an explicit 0 rather than an absent
        // key.
        StoredSettings::SetInt("TobboPlacedOnBed", c.tobbo ? 1 : 0);
        GameObject* table = GameObject::Create("OperationTable");
        auto* relay = table->AddComponent<PuzzleCompleteManager>();
        GameObject* lamp = Glowing(f, "TableLamp");
        relay->emmissionObj.emplace_back(lamp);
        Counter done(relay->OnComplete);
        f.Frames(1);
        relay->StartOperation();
        SCOPED_TRACE(c.message ? c.message : "all set");
        if (c.message) {
            EXPECT_EQ(done(), 0);
            EXPECT_TRUE(relay->IsInvoking("LeverMoveUp")) << "the lever goes back up";
            // Longer than the delay of the pending LeverMoveUp, so the call has run by the next
            // check. This table has no lever to move, and the call must then log the lack and
            // carry on.
            f.Seconds(1.2f);
            EXPECT_FALSE(relay->IsInvoking("LeverMoveUp"));
            EXPECT_TRUE(f.log.Contains("no DynamicObject")) << "a table without a lever says so";
        } else {
            EXPECT_EQ(done(), 1);
            EXPECT_EQ(Emission(lamp), kGlow);
            EXPECT_FALSE(relay->IsInvoking("LeverMoveUp")) << "the lever stays down";
        }
    }
}

TEST(PlantPuzzle, TheFirstTryPlaysTheCutSceneAndTheSecondShowsTheDeadPlantAtOnce) {
    SceneFixture f;
    // Called twice to stand for two visits. Both plants share the key "small red cell 1", so what
    // the first one stores decides how the second behaves. The first plant stays in the scene; no
    // restart is needed because the link between them is the stored flag.
    auto build = [&] {
        // Woken with its fields set, as a loaded scene wakes it.
        GameObject* o = GameObject::Create("Plant");
        o->SetActive(false);
        auto* p = o->AddComponent<PlantPuzzle>();
        p->key = "small red cell 1";
        GameObject* cut = GameObject::Create("CutScene");
        cut->SetActive(false);
        p->CutScene = cut;
        GameObject* cell = GameObject::Create("RedCell");
        p->redCell = cell->AddComponent<engine::Animator>();
        // Starts disabled so that the later check shows that Try switched it on.
        p->redCell->SetEnabled(false);
        GameObject* next = GameObject::Create("NextPuzzle");
        p->puzzleToEnable.emplace_back(next->AddComponent<engine::BoxCollider>());
        o->SetActive(true);
        return p;
    };
    PlantPuzzle* plant = build();
    f.Frames(1);
    EXPECT_FALSE(plant->puzzleToEnable[0]->Enabled()) << "closed until the cells are done";
    plant->Try();
    EXPECT_TRUE(plant->CutScene->ActiveSelf());
    EXPECT_TRUE(plant->redCell->Enabled());
    // This wait and the next one bracket the ten seconds: 9.9 is just before the cell goes away
    // and 10.1 just after. Keep both sides when changing the delay, or a cell that vanishes far
    // too early or late would pass.
    f.Seconds(9.9f);
    EXPECT_TRUE(plant->redCell->gameObject().ActiveSelf()) << "the cell works for ten seconds";
    f.Seconds(0.2f);
    EXPECT_FALSE(plant->redCell->gameObject().ActiveSelf());
    EXPECT_EQ(StoredSettings::GetInt("small red cell 1"), 1);
    EXPECT_FALSE(plant->puzzleToEnable[0]->Enabled()) << "two cells are still missing";

    // Stores the other two cells by hand, which with the first visit's flag makes three. The
    // second plant thus meets two conditions at once: its own key is already 1, so the cut-scene
    // is skipped, and the set is full, so the collider behind it opens.
    StoredSettings::SetInt("small Green cell 1", 1);
    StoredSettings::SetInt("small red cell 2", 1);
    PlantPuzzle* second = build();
    f.Frames(1);
    second->Try();
    EXPECT_FALSE(second->CutScene->ActiveSelf()) << "no cut-scene the second time";
    EXPECT_FALSE(second->redCell->gameObject().ActiveSelf());
    EXPECT_TRUE(second->puzzleToEnable[0]->Enabled()) << "all three cells done: the puzzles behind open";
}

TEST(SearchPuzzle, ASolvedPuzzlesButtonHidesItsImageAndAnOpenOneShowsTheSearchIcon) {
    SceneFixture f;
    auto* search = static_cast<engine::Sprite*>(
        f.rt->Assets().AddAsset(std::make_unique<engine::Sprite>(), "sprites/search"));
    auto* solve = static_cast<engine::Sprite*>(
        f.rt->Assets().AddAsset(std::make_unique<engine::Sprite>(), "sprites/solve"));
    // Returns the image because both results, sprite and visibility, are read from it; the button
    // is reached from the same object when a click is needed.
    auto button = [&](int index) {
        GameObject* o = GameObject::Create("Help" + std::to_string(index));
        auto* image = o->AddComponent<engine::Image>();
        o->AddComponent<engine::Button>();
        auto* s = o->AddComponent<SearchPuzzle>();
        s->PuzzleIndex = index;
        s->_searchIcon = search;
        s->_solveIcon = solve;
        return image;
    };
    // Stored before the button is built, so the first frame already finds this puzzle solved and
    // hides the image without a click.
    StoredSettings::SetInt("Puzzle11111", 1);
    engine::Image* solved = button(11111);
    engine::Image* open = button(4);
    f.Frames(1);
    EXPECT_FALSE(solved->Enabled());
    EXPECT_EQ(solved->Sprite(), solve);
    EXPECT_EQ(open->Sprite(), search);
    EXPECT_TRUE(f.log.Contains("In here for window break help, text changed"));
    open->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(open->Enabled());
    // The flag changes while the button is alive. After one frame the sprite is expected to have
    // followed it, and the click after that must hide the image, whereas the earlier click on the
    // open puzzle left it visible.
    StoredSettings::SetInt("Puzzle4", 1);
    f.Frames(1);
    EXPECT_EQ(open->Sprite(), solve) << "the icon follows the stored flag";
    open->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(open->Enabled());
}

// Everything the gate must change starts in the opposite state: collider off, main object off,
// first hint on, second hint off. The checks follow Init directly with no frame between them, so
// the whole solved look has to be applied within that call.
TEST(OutworldPuzzle, ASolvedGateShowsItsWiringAndTheNextPuzzle) {
    SceneFixture f;
    StoredSettings::SetInt("outworld_1", 1);
    GameObject* wire = Glowing(f, "Wire");
    GameObject* next = GameObject::Create("NextPuzzle");
    auto* nextCollider = next->AddComponent<engine::BoxCollider>();
    nextCollider->SetEnabled(false);
    GameObject* main = GameObject::Create("Main");
    main->SetActive(false);
    GameObject* hint1 = GameObject::Create("Hint1");
    GameObject* hint2 = GameObject::Create("Hint2");
    hint2->SetActive(false);
    GameObject* gate = Glowing(f, "Gate");
    auto* box = gate->AddComponent<engine::BoxCollider>();
    // The marker is a child that carries the navigation element. It is found through the gate's
    // hierarchy and not through a field, and its object is switched off, while the gate itself is
    // hidden through its renderer and collider.
    GameObject* marker = GameObject::Create("Marker");
    marker->transform().SetParent(&gate->transform());
    marker->AddComponent<engine::HUDNavigationElement>();
    auto* g = gate->AddComponent<OutworldPuzzle>();
    g->puzzleIndex = 21;
    g->Key = "outworld_1";
    g->connectedPuzzle = nextCollider;
    g->mainObj = main;
    g->hintObj1 = hint1;
    g->hintObj2 = hint2;
    g->connectedWire.emplace_back(wire);
    g->Init();
    EXPECT_EQ(Emission(wire), kGlow);
    EXPECT_TRUE(nextCollider->Enabled());
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_FALSE(hint1->ActiveSelf());
    EXPECT_TRUE(hint2->ActiveSelf());
    EXPECT_FALSE(gate->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(box->Enabled());
    EXPECT_FALSE(marker->ActiveSelf());
    // The gate has its own key, "outworld_1", and also an index. Init copies the solved state to
    // the indexed flag, so readers of "Puzzle21" see the gate as solved too.
    EXPECT_EQ(StoredSettings::GetInt("Puzzle21"), 1);
}

TEST(OutworldPuzzle, TryWithoutAnAdManagerStillLeavesForTheGatesScene) {
    SceneFixture f;
    // A static flag outlives the fixture, so it is cleared here in case an earlier test left it
    // set, and again after the check so that later tests do not inherit true. EXPECT does not stop
    // the test on failure, so the second clear is reached either way.
    ActManager::isOuterPuzzle = false;
    GameObject* manager = GameObject::Create("GameManager");
    auto* gm = manager->AddComponent<Vrex_GameManager>();
    GameObject* buttons = GameObject::Create("Buttons");
    GameObject* controls = GameObject::Create("Controls");
    gm->GameplayButtonsPanel = buttons;
    gm->ElementController = controls;
    GameObject* panel = GameObject::Create("Loading");
    panel->SetActive(false);
    GameObject* gate = GameObject::Create("Gate");
    auto* load = gate->AddComponent<LoadScene>();
    // A name with no scene behind it lets the test look at the state on the way out, with the
    // panels and the loading screen still there to be read.
    load->SceneName = "NoSuchScene";
    load->LoadingPanel = panel;
    auto* g = gate->AddComponent<OutworldPuzzle>();
    g->Key = "outworld_1";
    f.Frames(1);
    g->Try();
    EXPECT_EQ(StoredSettings::GetInt("IsPlayerEnterLab"), 1);
    EXPECT_TRUE(ActManager::isOuterPuzzle);
    ActManager::isOuterPuzzle = false;
    EXPECT_FALSE(buttons->ActiveSelf());
    EXPECT_FALSE(controls->ActiveSelf());
    EXPECT_TRUE(panel->ActiveSelf()) << "the loading panel is up while the scene loads";
    EXPECT_FALSE(f.log.Contains("out_world_start_")) << "no analytics without the ad manager";
}

// Init is run twice on purpose: the solve event must come each time, giving 2, since it sets up
// the solved look and is not a one-off reward. The gate is listed as its own emissive object, so
// its renderer is the one that glows.
TEST(OutworldPuzzle4, TheLastGateOnceSolvedOnlyLightsEveryTime) {
    SceneFixture f;
    StoredSettings::SetInt("outworldpuzzleSolved_4", 1);
    GameObject* gate = Glowing(f, "LastGate");
    auto* load = gate->AddComponent<LoadScene>();
    load->SceneName = "NoSuchScene";
    auto* g = gate->AddComponent<OutworldPuzzle_4>();
    g->emmissionObj.emplace_back(gate);
    Counter solved(g->OnPuzzleSolve);
    g->InIt();
    g->InIt();
    EXPECT_EQ(solved(), 2);
    EXPECT_EQ(Emission(gate), kGlow);
    // Gives a delayed scene load time to show up in the log before the test claims that there is
    // none.
    f.Seconds(3);
    EXPECT_FALSE(f.log.Contains("NoSuchScene")) << "no scene load for a solved last gate";
}

TEST(ActivateTobboAI, TheSecondPuzzleWakesTheCharacterASecondLater) {
    SceneFixture f;
    // The key also names the object. Two separate components are needed because each stores just
    // its own flag, and the character wakes when both flags are present.
    auto make = [&](const char* key) {
        auto* a = GameObject::Create(key)->AddComponent<ActivateTobboAI>();
        a->key = key;
        return a;
    };
    ActivateTobboAI* first = make("Act-4-tobbo-puzzle-1");
    ActivateTobboAI* second = make("Act-4-tobbo-puzzle-2");
    Counter firstDone(first->OnComplete);
    Counter secondDone(second->OnComplete);
    f.Frames(1);
    first->Try();
    EXPECT_EQ(StoredSettings::GetInt("Act-4-tobbo-puzzle-1"), 1);
    // Longer than the one-second delay, so a zero here means that nothing was scheduled, not that
    // the call is still on its way.
    f.Seconds(1.5f);
    EXPECT_EQ(firstDone(), 0) << "one puzzle of two";
    second->Try();
    // After the second Try both flags are stored. At 0.9 seconds the event is still pending and at
    // 1.1 it has fired, which pins the delay to about one second.
    f.Seconds(0.9f);
    EXPECT_EQ(secondDone(), 0);
    f.Seconds(0.2f);
    EXPECT_EQ(secondDone(), 1);
}

TEST(Driver, TheChairGoesWithThePlayerAndStaysWhereItIsLeft) {
    SceneFixture f;
    GameObject* player = GameObject::Create("Player");
    auto* look = player->AddComponent<MouseLook>();
    GameObject* seat = GameObject::Create("ChairPosition");
    seat->transform().SetParent(&player->transform());
    // One unit ahead of the player and half a unit down. With the player at the origin the local
    // and world positions are equal, so the chair is expected at (0, -0.5, 1), well away from its
    // start at (5, 0, 5).
    seat->transform().SetLocalPosition({0, -0.5f, 1});
    GameObject* chair = GameObject::Create("Chair");
    chair->transform().SetPosition({5, 0, 5});
    auto* d = GameObject::Create("Driver")->AddComponent<Driver>();
    d->ChairParent = &chair->transform();
    d->cPosition = &seat->transform();
    d->player = &player->transform();
    d->mouseLook = look;
    Counter drive(d->onDrive), stop(d->stopDrive), picked(d->PickTobbo);
    f.Frames(1);
    d->DriveChair();
    EXPECT_EQ(chair->transform().Parent(), &player->transform());
    EXPECT_NEAR(glm::distance(chair->transform().Position(), Vector3(0, -0.5f, 1)), 0, 1e-4f);
    EXPECT_TRUE(look->lockRotationY);
    // The seat's world position moves to (2, -0.5, 1) with the player. The chair must keep that
    // world position when it is detached; keeping its local offset instead would throw it back to
    // (0, -0.5, 1).
    player->transform().SetPosition({2, 0, 0});
    d->StopDrive();
    EXPECT_EQ(chair->transform().Parent(), nullptr);
    EXPECT_NEAR(glm::distance(chair->transform().Position(), Vector3(2, -0.5f, 1)), 0, 1e-4f);
    EXPECT_FALSE(look->lockRotationY);
    // A second stop with nothing attached. The stop event is still raised, hence the count of 2,
    // while the drive event stays at 1.
    d->StopDrive();
    EXPECT_EQ(drive(), 1);
    EXPECT_EQ(stop(), 2) << "stopping while not driving only clears the lock";
    // With no fade to wait for, the pick-up is not dropped: a log line tells of the unset panel
    // and the event has fired by the next frame.
    d->pickTobbo();
    EXPECT_TRUE(f.log.Contains("FadePanal is not set"));
    f.Frames(1);
    EXPECT_EQ(picked(), 1);
}

TEST(Driver, EachCarryHappensHalfWayThroughAFadeThatStartsOver) {
    SceneFixture f;
    // Built in memory with a single state, as the fade's length is all that matters here. The
    // unique_ptr keeps ownership and the animator gets a handle to it, so the controller has to
    // stay alive while the fade plays.
    auto fadeClips = std::make_unique<engine::AnimatorController>();
    engine::AnimatorControllerLayer base;
    base.name = "Base";
    engine::AnimatorState state;
    state.name = "Fade";
    // Two seconds put the half-way point at one second. The checks below stand on both sides of
    // it, at 0.95 and 1.05 seconds.
    state.length = 2;
    base.states.push_back(state);
    fadeClips->layers.push_back(base);
    GameObject* panel = GameObject::Create("FadePanel");
    panel->SetActive(false);
    auto* fade = panel->AddComponent<engine::Animator>();
    fade->controller = Handle<engine::AnimatorController>(fadeClips.get());
    auto* d = GameObject::Create("Driver")->AddComponent<Driver>();
    d->FadePanal = fade;
    Counter picked(d->PickTobbo), dropped(d->DropTobbo);
    f.Frames(1);

    d->pickTobbo();
    EXPECT_TRUE(panel->ActiveSelf()) << "the fade starts";
    f.Seconds(0.95f);
    EXPECT_EQ(picked(), 0);
    f.Seconds(0.1f);
    EXPECT_EQ(picked(), 1) << "at half the fade's two seconds";
    EXPECT_EQ(dropped(), 0);

    // Well into a fade, the drop starts it over from its beginning.
    f.Seconds(0.5f);
    // About 1.55 seconds into the first fade, or 0.78 of its length. If the fade merely went on,
    // the normalized time below would be far above 0.1 and the drop would have no half-way point
    // left to wait for. A restart puts it near 0, and the drop then comes a full second later.
    d->dropTobbo();
    f.Frames(1);
    EXPECT_LT(fade->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
    f.Seconds(0.9f);
    EXPECT_EQ(dropped(), 0);
    f.Seconds(0.15f);
    EXPECT_EQ(dropped(), 1);
    // Starting the fade over must not bring the earlier carry back with it.
    EXPECT_EQ(picked(), 1);
}

// The flag is stored before the driver exists, and the counter is attached after AddComponent but
// before the first frame. The event must therefore be raised when the driver starts, not while it
// is being added, or no listener could hear it.
TEST(Driver, TheFinishedStateIsRestoredAtStart) {
    SceneFixture f;
    StoredSettings::SetInt("TobboPlacedOnBed", 1);
    auto* d = GameObject::Create("Driver")->AddComponent<Driver>();
    Counter onBed(d->TobboOnBed);
    f.Frames(1);
    EXPECT_EQ(onBed(), 1);
}

namespace {

// A tile floor of named tiles in a row along x, with the floor's own volume beyond them.
struct TileFloor {
    // Declared first so that it is constructed before the scene objects and destroyed after the
    // other members. The raw pointers below are borrowed from this fixture's scene.
    SceneFixture f;
    Ground* ground = nullptr;
    GameObject* player = nullptr;
    std::vector<Tile*> tiles;
    std::unique_ptr<Counter> complete;

    explicit TileFloor(const std::vector<std::string>& names) {
        GameObject* floor = GameObject::Create("Floor");
        // The floor volume covers z from 4.5 to 5.5 and the tiles cover -0.5 to 0.5, so the player
        // is never on a tile and on the floor at the same time.
        floor->transform().SetPosition({0, 0, 5});
        Volume(floor, {20, 1, 1});
        ground = floor->AddComponent<Ground>();
        ground->Glow = NewMaterial(f, "tiles/glow");
        ground->Red = NewMaterial(f, "tiles/red");
        ground->Normal = NewMaterial(f, "tiles/normal");
        complete = std::make_unique<Counter>(ground->PuzzleComplete);
        for (std::size_t i = 0; i < names.size(); ++i) {
            GameObject* t = GameObject::Create(names[i]);
            // Tile i sits at x = 2i and is one unit wide, which leaves a one-unit gap: tile 3
            // spans 5.5 to 6.5. The 0.4-wide player can touch one tile at a time.
            t->transform().SetPosition({static_cast<float>(i) * 2, 0, 0});
            Volume(t, {1, 1, 1});
            t->AddComponent<engine::MeshRenderer>();
            tiles.push_back(t->AddComponent<Tile>());
        }
        player = Mover("Player", {0, 0, -5}, "Player");
        f.Frames(2);
    }
    // The player is teleported, not walked, so going from tile 0 to tile 2 does not enter tile 1
    // on the way. The path the floor sees is exactly the sequence of calls.
    void StepOn(int tile) { To({static_cast<float>(tile) * 2, 0, 0}); }
    void StepOff() { To({0, 0, -5}); }
    void StepOntoFloor() { To({0, 0, 5}); }
    void To(Vector3 p) {
        player->transform().SetPosition(p);
        // Gives the physics some steps to report leaving the old volume and entering the new one
        // before the caller moves on or checks anything.
        f.Frames(3);
    }
    // Returns the shared material because the tests compare pointers with the ground's Glow, Red
    // and Normal. A per-renderer copy would not be the same object.
    engine::Material* Look(int tile) {
        return tiles[static_cast<std::size_t>(tile)]
            ->GetComponent<engine::MeshRenderer>()
            ->GetSharedMaterial();
    }
};

} // namespace

TEST(TileFloor, OnlyTheRightPathEndingOnTheLastTileSolvesTheFloor) {
    // Paths below are indexes into this list, so {0, 2, 3} is On_1, On_2, On_End. Index 1 is the
    // tile outside the right path.
    const std::vector<std::string> names = {"Tile On_1", "Tile Off", "Tile On_2", "Tile On_End"};
    struct Case {
        const char* what;
        std::vector<int> path;
        bool solved;
    };
    // The rows show what counts: the detour adds an extra tile and still solves, while {0, 3, 2}
    // has the right tiles in the wrong order, {0, 2, 2, 3} repeats one, and {2, 3} lacks the
    // start.
    const std::vector<Case> cases = {
        {"the right path", {0, 2, 3}, true},
        {"a detour through another tile still ends right", {0, 1, 2, 3}, true},
        {"ending elsewhere", {0, 3, 2}, false},
        {"a tile stepped on twice", {0, 2, 2, 3}, false},
        {"a path without the first tile", {2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TileFloor floor(names);
        for (int t : c.path) {
            floor.StepOn(t);
            // Leaving between steps is what makes the repeated tile count. For {0, 2, 2, 3} a
            // second StepOn(2) straight after the first would set the same position again and
            // cause no new entry.
            floor.StepOff();
        }
        // The path is judged on entering the floor volume, so nothing is decided before this step,
        // whatever tiles have been touched.
        floor.StepOntoFloor();
        EXPECT_EQ(floor.ground->isPuzzleComplete, c.solved);
        EXPECT_EQ((*floor.complete)(), c.solved ? 1 : 0);
        engine::Material* expected = (c.solved ? floor.ground->Glow : floor.ground->Red).Get();
        EXPECT_EQ(floor.Look(c.path.back()), expected);
    }
}

TEST(TileFloor, TheFloorWaitsForTwoTilesAndARedFloorStaysRedUntilReset) {
    TileFloor floor({"Tile On_1", "Tile On_2", "Tile On_End"});
    floor.StepOn(0);
    floor.StepOntoFloor();
    EXPECT_FALSE(floor.f.log.Contains("Path was not correct")) << "one tile is no path yet";
    // The recorded path is now On_1, On_End. That is long enough to be judged and wrong without
    // On_2, so tile 0 turns red along with the rest of the attempt.
    floor.StepOn(2);
    floor.StepOntoFloor();
    EXPECT_EQ(floor.Look(0), floor.ground->Red.Get());
    // The reset must clear the recorded steps as well as the materials. Left-over entries would
    // make the next attempt look like one with repeated tiles, and the correct path below could
    // not solve the floor.
    floor.ground->ResetPuzzles();
    EXPECT_EQ(floor.Look(0), floor.ground->Normal.Get());
    EXPECT_TRUE(floor.ground->tilesInfo.empty());
    for (int t : {0, 1, 2})
        floor.StepOn(t);
    floor.StepOntoFloor();
    EXPECT_TRUE(floor.ground->isPuzzleComplete) << "solved after the reset";
    floor.ground->ResetPuzzles();
    EXPECT_EQ(floor.Look(2), floor.ground->Glow.Get()) << "a solved floor ignores a reset";
}

namespace {

// Three detectors in a row along x, each paired with the other two.
struct Detectors {
    std::vector<ShadowDetector*> d;
    std::unique_ptr<Counter> allTrue, allFalse;
    std::vector<GameObject*> shadows;

    // Makes three new detectors and three shadows parked at z = -5, and drops the pointers of an
    // earlier build. The caller has to destroy the old objects itself; clearing the vectors does
    // not.
    void Build() {
        d.clear();
        for (int i = 0; i < 3; ++i) {
            GameObject* o = GameObject::Create("Detector" + std::to_string(i));
            o->transform().SetPosition({static_cast<float>(i) * 3, 0, 0});
            Volume(o, {1, 1, 1});
            d.push_back(o->AddComponent<ShadowDetector>());
        }
        for (int i = 0; i < 3; ++i) {
            // Done in a second loop because all three must exist first. The remainder wraps round
            // the row: detector 2 gets 0 and 1.
            d[i]->checkOther_isComplete_1 = d[(i + 1) % 3];
            d[i]->checkOther_isComplete_2 = d[(i + 2) % 3];
        }
        allTrue = std::make_unique<Counter>(d[0]->AllThreeTrue);
        allFalse = std::make_unique<Counter>(d[0]->AllThreeFalse);
        for (int i = 1; i < 3; ++i) {
            // The other two detectors add to the first one's number, so the count covers the trio
            // whichever detector raises the event. A count of 1 thus also shows that the three did
            // not each raise it.
            auto shared = allTrue->n;
            d[i]->AllThreeTrue.AddListener([shared] { ++*shared; });
            auto sharedFalse = allFalse->n;
            d[i]->AllThreeFalse.AddListener([sharedFalse] { ++*sharedFalse; });
        }
        shadows.clear();
        for (int i = 0; i < 3; ++i)
            shadows.push_back(Mover("Shadow_" + std::to_string(i), {static_cast<float>(i) * 3, 0, -5}));
    }
    // Moves shadow i onto detector i, three units from its neighbours, so covering one leaves the
    // others untouched. Uncover takes it back to its parking place at the same x.
    void Cover(SceneFixture& f, int i) {
        shadows[i]->transform().SetPosition({static_cast<float>(i) * 3, 0, 0});
        f.Frames(3);
    }
    void Uncover(SceneFixture& f, int i) {
        shadows[i]->transform().SetPosition({static_cast<float>(i) * 3, 0, -5});
        f.Frames(3);
    }
};

} // namespace

TEST(ShadowDetector, AllThreeCoveredRaiseAllThreeTrueAlsoAfterTheSceneIsBuiltAgain) {
    SceneFixture f;
    // Both rounds run in one fixture, so the static list and the static AllThreeDone carry over
    // unless the destroyed detectors clean them up. A stale entry or flag from the first round
    // would upset the counts in the second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first scene" : "after a reload");
        Detectors s;
        s.Build();
        f.Frames(1);
        s.Cover(f, 0);
        s.Cover(f, 1);
        EXPECT_TRUE(s.d[0]->isComplete);
        EXPECT_EQ((*s.allTrue)(), 0);
        s.Cover(f, 2);
        EXPECT_EQ((*s.allTrue)(), 1);
        EXPECT_TRUE(ShadowDetector::AllThreeDone);
        // Two shadows leave and one returns. With detector 1 still bare, the return of shadow 2
        // brings the trio's false event to 1, and covering detector 1 completes the set a second
        // time.
        s.Uncover(f, 1);
        s.Uncover(f, 2);
        EXPECT_FALSE(s.d[1]->isComplete);
        s.Cover(f, 2);
        EXPECT_EQ((*s.allFalse)(), 1) << "a shadow entering while another is off undoes the three";
        s.Cover(f, 1);
        EXPECT_EQ((*s.allTrue)(), 2);
        // The scene goes: every detector and shadow is destroyed.
        for (ShadowDetector* d : s.d)
            engine::Destroy(&d->gameObject());
        for (GameObject* o : s.shadows)
            engine::Destroy(o);
        // Destruction is carried out by the frame, so the static list and flag are checked after
        // it and not straight after the Destroy calls.
        f.Frames(1);
        EXPECT_TRUE(ShadowDetector::allShadowDetectors.empty());
        EXPECT_FALSE(ShadowDetector::AllThreeDone);
    }
}

TEST(ShadowDetector, AShadowLeavingClearsTheDetectorWhileTheBottomOneCountsAtMostOne) {
    SceneFixture f;
    GameObject* top = GameObject::Create("Top");
    // Two units wide, so two shadows at -0.5 and 0.5 fit side by side: they span -0.7 to -0.3 and
    // 0.3 to 0.7 without touching.
    Volume(top, {2, 1, 1});
    auto* detector = top->AddComponent<ShadowDetector>();
    GameObject* bottom = GameObject::Create("Bottom");
    bottom->transform().SetPosition({10, 0, 0});
    Volume(bottom, {2, 1, 1});
    auto* low = bottom->AddComponent<ShadowDetectorBottom>();
    Counter lowOff(low->isTriggerdFalse);
    GameObject* a = Mover("Shadow_A", {-0.5f, 0, -5});
    GameObject* b = Mover("Shadow_B", {0.5f, 0, -5});
    GameObject* other = Mover("Crate", {0, 0, -5});
    f.Frames(1);
    // The crate has the same body as the shadows and differs in name, so this entry shows that
    // overlap alone does not cover a detector.
    other->transform().SetPosition({0, 0, 0});
    f.Frames(3);
    EXPECT_FALSE(detector->isComplete) << "only a shadow covers";
    a->transform().SetPosition({-0.5f, 0, 0});
    b->transform().SetPosition({0.5f, 0, 0});
    f.Frames(3);
    EXPECT_EQ(detector->inTriggerItemCount, 2);
    a->transform().SetPosition({-0.5f, 0, -5});
    f.Frames(1);
    EXPECT_EQ(detector->inTriggerItemCount, 1);

    // The same two shadows move to the bottom detector at x = 10. The upper detector counted both;
    // this one must stop at 1, which is why a single exit below is enough to clear it.
    a->transform().SetPosition({9.5f, 0, 0});
    b->transform().SetPosition({10.5f, 0, 0});
    f.Frames(3);
    EXPECT_EQ(low->inTriggerItemCount, 1);
    EXPECT_TRUE(low->isComplete);
    a->transform().SetPosition({-0.5f, 0, -5});
    f.Frames(3);
    EXPECT_FALSE(low->isComplete) << "the first exit clears it though a shadow remains";
    EXPECT_EQ(lowOff(), 1);
    // Called directly on a detector that has already been cleared, to show that the count is held
    // at its lower limit and does not go to -1.
    low->IsTriggeredFalse();
    EXPECT_EQ(low->inTriggerItemCount, 0) << "never below 0";
}

namespace {

// Four sun points ahead of a head; each point sits on a plate of the sun layer, and a blocker
// can be put between the head and a point.
struct SightLines {
    SceneFixture f;
    RayManager* rays = nullptr;
    std::vector<GameObject*> blockers;
    std::unique_ptr<Counter> complete;

    SightLines() {
        GameObject* head = GameObject::Create("Head");
        auto* m = GameObject::Create("Sights")->AddComponent<RayManager>();
        rays = m;
        m->Head = &head->transform();
        m->is4Sun = true;
        // Must reach past the plates. The outer points are about 10.25 units from the head (x = 3,
        // z = 9.8), so 20 leaves room, and the last test lowers it to make the rays fall short.
        m->distance = 20;
        for (int i = 0; i < 4; ++i) {
            // Spreads the points evenly about the head at x = -3, -1, 1 and 3.
            const float x = static_cast<float>(i) * 2 - 3;
            GameObject* plate = GameObject::Create("SunPlate" + std::to_string(i));
            // The layer tells an open line from a covered one: a ray that ends on a plate sees the
            // sun, and one stopped by a blocker, which is not given this layer, is in shadow.
            plate->SetLayer(RayManager::SunLayer);
            plate->transform().SetPosition({x, 0, 10});
            plate->AddComponent<engine::BoxCollider>()->size = {1, 1, 0.2f};
            GameObject* point = GameObject::Create("Point" + std::to_string(i));
            // Just in front of the plate, whose front face is at z = 9.9, so a ray from the head
            // through the point goes on to hit that plate.
            point->transform().SetPosition({x, 0, 9.8f});
            DataInfo info;
            info.snP = &point->transform();
            info.sun = GameObject::Create("Sun" + std::to_string(i));
            info.moon = GameObject::Create("Moon" + std::to_string(i));
            // A copy goes into the manager, so the tests read the state through rays->dataInfo;
            // the local entry is not updated.
            m->dataInfo.push_back(info);
            GameObject* blocker = GameObject::Create("Blocker" + std::to_string(i));
            blocker->transform().SetPosition({x, 0, -50});
            blocker->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
            blockers.push_back(blocker);
        }
        complete = std::make_unique<Counter>(m->OnComplete);
        f.Frames(1);
    }
    void Block(int i, bool on) {
        const float x = static_cast<float>(i) * 2 - 3;
        // Half of x at z = 5 is almost on the line from the head to the point: for x = 3 the ray
        // passes at about 1.53 and the 0.5-wide blocker covers 1.25 to 1.75. Neighbouring blockers
        // are one unit apart, so each stops its own ray. At z = -50 it is behind the head and out
        // of the way.
        blockers[i]->transform().SetPosition({x / 2, 0, on ? 5.0f : -50.0f});
    }
};

} // namespace

TEST(RayManager, AllFourPointsCoveredForTwoSecondsCompleteAndBreakingTheCoverCancels) {
    SightLines s;
    EXPECT_FALSE(s.rays->dataInfo[0].isSnP);
    EXPECT_TRUE(s.rays->dataInfo[0].sun->ActiveSelf());
    for (int i : {0, 1, 2})
        s.Block(i, true);
    s.f.Seconds(3);
    EXPECT_TRUE(s.rays->dataInfo[0].isSnP);
    EXPECT_TRUE(s.rays->dataInfo[0].moon->ActiveSelf());
    EXPECT_FALSE(s.rays->dataInfo[0].sun->ActiveSelf());
    EXPECT_EQ((*s.complete)(), 0) << "three of four points";
    // The full cover begins here and is broken after 1.5 seconds. If the timer kept that time, the
    // later 1.9 seconds would bring it to 3.4 and complete; starting from zero, the event comes
    // between 1.9 and 2.1.
    s.Block(3, true);
    s.f.Seconds(1.5f);
    s.Block(3, false);
    s.f.Frames(2);
    EXPECT_FALSE(s.rays->isShadow);
    s.Block(3, true);
    s.f.Seconds(1.9f);
    EXPECT_EQ((*s.complete)(), 0) << "a broken cover starts the two seconds again";
    s.f.Seconds(0.2f);
    EXPECT_EQ((*s.complete)(), 1);
    // The cover stays whole for longer than another two seconds, so a timer that started again by
    // itself would show up as a second completion.
    s.f.Seconds(3);
    EXPECT_EQ((*s.complete)(), 1) << "once per full cover";
}

TEST(RayManager, APointWhoseRayHitsNothingKeepsItsLastState) {
    SightLines s;
    s.Block(0, true);
    s.f.Frames(2);
    // ASSERT rather than EXPECT, because the rest of the test has no meaning unless the point is
    // covered first.
    ASSERT_TRUE(s.rays->dataInfo[0].isSnP);
    // One unit is short of both the blocker, about five units away, and the plate, about ten.
    // Without this the ray would reach the plate once the blocker is gone and the point would turn
    // back to sun.
    s.rays->distance = 1;
    s.Block(0, false);
    s.f.Frames(2);
    EXPECT_TRUE(s.rays->dataInfo[0].isSnP);
}

TEST(JumbledPicture, APieceSettlesInTheSlotItIsDroppedOnAndGoesBackWhenDroppedOutside) {
    engine::testing::UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Picture");
    auto slot = [&](const char* name, float x) {
        auto* image = ui.Make<engine::Image>(name, canvas, {x, 300}, {100, 100});
        image->gameObject().AddComponent<JumbledPicSlot>();
        return &image->gameObject();
    };
    GameObject* a = slot("SlotA", 200);
    GameObject* b = slot("SlotB", 600);
    // Starts as a child of slot A and at its centre, since the parent is what records the slot a
    // piece belongs to.
    auto* piece = ui.Make<engine::Image>("Piece", a, {200, 300}, {90, 90});
    piece->gameObject().AddComponent<JumbledPicPiece>();
    ui.Frame();
    // One whole drag, with a frame after each pointer change so that the UI sees press, movement
    // and release as separate events. The stop half-way gives it movement with the button held
    // before the pointer reaches the target, and the second frame after the release lets the piece
    // settle.
    auto drag = [&](engine::Vector2 from, engine::Vector2 to) {
        ui.input.MovePointer(from);
        ui.input.PressKey(engine::KeyCode::Mouse0);
        ui.Frame();
        ui.input.MovePointer((from + to) * 0.5f);
        ui.Frame();
        ui.input.MovePointer(to);
        ui.Frame();
        ui.input.ReleaseKey(engine::KeyCode::Mouse0);
        ui.Frame();
        ui.Frame();
    };
    drag({200, 300}, {600, 300});
    EXPECT_EQ(piece->transform().Parent(), &b->transform());
    EXPECT_NEAR(piece->transform().Position().x, 600, 0.5f);
    EXPECT_TRUE(ui.log.Contains("Begin drag"));
    // The drop point is clear of both slots, which reach from 150 to 250 and from 550 to 650 in x.
    // The piece returns to slot B, its latest slot, and not to A where it was first placed.
    drag({600, 300}, {400, 500});
    EXPECT_EQ(piece->transform().Parent(), &b->transform()) << "dropped outside: back to its slot";
    EXPECT_NEAR(piece->transform().Position().x, 600, 0.5f);
    EXPECT_TRUE(piece->raycastTarget) << "it takes the pointer again";
}

TEST(PlaceObject, PlacingOpensThePuzzleAndTakingAwayClosesIt) {
    SceneFixture f;
    GameObject* puzzle = GameObject::Create("Puzzle");
    auto* box = puzzle->AddComponent<engine::BoxCollider>();
    box->SetEnabled(false);
    GameObject* socket = Glowing(f, "Socket");
    // Kept inactive while the fields are filled in, so waking it below finds the index, the puzzle
    // and the emissive list in place. The socket is on that list itself and goes dark on waking,
    // as nothing has been placed yet.
    socket->SetActive(false);
    auto* place = socket->AddComponent<PlaceObject>();
    place->puzzleIndex = 12;
    place->puzzleObj = puzzle;
    place->emmissionObj.emplace_back(socket);
    socket->SetActive(true);
    EXPECT_EQ(Emission(socket), kDark);
    // No frame is stepped after this call or after Deactivate, so collider, glow and stored flag
    // must all change within the call itself. Taking the object away has to bring the flag back to
    // 0, or the puzzle would still read as opened.
    place->Active();
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(Emission(socket), kGlow);
    EXPECT_EQ(StoredSettings::GetInt("Puzzle12"), 1);
    place->Deactivate();
    EXPECT_FALSE(box->Enabled());
    EXPECT_EQ(StoredSettings::GetInt("Puzzle12"), 0);
}

TEST(PlankStairsTrigger, OnlyACarriedPlankBecomesTheStair) {
    SceneFixture f;
    GameObject* trigger = GameObject::Create("StairSpot");
    Volume(trigger, {2, 2, 2});
    auto* spot = trigger->AddComponent<PlankStairsTrigger>();
    GameObject* stair = GameObject::Create("Stair");
    stair->SetActive(false);
    spot->placedPlanks = stair;
    // The crate and the plank have the same body, tag and starting place and differ in name alone,
    // so the name decides which of them becomes the stair.
    GameObject* crate = Mover("Crate", {0, 0, -5});
    GameObject* plank = Mover("PlankPlaced_1", {0, 0, -5});
    f.Frames(1);
    crate->transform().SetPosition({0, 0, 0});
    f.Frames(3);
    EXPECT_FALSE(stair->ActiveSelf());
    // The crate is still inside the volume when the plank arrives and must stay as it is. The
    // carried plank is hidden as the fixed stair appears, so the two are not seen together.
    plank->transform().SetPosition({0, 0, 0});
    f.Frames(3);
    EXPECT_TRUE(stair->ActiveSelf());
    EXPECT_FALSE(plank->ActiveSelf());
    EXPECT_TRUE(crate->ActiveSelf());
}
