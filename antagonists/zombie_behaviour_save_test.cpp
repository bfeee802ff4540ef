// An antagonist's record through the save handler: written into a slot file with the rest of
// the scene, and read back from it when the game starts again on that slot.
#include "antagonists/npc_test_support.h"
#include "antagonists/waypoint_group.h"
#include "engine/storage/files.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/save_game_handler.h"
#include "framework/save_load_scriptable.h"
#include "framework/vrex_game_manager.h"

#include <gtest/gtest.h>

#include <unistd.h>

using engine::Json;
using engine::Vector3;
using Kind = ZombieBehaviour::NpcType;
using Vrex::Prefs::Prefs;

namespace {

struct SavedLevel {
    NpcWorld w;
    SaveLoadScriptable settings;
    SaveGameHandler* handler = nullptr;
    ZombieBehaviour* brumlok = nullptr;
    ZombieBehaviour* dog = nullptr;
    engine::Handle<engine::GameObject> dogObject; // read after the load, which may remove it
    // A route for the Brumlok, given when the level is populated (again after a restart).
    std::vector<Vector3> route;
    bool pauses = false;

    SavedLevel() { Populate(); }
    explicit SavedLevel(std::vector<Vector3> points, bool withPauses)
        : route(std::move(points)), pauses(withPauses) {
        Populate();
    }
    // The two antagonists and the handler that lists them; its start restores what the stored
    // settings ask for.
    void Populate() {
        w.BuildNavMesh();
        brumlok = w.Npc(Kind::Brumlok, {4, 0, 4});
        brumlok->gameObject().SetName("Brumlok");
        dog = w.Npc(Kind::Dog, {-6, 0, 2});
        dog->gameObject().SetName("Dog");
        dogObject.Reset(&dog->gameObject());
        for (auto* npc : {brumlok, dog})
            npc->findPlayer = false;
        if (!route.empty()) {
            // Made whole before it wakes, as a route loaded with its scene is.
            auto* routeObject = engine::GameObject::Create("Route");
            routeObject->SetActive(false);
            for (const Vector3& at : route) {
                auto* point = engine::GameObject::Create("Point");
                point->transform().SetParent(&routeObject->transform());
                point->transform().SetPosition(at);
            }
            auto* group = routeObject->AddComponent<WaypointGroup>();
            routeObject->SetActive(true);
            brumlok->Waypoints.Reset(group);
            brumlok->waypointPatrol = pauses;
            brumlok->walkSpeed = 1;
        }
        auto* gm = engine::GameObject::Create("GameManager");
        gm->AddComponent<Vrex_GameManager>()->Player = w.player;
        settings.cipherKey = "0123456789abcdef";
        handler = gm->AddComponent<SaveGameHandler>();
        handler->SaveLoadSettings = &settings;
        using B = SaveableDataPair::DataBlockType;
        handler->saveableDataPairs = {{B::ISaveable, "brumlok", brumlok, {}}, {B::ISaveable, "dog", dog, {}}};
        w.Frames(1);
    }
    void Save() {
        handler->SaveGame(true);
        for (int i = 0; i < 500 && handler->IsSaving(); ++i) {
            usleep(1000);
            w.Frames(1);
        }
        ASSERT_FALSE(handler->IsSaving());
    }
    void RestartOnTheSlot() {
        Prefs::Game_LoadState(1);
        w.f.Restart();
        w.Build();
        Populate();
    }
};

} // namespace

