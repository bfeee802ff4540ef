// An antagonist's record through the save handler: written into a slot file with the rest of
// the scene, and read back from it when the game starts again on that slot.
#include "antagonists/npc_test_support.h"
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

    SavedLevel() { Populate(); }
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
