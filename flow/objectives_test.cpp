#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/in_house_item_counter.h"
#include "flow/load_scene.h"
#include "flow/objective_item_setting.h"
#include "flow/objective_manager.h"
#include "flow/objective_notification.h"
#include "flow/objective_ui_optimizer.h"
#include "flow/trigger_objective.h"
#include "framework/constants.h"
#include "framework/notification.h"
#include "framework/vrex_game_manager.h"
#include "world/interactive_item.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::StoredSettings;
using engine::testing::SceneFixture;

namespace {

GameObject* TextObject(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<engine::Text>();
    if (parent) go->transform().SetParent(&parent->transform(), false);
    return go;
}

std::string TextOf(GameObject* go) {
    auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
}

// A play scene's story parts: the game manager and its objective manager over one act asset per
// act index, a row and a notice template, the list panel, the current-task label and the start
// triggers of acts 0 and the tutorial.
struct Story {
    SceneFixture f;
    GameObject* gmObject = nullptr;
    Vrex_GameManager* gm = nullptr;
    ObjectiveManager* om = nullptr;
    GameObject* player = nullptr;
    GameObject* list = nullptr;
    GameObject* content = nullptr;
    GameObject* notices = nullptr;
    GameObject* task = nullptr;
    GameObject* buttons = nullptr;
    GameObject* actEnd = nullptr;
    GameObject* firstEnd = nullptr;
    std::vector<TriggerObjective*> starts;

    explicit Story(int act = 0, std::vector<ObjectivesScriptable::Objective> list0 = Default()) {
        Constants::SetCurrentActPlaying(act);
        player = GameObject::Create("Player");
        gmObject = GameObject::Create("GameManager");
        gmObject->SetActive(false);
        gm = gmObject->AddComponent<Vrex_GameManager>();
        om = gmObject->AddComponent<ObjectiveManager>();
        gm->Player.Reset(player);
        for (int i = 0; i < 5; ++i) {
            auto asset = std::make_unique<ObjectivesScriptable>();
            asset->Objectives = list0;
            if (i > 0) asset->Objectives[0].objectiveText = "Act index " + std::to_string(i);
            om->SceneObjectives.emplace_back(static_cast<ObjectivesScriptable*>(
                f.rt->Assets().AddAsset(std::move(asset), "act" + std::to_string(i))));
            GameObject* point = GameObject::Create("Point" + std::to_string(i));
            point->transform().SetPosition({static_cast<float>(i), 0, 0});
            om->Objective_CheckPoints.emplace_back(point);
            GameObject* start = GameObject::Create("Start" + std::to_string(i));
            start->SetActive(false);
            auto* trigger = start->AddComponent<TriggerObjective>();
            trigger->objectivesID = {0};
            starts.push_back(trigger);
            om->ActObjectiveUpdator.emplace_back(trigger);
        }
        GameObject* row = GameObject::Create("ObjectiveRow");
        row->SetActive(false);
        TextObject("Text", row);
        TextObject("Label", row);
        auto* tick = row->AddComponent<engine::Image>();
        tick->SetEnabled(false);
        row->AddComponent<ObjectiveNotification>()->checkbox.Reset(tick);
        GameObject* notice = TextObject("Notice", nullptr);
        notice->SetActive(false);
        notice->AddComponent<Notification>()->Graphic.Reset(notice);
        list = GameObject::Create("Objectives");
        GameObject* scroll = GameObject::Create("Scroll");
        scroll->transform().SetParent(&list->transform(), false);
        content = GameObject::Create("Content");
        content->transform().SetParent(&scroll->transform(), false);
        notices = GameObject::Create("Notices");
        task = GameObject::Create("CurrentTask");
        TextObject("Task", task);
        task->SetActive(false);
        buttons = GameObject::Create("Buttons");
        actEnd = GameObject::Create("ActComplete");
        actEnd->SetActive(false);
        firstEnd = GameObject::Create("FirstActEnd");
        firstEnd->SetActive(false);
        om->ObjectiveTemplate.Reset(row);
        om->PushObjectiveTemplate.Reset(notice);
        om->ObjectivesUI.Reset(list);
        om->PushObjectivesUI.Reset(notices);
        gm->curr_Task_Text.Reset(task);
        gm->GameplayButtonsPanel.Reset(buttons);
        gm->ActCompletePanal.Reset(actEnd);
        gm->tutorialPanel.Reset(firstEnd);
        gmObject->SetActive(true);
        f.Frames(1);
    }
    static std::vector<ObjectivesScriptable::Objective> Default() {
        return {{"Find the key", "Find the cellar key", 1, 0, true},
                {"Open the cellar", "Open the cellar door", 1, 1, true},
                {"Fuses", "Fit the fuses {0}/{1}", 3, 2, false},
                {"Odd", "A lone {0} stays", 2, 3, false}};
    }
    std::string Notice() const {
        engine::Transform& t = notices->transform();
        for (int i = t.ChildCount() - 1; i >= 0; --i)
            if (!t.GetChild(i)->gameObject().IsDestroyPending()) return TextOf(&t.GetChild(i)->gameObject());
        return "";
    }
    std::string Task() const {
        return task->ActiveSelf() ? TextOf(&task->transform().GetChild(0)->gameObject()) : "";
    }
    ObjectiveModel& Shown(int id) {
        for (auto& m : om->objectiveCache)
            if (m->identifier == id) return *m;
        static ObjectiveModel none;
        ADD_FAILURE() << "objective " << id << " is not shown";
        return none;
    }
    std::string RowText(int id) {
        return TextOf(&Shown(id).objective.Get()->transform().GetChild(0)->gameObject());
    }
    bool Ticked(int id) { return Shown(id).objective.Get()->GetComponent<engine::Image>()->Enabled(); }
};

} // namespace