TEST(ZombieBehaviourSave, ARoundTripThroughASlotFileRestoresEachAntagonist) {
    SavedLevel level;
    level.brumlok->transform().SetPosition({7, 0, -3});
    level.brumlok->transform().SetEulerAngles({0, 45, 0});
    level.brumlok->npcHealth->Health = 40;
    level.brumlok->lastPlayerPos = {1, 0, 2};
    level.brumlok->patrolPointPos = {-2, 0, 5};
    level.dog->npcHealth->Health = 0;
    level.w.Frames(1); // the dog's body goes down
    ASSERT_TRUE(level.dog->isDead);
    level.Save();
    ASSERT_FALSE(level.handler->lastSave.empty());

    auto text = engine::Files::ReadAllText(
        Brackwell::JsonManager::JsonManager::GetFilePath(Brackwell::JsonManager::FilePath::GameSavesPath) +
        level.handler->lastSave);
    ASSERT_TRUE(text);
    Json file = Json::parse(text.Value(), nullptr, false);
    ASSERT_TRUE(file.contains("brumlok")) << text.Value();
    EXPECT_EQ(file["brumlok"].size(), 12u);
    EXPECT_EQ(file["brumlok"]["npcHealth"], 40);
    EXPECT_EQ(file["dog"]["isDead"], true);

    level.RestartOnTheSlot();
    ZombieBehaviour* brumlok = level.brumlok;
    EXPECT_NEAR(brumlok->transform().Position().x, 7, 0.1f);
    EXPECT_NEAR(brumlok->transform().Position().z, -3, 0.1f);
    EXPECT_NEAR(brumlok->transform().EulerAngles().y, 45, 0.5f);
    EXPECT_EQ(brumlok->npcHealth->Health, 40);
    EXPECT_EQ(brumlok->lastPlayerPos, Vector3(1, 0, 2));
    EXPECT_EQ(brumlok->patrolPointPos, Vector3(-2, 0, 5));
    EXPECT_FALSE(level.dogObject) << "an antagonist saved dead is gone after the load";
    EXPECT_TRUE(brumlok->gameObject().ActiveInHierarchy());
}

namespace {
// Degrees between two headings, either way round.
float Turn(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360 - d);
}
} // namespace

// Saved halfway along the second leg of its route, it walks on to the same point, facing the way
// it faced, on the line it was walking, with or without pauses at the points.
TEST(ZombieBehaviourSave, AnAntagonistLoadedMidRouteCarriesOnAsItWas) {
    for (bool pauses : {false, true}) {
        SCOPED_TRACE(pauses ? "a route with pauses" : "a route without pauses");
        // From its start (4, 0, 4) north to its second point, then south-west to the third, so
        // that the leg it is saved on does not point back at where it started.
        SavedLevel level({{-8, 0, -8}, {4, 0, 9}, {-4, 0, 0}}, pauses);
        ZombieBehaviour* npc = level.brumlok;
        for (int i = 0; i < 2000 && !(npc->waypoint == 2 && !npc->patrol); ++i)
            level.w.Frames(1);
        ASSERT_EQ(npc->waypoint, 2) << "it never reached its first point";
        level.w.Seconds(3);
        ASSERT_FALSE(npc->patrol);
        // The record holds the antagonist as it was at the call.
        const Vector3 saved = npc->transform().Position();
        const float yaw = npc->transform().EulerAngles().y;
        ASSERT_LT(Turn(yaw, 180), 80) << "walking south-west, away from where it started";
        level.Save();

        level.RestartOnTheSlot();
        npc = level.brumlok;
        // The load ran at the start of the frame just stepped.
        const double loadedAt = level.w.f.rt->unscaledTime - level.w.f.step;
        EXPECT_EQ(npc->waypoint, 2) << "the same point of the route";
        EXPECT_LT(glm::distance(npc->transform().Position(), saved), 0.1f);
        EXPECT_LT(Turn(npc->transform().EulerAngles().y, yaw), 1);
        // On along the straight line from where it was saved to that point, at its walking pace.
        const Vector3 way = glm::normalize(Vector3(-4, 0, 0) - saved);
        for (int k = 1; k <= 4; ++k) {
            while (level.w.f.rt->unscaledTime < loadedAt + 0.5 * k - 1e-4)
                level.w.Frames(1);
            Vector3 gone = npc->transform().Position() - saved;
            gone.y = 0;
            float along = glm::dot(gone, way);
            EXPECT_NEAR(along, 0.5f * k, 0.15f) << k * 0.5 << " s on";
            EXPECT_LT(glm::length(gone - along * way), 0.1f) << k * 0.5 << " s on";
            EXPECT_LT(Turn(npc->transform().EulerAngles().y, yaw), 3) << k * 0.5 << " s on";
        }
        EXPECT_EQ(npc->waypoint, 2);
    }
}
