// The west wing of the house played from a script as a player would: the lab's cell socket,
// operation lever and plant, the tile floor, the shadow detectors and the sight line, then the
// gate to the outer world and back; after the return the gate is lit and the floor and the
// detectors work again. Then the lab's act-4 row: two switches and a heart socket wake Tobbo,
// the wheelchair carries him to the operation bed, a carried plank becomes a stair, the last
// gate leads to its scene and only lights on the return, and a terminal opens a kit puzzle.
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text_view.h"
#include "player/inventory.h"
#include "player/mouse_look.h"
#include "player/player_controller.h"
#include "tests/scenario_run.h"
#include "world/drag_rigidbody.h"
#include "world/dynamic_object.h"
#include "world/ground.h"
#include "world/ray_manager.h"
#include "world/shadow_detector.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace engine;
using namespace engine::testing;

namespace {

const Color kGlow(1.0f, 0.92156863f, 0.015686275f, 1.0f);

struct Lab : ScenarioRun {
    void Start(const std::string& script = "lab") {
        ScenarioRun::Start("GAMEPLAY", script + ".txt");
        if (::testing::Test::HasFatalFailure()) return;
        NextFrame();
    }
    void Until(float time) {
        PlayUntil(time, [this] {
            if (std::getenv("LAB_TRACE") && f.rt->frameCount % 10 == 0) Trace();
        });
    }
    void Trace() {
        auto* rays = f.rt->FindObjectOfType<RayManager>();
        PlayerController* pc = Player();
        if (!rays || !pc) return;
        Vector3 p = pc->transform().Position();
        std::printf("%6.2f at %6.2f %6.2f %6.2f covered %d%d%d shadow %d done %d head %s\n",
                    static_cast<float>(f.rt->unscaledTime), p.x, p.y, p.z, rays->dataInfo[0].isSnP,
                    rays->dataInfo[1].isSnP, rays->dataInfo[2].isSnP, rays->isShadow,
                    Obj("SightLine/SightDone")->ActiveSelf(),
                    rays->Head ? rays->Head->transform().Path().c_str() : "none");
    }
    void Stand(Vector3 at) {
        PlayerController* pc = Player();
        ASSERT_NE(pc, nullptr);
        pc->transform().SetPosition(at);
        pc->transform().SetEulerAngles({0, 0, 0});
        f.Frames(3);
    }
    // Before a station of the lab's row, facing it.
    void Before(float x) { Stand({x, 1.05f, -8}); }
    GameObject* Obj(const std::string& path) { return f.rt->Find("HouseLab/" + path, true); }
    Color Glow(const std::string& path) {
        return Obj(path)->GetComponent<MeshRenderer>()->GetMaterial()->GetColor("_EmissionColor");
    }
    bool Shown(const std::string& text) { return UiTextView::Render().find(text) != std::string::npos; }
    void WalkTiles(const std::vector<const char*>& names) {
        for (const char* n : names) {
            Vector3 p = Obj(std::string("TileFloor/") + n)->transform().Position();
            Stand({p.x, 1.05f, p.z});
            Stand({p.x, 1.05f, p.z - 2});
        }
        Vector3 g = Obj("TileFloor/TileGround")->transform().Position();
        Stand({g.x, 1.05f, g.z});
        Stand({g.x, 1.05f, g.z + 3});
    }
    std::string Errors() {
        std::string out = " time scale " + std::to_string(f.rt->timeScale) + ", panel " +
                          std::to_string(f.rt->Find("WayBackLoading", true)->ActiveSelf()) + ", scenes:";
        for (auto& scene : f.rt->LoadedScenes())
            out += " " + scene->Name();
        for (const LogEntry& e : f.log.Entries())
            if (e.level != LogLevel::Info) out += "\n" + e.text;
        return out;
    }
    // What the head sees of each sun point, for a failure's message.
    std::string Sights() {
        std::string out;
        Transform& head = f.rt->Find("Player/Registry")->transform();
        for (int i = 1; i <= 3; ++i) {
            Vector3 p = Obj("SightLine/SunPoint" + std::to_string(i))->transform().Position();
            RaycastHit hit;
            bool any = Physics::Raycast(head.Position(), p - head.Position(), hit, 10);
            out += " point " + std::to_string(i) + ": " +
                   (any && hit.gameObject() ? hit.gameObject()->transform().Path() : "nothing");
        }
        return out;
    }
    void PushShadows() {
        for (int i = 1; i <= 3; ++i) {
            GameObject* crate = Obj("ShadowRoom/Shadow_Crate" + std::to_string(i));
            Vector3 d = Obj("ShadowRoom/ShadowDetector" + std::to_string(i))->transform().Position();
            crate->transform().SetPosition({d.x, 0.4f, d.z});
            f.Frames(3);
        }
    }
};

} // namespace