// Each act's index into the per-act arrays: the tutorial at 4, the act after the last at 0 when
// the scene wakes; the start trigger of the act after the last is not there, and that is said.
TEST(ObjectiveManager, WakeTakesTheActsAssetStartPointAndStartTrigger) {
    struct Case {
        int act, index;
        bool startTrigger;
    } cases[] = {{0, 0, true}, {2, 2, true}, {-1, 4, true}, {9, 0, false}};
    for (const Case& c : cases) {
        Story s(c.act);
        SCOPED_TRACE(c.act);
        EXPECT_EQ(s.player->transform().Position().x, static_cast<float>(c.index));
        ASSERT_EQ(s.om->objectives.size(), 4u);
        EXPECT_EQ(s.om->objectives[0]->objectiveText,
                  c.index ? "Act index " + std::to_string(c.index) : std::string("Find the cellar key"));
        const int startIndex = c.act == -1 ? 4 : c.act;
        if (c.startTrigger)
            EXPECT_TRUE(s.starts[startIndex]->gameObject().ActiveSelf());
        else
            EXPECT_TRUE(s.f.log.Contains("no start trigger for act index 9"));
    }
}

// Announce one: its row, its notice, the current task; a count of three completes on the third
// step and only then is stored, ticked and noticed; a lone "{0}" is never formatted.
TEST(ObjectiveManager, AnnouncesCountsAndCompletes) {
    Story s;
    s.om->AddObjective(2, 3, true);
    EXPECT_EQ(s.RowText(2), "Fit the fuses {0}/{1}");
    EXPECT_EQ(s.Notice(), "Fit the fuses 0/3");
    s.f.Frames(1);
    EXPECT_TRUE(s.list->ActiveSelf());
    EXPECT_EQ(s.RowText(2), "Fit the fuses 0/3");
    s.om->AddObjective(0, 3, true);
    EXPECT_EQ(s.Task(), "FIND THE KEY");

    for (int step = 1; step <= 2; ++step) {
        s.om->CompleteObjective(2, true, true);
        s.f.Frames(1);
        EXPECT_EQ(s.RowText(2), "Fit the fuses " + std::to_string(step) + "/3");
        EXPECT_FALSE(s.Shown(2).isCompleted);
    }
    EXPECT_FALSE(Constants::GetObjectiveStatus(0, 2));
    s.om->CompleteObjective(2, true, true);
    EXPECT_TRUE(s.Shown(2).isCompleted);
    EXPECT_TRUE(s.Ticked(2));
    EXPECT_EQ(s.Notice(), "Objective Updated");
    EXPECT_EQ(StoredSettings::GetInt("ObjectiveStatus_0_2", 0), 1);
    s.om->CompleteObjective(2, true, true);
    EXPECT_EQ(s.Shown(2).completion, 3) << "a completed objective counts no further";

    s.om->AddObjective(3, 3, false);
    s.f.Frames(1);
    EXPECT_EQ(s.RowText(3), "A lone {0} stays");
}

