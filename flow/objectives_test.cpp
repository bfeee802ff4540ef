#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "flow/load_scene.h"
#include "flow/objective_manager.h"
#include "flow/trigger_objective.h"
#include "framework/constants.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {
struct Objectives {
    SceneFixture f;
    ObjectiveManager* om = nullptr;
    GameObject* content = nullptr;
    Objectives() {
        Constants::SetCurrentActPlaying(0);
        GameObject* row = GameObject::Create("Row");
        row->AddComponent<engine::Text>();
        row->SetActive(false);
        content = GameObject::Create("Content");
        om = GameObject::Create("GameManager")->AddComponent<ObjectiveManager>();
        om->ObjectiveTemplate.Reset(row);
        om->ObjectivesContent.Reset(content);
        om->acts = {{{{"Find the key", 1, 0}, {"Collect 3 fuses", 3, 1}}}};
        f.Frames(1);
    }
    std::string RowText(int i) {
        return content->transform().GetChild(i)->gameObject().GetComponent<engine::Text>()->GetText();
    }
};
} // namespace

TEST(ObjectiveManager, RestoredObjectivesTakeTheActListsTextAndCounts) {
    Objectives o;
    o.om->AddObjectiveModel(ObjectiveModel(1, 9, false, true));
    o.om->AddObjectiveModel(ObjectiveModel(0, 1, true, false));
    ASSERT_EQ(o.om->objectiveCache.size(), 1u) << "a completed objective is dropped";
    const ObjectiveModel& m = o.om->objectiveCache[0];
    EXPECT_EQ(m.identifier, 1);
    EXPECT_EQ(m.toComplete, 3) << "the list's target replaces the saved one";
    EXPECT_EQ(m.completeCount, 1);
    EXPECT_TRUE(m.isHintAvaiable);
    EXPECT_EQ(o.RowText(0), "Collect 3 fuses");

    for (int bad : {-1, 2}) {
        o.om->AddObjectiveModel(ObjectiveModel(bad, 1, false, false));
        EXPECT_TRUE(
            o.f.log.Contains("Objective " + std::to_string(bad) + " is not in the objectives of act 0"));
    }
    EXPECT_EQ(o.om->objectiveCache.size(), 1u);
}

TEST(TriggerObjective, EachKindGivesOrCompletesOnce) {
    Objectives o;
    auto* give = GameObject::Create("Note")->AddComponent<TriggerObjective>();
    give->objectiveID = 0;
    give->gameObject().SendMessage("UseObject");
    ASSERT_EQ(o.om->objectiveCache.size(), 1u);
    EXPECT_EQ(o.RowText(0), "Find the key");

    auto* swap = GameObject::Create("Key")->AddComponent<TriggerObjective>();
    swap->triggerType = TriggerObjective::TriggerType::CompleteAndNew;
    swap->objectiveID = 0;
    swap->newObjectiveID = 1;
    swap->UseObject();
    swap->UseObject();
    o.f.Frames(1);
    ASSERT_EQ(o.om->objectiveCache.size(), 1u);
    EXPECT_EQ(o.om->objectiveCache[0].identifier, 1);
    EXPECT_EQ(o.content->transform().ChildCount(), 1);

    auto* done = GameObject::Create("Fusebox")->AddComponent<TriggerObjective>();
    done->triggerType = TriggerObjective::TriggerType::CompleteObjective;
    done->objectiveID = 1;
    done->UseObject();
    EXPECT_TRUE(o.om->objectiveCache.empty());
}

TEST(LoadScene, SetPrefsStoresTheFlagWithoutAnAdManager) {
    SceneFixture f;
    auto* setter = GameObject::Create("Setter")->AddComponent<LoadScene>();
    setter->SetPrefs("ChangeWayPoint");
    EXPECT_EQ(engine::StoredSettings::GetInt("ChangeWayPoint", 0), 1);
    EXPECT_FALSE(f.log.Contains("----------------------------Log:"));
}