TEST(LabScenario, TheWestWingsPuzzlesAreSolvedAndTheOuterWorldGateLeadsThereAndBack) {
    Lab lab;
    lab.Start();
    auto* inventory = lab.f.rt->FindObjectOfType<Inventory>();
    const int battery = 2;

    // The lab: the battery is taken and set in the first socket, which glows and remembers it.
    lab.Before(-24);
    lab.Until(1.3f);
    EXPECT_EQ(inventory->GetItemTotal(battery), 1) << "the battery is in a slot";
    lab.Before(-27);
    lab.Until(2.3f);
    EXPECT_EQ(inventory->GetItemTotal(battery), 0) << "the socket took it";
    EXPECT_EQ(lab.Glow("CellSocket1"), kGlow);
    EXPECT_EQ(StoredSettings::GetInt("PuzzleCell1"), 1);

    // The operation lever with one cell of five: the notice names what is missing, and the
    // lever goes back up by itself.
    auto* lever = lab.Obj("OperationLever")->GetComponent<DynamicObject>();
    lab.Before(-30);
    lab.Until(3.3f);
    EXPECT_TRUE(lever->isOpened);
    EXPECT_TRUE(lab.Shown("FIND MISSING CELL AND PLACE IN CORRECT ORDER"));
    lab.Until(4.05f);
    EXPECT_TRUE(lever->isOpened) << "still down a second after the pull";
    lab.Until(4.2f);
    EXPECT_FALSE(lever->isOpened) << "moved back 1.1 s after the check";
    lab.Until(4.7f);
    EXPECT_FALSE(lever->isOpened) << "and it stays up";
    EXPECT_FALSE(lab.Obj("OperationDone")->ActiveSelf());

    // The plant's cut-scene runs once, for ten seconds.
    lab.Before(-33);
    lab.Until(5.3f);
    EXPECT_FALSE(lever->isOpened) << "the lever stays up";
    EXPECT_TRUE(lab.Obj("Plant/PlantCutScene")->ActiveSelf());
    EXPECT_EQ(StoredSettings::GetInt("small red cell 1"), 1);

    // The tile floor: the right path lights the way on.
    lab.Until(6.0f);
    lab.WalkTiles({"Tile On_1", "Tile On_2", "Tile On_End"});
    EXPECT_TRUE(lab.Obj("TileFloor/TileDone")->ActiveSelf());
    auto* tileLook = lab.Obj("TileFloor/Tile On_2")->GetComponent<MeshRenderer>();
    EXPECT_EQ(tileLook->GetSharedMaterial()->Name(), "TileGlow");

    // The three crates pushed over the shadow detectors.
    lab.PushShadows();
    EXPECT_TRUE(lab.Obj("ShadowRoom/ShadowsDone")->ActiveSelf());

    // The sight line, started at its sun dial: in the open the sun points are seen; behind the
    // screen all three are hidden, and two seconds later the puzzle is done.
    lab.Until(9.0f);
    lab.Stand({-30, 1.05f, 20});
    lab.Until(9.5f);
    EXPECT_TRUE(lab.Obj("SightLineRays")->ActiveSelf()) << "the dial starts the puzzle";
    EXPECT_TRUE(lab.Obj("SightLine/SunPoint1/Sun")->ActiveSelf());
    EXPECT_FALSE(lab.Obj("SightLine/SunPoint1/Moon")->ActiveSelf());
    EXPECT_FALSE(lab.Obj("SightLine/SightDone")->ActiveSelf()) << lab.Sights();
    lab.Stand({-36.5f, 1.05f, 20});
    lab.Until(10.5f);
    EXPECT_TRUE(lab.Obj("SightLine/SunPoint2/Moon")->ActiveSelf());
    EXPECT_FALSE(lab.Obj("SightLine/SightDone")->ActiveSelf());
    lab.Until(12.6f);
    EXPECT_TRUE(lab.Obj("SightLine/SightDone")->ActiveSelf());

    lab.Until(15.5f);
    EXPECT_FALSE(lab.Obj("Plant/PlantCutScene")->ActiveSelf() && lab.Obj("Plant/PlantSpores")->ActiveSelf())
        << "the plant's spores are gone after the cut-scene";

    // The gate: it stores the way back to the lab, reports the start and loads its scene.
    lab.Before(-40);
    lab.Until(16.3f);
    EXPECT_EQ(StoredSettings::GetInt("IsPlayerEnterLab"), 1);
    EXPECT_TRUE(lab.Obj("OuterGate/GateLoading")->ActiveSelf());
    lab.Until(18.5f);
    ASSERT_NE(lab.f.rt->Find("OuterWorld"), nullptr) << "the gate's scene is loaded";
    EXPECT_TRUE(lab.Shown("set the key stone"));

    // There: the key stone dragged into the empty ring, then the way back.
    lab.Until(19.5f);
    GameObject* stone = lab.f.rt->Find("KeyStone", true);
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->transform().Path(), "OuterWorld/RingB/KeyStone")
        << "the stone settles in the empty ring";
    lab.Until(21.5f);
    EXPECT_EQ(StoredSettings::GetInt("outworldpuzzleSolved_1"), 1);
    // The house loads in the background while the loading text shows.
    for (int frame = 0; frame < 3000 && !lab.f.rt->Find("HouseLab"); ++frame)
        lab.f.Frames(1);
    ASSERT_NE(lab.f.rt->Find("HouseLab"), nullptr) << "back in the house;" << lab.Errors();

    // Back in the house the gate shows what was solved there, and what was solved here stays.
    EXPECT_EQ(lab.Glow("GateWire1"), kGlow);
    EXPECT_FALSE(lab.Obj("OuterGate")->GetComponent<BoxCollider>()->Enabled());
    EXPECT_TRUE(lab.Obj("GateHint2")->ActiveSelf());
    EXPECT_FALSE(lab.Obj("GateHint1")->ActiveSelf());
    EXPECT_TRUE(lab.Obj("CellSocket5")->GetComponent<BoxCollider>()->Enabled()) << "the pin hole opens";
    EXPECT_EQ(StoredSettings::GetInt("Puzzle31"), 1);
    EXPECT_EQ(lab.Glow("CellSocket1"), kGlow) << "the placed cell is still in its socket";

    // The floor and the detectors work again in the reloaded house: a wrong path turns red,
    // and the three crates light the detectors' lamp again.
    lab.WalkTiles({"Tile On_1", "Tile On_End"});
    EXPECT_FALSE(lab.Obj("TileFloor/TileDone")->ActiveSelf());
    EXPECT_EQ(lab.Obj("TileFloor/Tile On_End")->GetComponent<MeshRenderer>()->GetSharedMaterial()->Name(),
              "TileRed");
    lab.PushShadows();
    EXPECT_TRUE(lab.Obj("ShadowRoom/ShadowsDone")->ActiveSelf()) << "all three after a reload";
    EXPECT_EQ(ShadowDetector::allShadowDetectors.size(), 3u);
}