// Several at once go under the list's inner content with their task numbers; a pre-completed
// one is never shown; an identifier the act does not have is said and skipped.
TEST(ObjectiveManager, AnnouncesSeveralAndRefusesPreCompleted) {
    Story s;
    s.om->PreCompleteObjective(1);
    EXPECT_EQ(s.Notice(), "Objective Pre-Completed");
    s.om->AddObjectives({0, 1, 2, 7}, 3, true);
    ASSERT_EQ(s.om->objectiveCache.size(), 2u);
    EXPECT_EQ(s.content->transform().ChildCount(), 2);
    EXPECT_EQ(TextOf(&s.Shown(2).objective.Get()->transform().GetChild(1)->gameObject()), "TASK - 3");
    EXPECT_EQ(s.Notice().rfind("You have new objectives, press [", 0), 0u) << s.Notice();
    EXPECT_TRUE(s.f.log.Contains("objective 7 is not in the objectives of act 0"));

    s.om->AddObjective(1, 3, true);
    EXPECT_FALSE(s.om->ContainsObjective(1));
    s.om->AddObjectives({3}, 3, false);
    EXPECT_EQ(s.Notice(), "A lone {0} stays") << "one alone pushes its own text, unformatted";
}

// The current task is named by identifier: after a restore whose first objective was done (so
// it is not shown), the next objective's name shows, not whatever sits at that place in the list.
TEST(ObjectiveManager, CurrentTaskIsFoundByIdentifier) {
    Story s;
    s.om->AddObjectiveModel(ObjectiveModel(0, 1, true, false));
    s.om->AddObjectiveModel(ObjectiveModel(1, 5, false, false));
    s.om->AddObjectiveModel(ObjectiveModel(2, 1, false, false));
    ASSERT_EQ(s.om->objectiveCache.size(), 2u);
    EXPECT_EQ(s.Shown(1).toComplete, 1) << "the asset's target replaces the saved one";
    s.om->CustomPushObjectiveText(0);
    EXPECT_EQ(s.Task(), "OPEN THE CELLAR");
    s.om->CustomPushObjectiveText(1);
    EXPECT_EQ(s.Task(), "FUSES");
}

// The act ends once every shown objective is done: the total rises, the next act is stored, the
// play buttons go, and a second later the first act end opens its panel and marks the first time.
TEST(ObjectiveManager, ActEndsWhenEveryShownObjectiveIsDone) {
    struct Case {
        int act, total, firstTime;
        int totalAfter, actAfter;
        bool completePanel;
    } cases[] = {{0, 0, 0, 1, 1, false}, {1, 2, 1, 2, 2, true}, {-1, 0, 1, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.act);
        Story s(c.act);
        StoredSettings::SetInt("Act_no_total", c.total);
        StoredSettings::SetInt("firstTime", c.firstTime);
        s.om->AddObjective(0, 3, false);
        s.om->AddObjective(1, 3, false);
        s.om->CompleteObjective(0, false, false);
        EXPECT_TRUE(s.buttons->ActiveSelf()) << "one shown objective is still open";
        s.om->CompleteObjective(1, false, false);
        EXPECT_FALSE(s.buttons->ActiveSelf());
        EXPECT_EQ(Constants::TotalActsCompleted(), c.totalAfter);
        s.f.Seconds(1.1f);
        EXPECT_EQ(s.actEnd->ActiveSelf(), c.completePanel);
        EXPECT_EQ(s.firstEnd->ActiveSelf(), !c.completePanel);
        EXPECT_EQ(StoredSettings::GetInt("firstTime", 0), 1);
        EXPECT_EQ(Constants::CurrentActPlaying(), c.actAfter);
    }
}