TEST(LabScenario, TheActFourRowWakesTobboWheelsHimToTheBedAndTheLastGateLightsOnTheReturn) {
    Lab lab;
    lab.Start("act4");
    GameObject* awake = lab.Obj("Tobbo/Awake");
    auto* secondSwitch = lab.Obj("TobboSwitch2")->GetComponent<BoxCollider>();

    // The help button searches for the heart until it is set.
    auto* help = lab.Obj("LabCanvas/SearchHeart")->GetComponent<Image>();
    lab.Until(0.5f);
    EXPECT_EQ(help->sprite->Name(), "LabSearchIcon");
    EXPECT_FALSE(lab.Shown("Set the heart in its socket"));
    // A tap on it shows what is missing, and its Close button takes that away.
    lab.Until(0.7f);
    EXPECT_TRUE(lab.Shown("Set the heart in its socket"));
    lab.Until(0.9f);
    EXPECT_FALSE(lab.Shown("Set the heart in its socket"));

    // The first switch is stored; the second does nothing while its heart is missing.
    lab.Stand({-24, 1.05f, 0});
    lab.Until(1.5f);
    EXPECT_EQ(StoredSettings::GetInt("Act-4-tobbo-puzzle-1"), 1);
    lab.Stand({-27, 1.05f, 0});
    lab.Until(2.5f);
    EXPECT_EQ(StoredSettings::GetInt("Act-4-tobbo-puzzle-2"), 0) << "a dead switch can't be used";
    EXPECT_FALSE(awake->ActiveSelf()) << "one switch of two";

    // The heart set in its socket glows and brings the second switch to life.
    lab.Stand({-30, 1.05f, 0});
    lab.Until(3.5f);
    EXPECT_EQ(lab.Glow("HeartSocket"), kGlow);
    EXPECT_TRUE(secondSwitch->Enabled());
    EXPECT_EQ(StoredSettings::GetInt("Puzzle41"), 1);
    EXPECT_EQ(help->sprite->Name(), "LabSolvedIcon") << "the help button shows it done";

    // With both switches Tobbo wakes, a second after the second.
    lab.Stand({-27, 1.05f, 0});
    lab.Until(4.9f);
    EXPECT_EQ(StoredSettings::GetInt("Act-4-tobbo-puzzle-2"), 1);
    EXPECT_FALSE(awake->ActiveSelf());
    lab.Until(5.2f);
    EXPECT_TRUE(awake->ActiveSelf());
    EXPECT_FALSE(lab.Obj("Tobbo/Asleep")->ActiveSelf());

    // The wheelchair goes in front of the player, who can no longer look up or down.
    GameObject* chair = lab.Obj("Wheelchair");
    GameObject* rider = lab.Obj("Wheelchair/Rider");
    auto* look = lab.f.rt->FindObjectOfType<MouseLook>();
    lab.Stand({-33, 1.05f, 0});
    lab.Until(6.3f);
    ASSERT_NE(chair->transform().Parent(), nullptr);
    EXPECT_EQ(&chair->transform().Parent()->gameObject(), &lab.Player()->gameObject());
    EXPECT_TRUE(look->lockRotationY);
    lab.Stand({-35, 1.05f, 0});
    EXPECT_NEAR(chair->transform().Position().x, -35, 0.01f) << "the chair goes with the player";

    // At Tobbo the screen fades; he is put on the chair at the darkest moment, a second in.
    GameObject* fade = lab.Obj("ChairFadeCanvas/ChairFade");
    lab.Stand({-37, 1.05f, 3.5f});
    const float picked = static_cast<float>(lab.f.rt->unscaledTime);
    EXPECT_TRUE(fade->ActiveSelf());
    lab.Until(picked + 0.9f);
    EXPECT_TRUE(lab.Obj("Tobbo")->ActiveSelf()) << "not before the fade is dark";
    lab.Until(picked + 1.1f);
    EXPECT_FALSE(lab.Obj("Tobbo")->ActiveSelf());
    EXPECT_TRUE(rider->ActiveSelf());

    // At the operation bed the chair is left where it stands and Tobbo laid on the bed.
    lab.Stand({-31, 1.05f, -3});
    const float dropped = static_cast<float>(lab.f.rt->unscaledTime);
    EXPECT_EQ(chair->transform().Parent(), nullptr);
    EXPECT_FALSE(look->lockRotationY);
    const Vector3 left = chair->transform().Position();
    lab.Stand({-30, 1.05f, 0});
    EXPECT_NEAR(glm::distance(chair->transform().Position(), left), 0, 0.01f);
    lab.Until(dropped + 0.9f);
    EXPECT_FALSE(lab.Obj("BedTobbo")->ActiveSelf());
    lab.Until(dropped + 1.1f);
    EXPECT_TRUE(lab.Obj("BedTobbo")->ActiveSelf());
    EXPECT_FALSE(rider->ActiveSelf());
    EXPECT_EQ(StoredSettings::GetInt("TobboPlacedOnBed"), 1);

    // The plank carried to the broken steps becomes the stair.
    lab.Stand({-42, 1.05f, 0});
    lab.Until(10.3f);
    auto* grab = lab.f.rt->FindObjectOfType<DragRigidbody>();
    EXPECT_TRUE(grab->isObjectHeld);
    lab.Stand({-42, 1.05f, 4.2f});
    lab.Until(10.8f);
    EXPECT_FALSE(lab.Obj("PlankPlaced")->ActiveSelf());
    EXPECT_TRUE(lab.Obj("BuiltStair")->ActiveSelf());

    // The last gate, unsolved, leads to its scene; there the beacon is lit.
    lab.Stand({-36, 1.05f, 0});
    lab.Until(12.3f);
    EXPECT_TRUE(lab.Obj("LastGate/LastGateLoading")->ActiveSelf());
    EXPECT_EQ(StoredSettings::GetInt("IsPlayerEnterLab"), 0) << "the last gate keeps no way back";
    lab.Until(14.5f);
    ASSERT_NE(lab.f.rt->Find("OuterWorldLast"), nullptr) << lab.Errors();
    EXPECT_TRUE(lab.Shown("The last beacon"));
    lab.Until(15.3f);
    EXPECT_EQ(StoredSettings::GetInt("outworldpuzzleSolved_4"), 1);
    for (int frame = 0; frame < 3000 && !lab.f.rt->Find("HouseLab"); ++frame)
        lab.f.Frames(1);
    ASSERT_NE(lab.f.rt->Find("HouseLab"), nullptr) << "back in the house;" << lab.Errors();
    ASSERT_LT(lab.f.rt->unscaledTime, 44.0) << "home before the script's next step";

    // Home again: the gate is lit and open, and Tobbo still lies on the bed.
    lab.Until(44.0f);
    EXPECT_EQ(lab.Glow("LastGateLamp"), kGlow);
    EXPECT_TRUE(lab.Obj("LastGateOpen")->ActiveSelf());
    EXPECT_TRUE(lab.Obj("BedTobbo")->ActiveSelf());
    EXPECT_FALSE(lab.Obj("Tobbo")->ActiveSelf());

    // Used again, the solved gate only lights.
    lab.Stand({-36, 1.05f, 0});
    lab.Until(45.5f);
    EXPECT_FALSE(lab.Obj("LastGate/LastGateLoading")->ActiveSelf());
    EXPECT_EQ(lab.f.rt->Find("OuterWorldLast"), nullptr);

    // The lock terminal opens the rings puzzle through the puzzle's own camera.
    lab.Stand({-39, 1.05f, 0});
    lab.Until(46.5f);
    EXPECT_TRUE(lab.f.rt->Find("PuzzleKit/RingsPuzzle/PuzzleCamera", true)->ActiveSelf());
    EXPECT_FALSE(
        lab.f.rt->Find("Player/Registry/FallEffect/MainCamera", true)->GetComponent<Camera>()->Enabled());
}