// The next-act button after the last act starts the store over but keeps the gate's answers as
// they were: a child's age, and a consent that was never asked stays never asked.
TEST(ObjectiveManager, ResetAfterTheLastActKeepsTheGatesAnswers) {
    struct Case {
        bool consentStored;
        int consent;
    } cases[] = {{true, 0}, {true, 1}, {false, 0}};
    for (const Case& c : cases) {
        Story s(9);
        if (c.consentStored) StoredSettings::SetInt("isConsentYes", c.consent);
        StoredSettings::SetInt("PlayerAge", 10);
        StoredSettings::SetInt("Act_no_total", 9);
        s.om->ResetObjectivesForNextAvt();
        EXPECT_EQ(StoredSettings::HasKey("isConsentYes"), c.consentStored);
        if (c.consentStored) {
            EXPECT_EQ(StoredSettings::GetInt("isConsentYes", -1), c.consent);
        }
        EXPECT_EQ(StoredSettings::GetInt("PlayerAge", 16), 10);
        EXPECT_EQ(StoredSettings::GetInt("firstTime", 0), 1);
        EXPECT_FALSE(StoredSettings::HasKey("Act_no_total"));
    }
}

// The next act in the same scene rebuilds the lists from that act's asset and sets off its start.
TEST(ObjectiveManager, NextActRebuildsInTheSameScene) {
    Story s(0);
    s.om->AddObjective(0, 3, false);
    Constants::SetCurrentActPlaying(2);
    s.om->ResetObjectivesForNextAvt();
    EXPECT_TRUE(s.om->objectiveCache.empty());
    EXPECT_EQ(s.om->objectives[0]->objectiveText, "Act index 2");
    EXPECT_TRUE(s.starts[2]->gameObject().ActiveSelf());
}

// What each kind of trigger does, called the three ways: the volume and the use message act once
// and not for a world item; OnTrigger and the item event act every time.
TEST(TriggerObjective, EachKindAnnouncesCompletesOrWaits) {
    Story s;
    auto* announce = GameObject::Create("Note")->AddComponent<TriggerObjective>();
    announce->objectivesID = {1, 2};
    s.om->AddObjective(1, 3, false);
    s.f.Frames(1);
    announce->OnTrigger();
    EXPECT_EQ(s.Notice(), "Fit the fuses 0/3") << "2 alone is announced, with its own text";

    auto* complete = GameObject::Create("Fusebox")->AddComponent<TriggerObjective>();
    complete->triggerType = TriggerObjective::TriggerType::Complete;
    complete->objective = 0;
    complete->UseObject();
    EXPECT_FALSE(complete->isTriggered) << "0 is neither shown nor pre-completable";
    EXPECT_EQ(s.Task(), "OPEN THE CELLAR") << "the next objective's name shows all the same";

    auto* swap = GameObject::Create("Door")->AddComponent<TriggerObjective>();
    swap->triggerType = TriggerObjective::TriggerType::CompleteAndNew;
    swap->objective = 0;
    swap->objectivesID = {3};
    swap->newWhenContains = true;
    swap->OnTrigger();
    EXPECT_FALSE(s.om->ContainsObjective(3));
    swap->newWhenContains = false;
    swap->OnTrigger();
    EXPECT_TRUE(s.om->ContainsObjective(3));

    complete->objective = 1;
    complete->UseObject();
    EXPECT_TRUE(s.Shown(1).isCompleted);
    complete->objective = 2;
    complete->UseObject();
    EXPECT_EQ(s.Shown(2).completion, 0) << "the use message acts once";
    complete->DoEvent();
    complete->OnTrigger();
    EXPECT_EQ(s.Shown(2).completion, 2);

    GameObject* key = GameObject::Create("Key");
    key->AddComponent<InteractiveItem>();
    auto* carried = key->AddComponent<TriggerObjective>();
    carried->triggerType = TriggerObjective::TriggerType::Complete;
    carried->objective = 2;
    s.f.Frames(1);
    carried->UseObject();
    EXPECT_EQ(s.Shown(2).completion, 2) << "a world item's trigger fires on its pick-up, not on use";
}

// The drop zone completes one objective per kind of item; an item brought before its objective
// is shown leaves the kind open, so that it can still complete the objective once shown.
TEST(InHouseItemCounter, EachKindCompletesItsObjectiveOnce) {
    Story s;
    GameObject* box = GameObject::Create("FuseBox");
    auto* trigger = box->AddComponent<TriggerObjective>();
    trigger->triggerType = TriggerObjective::TriggerType::Complete;
    auto* counter = box->AddComponent<InHouseItemCounter>();
    counter->ObjectivesTags = {"Objective"};
    counter->actObjectiveInfo = {{"Act 1", {{"Fuse", 7, 2, false}, {"Key", 3, 0, false}}}};
    auto item = [&](int id, const std::string& tag) {
        GameObject* go = GameObject::Create("Item");
        go->SetTag(tag);
        go->AddComponent<InteractiveItem>()->InventoryID = id;
        return go->AddComponent<engine::BoxCollider>();
    };
    s.f.Frames(1);
    counter->OnTriggerEnter(*item(7, "Objective"));
    s.om->AddObjective(2, 3, false);
    counter->OnTriggerEnter(*item(7, "Untagged"));
    EXPECT_EQ(s.Shown(2).completion, 0) << "only tagged objects count";
    counter->OnTriggerEnter(*item(7, "Objective"));
    counter->OnTriggerEnter(*item(7, "Objective"));
    counter->OnTriggerEnter(*item(9, "Objective"));
    EXPECT_EQ(s.Shown(2).completion, 1);
}

// Two seconds in, the stored status of every act up to the current one switches its objects;
// the current act's shown objectives are ticked, quietly.
TEST(ObjectiveItemSetting, ReplaysStoredObjectivesOfEveryActSoFar) {
    Story s(2);
    std::vector<GameObject*> hidden, shown;
    auto* setting = GameObject::Create("Restore")->AddComponent<ObjectiveItemSetting>();
    setting->objectiveManager.Reset(s.om);
    for (int a = 0; a < 3; ++a) {
        ObjectiveItemSetting::ActsObjectiveData act{"Act", {}};
        for (int i = 0; i < 2; ++i) {
            GameObject* before = GameObject::Create("Before");
            GameObject* after = GameObject::Create("After");
            after->SetActive(false);
            hidden.push_back(before);
            shown.push_back(after);
            act.objectiveData.push_back({"", after, before});
        }
        setting->actsObjectiveData.push_back(act);
    }
    for (int a = 0; a < 3; ++a)
        Constants::SetObjectiveStatus(a, 1, 1);
    s.om->AddObjective(1, 3, false);
    s.f.Seconds(1.9f);
    EXPECT_TRUE(hidden[1]->ActiveSelf());
    s.f.Seconds(0.2f);
    for (int a = 0; a < 3; ++a) {
        EXPECT_FALSE(hidden[a * 2 + 1]->ActiveSelf()) << a;
        EXPECT_TRUE(shown[a * 2 + 1]->ActiveSelf()) << a;
        EXPECT_TRUE(hidden[a * 2]->ActiveSelf()) << a;
    }
    EXPECT_TRUE(s.Ticked(1));
    EXPECT_NE(s.Notice(), "Objective Updated") << "the replay shows no notice";

    Constants::SetCurrentActPlaying(9);
    setting->SettingObjective();
    EXPECT_TRUE(s.f.log.Contains("no objective data for act 3"));
}

TEST(LoadScene, SetPrefsStoresTheFlagWithoutAnAdManager) {
    SceneFixture f;
    auto* setter = GameObject::Create("Setter")->AddComponent<LoadScene>();
    setter->SetPrefs("ChangeWayPoint");
    EXPECT_EQ(engine::StoredSettings::GetInt("ChangeWayPoint", 0), 1);
    EXPECT_FALSE(f.log.Contains("----------------------------Log:"));
}

// A row passing through the list's volume hides or shows its inner parts; other objects pass.
TEST(ObjectiveUIOptimizer, HidesTheInnerPartsOfRowsPassingThrough) {
    Story s;
    s.om->AddObjective(0, 3, false);
    GameObject* row = s.Shown(0).objective.Get();
    auto* rowCollider = row->AddComponent<engine::BoxCollider>();
    auto* hide = GameObject::Create("Top")->AddComponent<ObjectiveUIOptimizer>();
    hide->OnTriggerEnter(*rowCollider);
    EXPECT_FALSE(row->transform().GetChild(0)->gameObject().ActiveSelf());
    EXPECT_FALSE(row->transform().GetChild(1)->gameObject().ActiveSelf());
    auto* show = GameObject::Create("Middle")->AddComponent<ObjectiveUIOptimizer>();
    show->onTriggerEnterStatus = true;
    show->OnTriggerEnter(*rowCollider);
    EXPECT_TRUE(row->transform().GetChild(0)->gameObject().ActiveSelf());

    GameObject* other = GameObject::Create("Panel");
    TextObject("Child", other);
    hide->OnTriggerEnter(*other->AddComponent<engine::BoxCollider>());
    EXPECT_TRUE(other->transform().GetChild(0)->gameObject().ActiveSelf());
}
