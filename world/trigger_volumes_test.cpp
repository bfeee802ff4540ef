// Trigger volumes walked into by a player body: hints with their key names and delays, event
// volumes that fire once or again after each exit, tag-filtered enter/exit lists, and a one-shot
// animation with its sound.
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "framework/input_controller.h"
#include "framework/json_manager.h"
#include "framework/save_game_handler.h"
#include "framework/save_load_scriptable.h"
#include "framework/vrex_game_manager.h"
#include "world/autosave.h"
#include "world/trigger_animation.h"
#include "world/trigger_event.h"
#include "world/trigger_events.h"
#include "world/trigger_hint.h"

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

using namespace engine;
using engine::testing::SceneFixture;

namespace {

// A player body that steps in and out of volumes placed along the x axis.
struct Walk {
    SceneFixture f;
    GameObject* player = nullptr;
    GameObject* antagonist = nullptr;
    Vrex_GameManager* gm = nullptr;
    Text* hint = nullptr;
    InputController* input = nullptr;
    GameObject* marker = nullptr;

    // Both bodies wait off the x axis, at z -20 and -40, while the volumes are two units wide
    // around z 0, so nothing is entered until a test calls StepTo.
    Walk() {
        player = Body("Player", "Player", {0, 0, -20});
        antagonist = Body("Brute", "Flesh", {0, 0, -40});
        GameObject* manager = GameObject::Create("GameManager");
        gm = manager->AddComponent<Vrex_GameManager>();
        input = manager->AddComponent<InputController>();
        // The one binding added here: a hint naming {Use} finds F, while {Jump} has no entry to
        // find.
        input->InputsList.emplace_back("Use", KeyCode::F, Handle<GameObject>());
        GameObject* notice = GameObject::Create("HintNotice");
        hint = GameObject::Create("HintText")->AddComponent<Text>();
        gm->HintNotification = notice;
        gm->HintText = hint;
        marker = GameObject::Create("Marker");
        f.Frames(1);
    }
    GameObject* Body(const char* name, const char* tag, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->SetTag(tag);
        go->transform().SetPosition(at);
        go->AddComponent<BoxCollider>();
        // A trigger reports only when a rigidbody takes part; a kinematic one is not pulled down
        // by gravity, so the body stays where StepTo puts it.
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return go;
    }
    // The box reaches one unit to each side of x, so volumes at 0 and 10 do not overlap. No frame
    // is run here, so a test can fill in the component's fields before its first frame.
    template <typename T> T* Volume(const char* name, float x) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({x, 0, 0});
        auto* box = go->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        return go->AddComponent<T>();
    }
    // Sets the position outright instead of walking there: going from -20 to 10 does not pass
    // through a volume at 0. The two frames give the physics time to report the enter or exit.
    void StepTo(GameObject* who, float x) {
        who->transform().SetPosition({x, 0, 0});
        f.Frames(2);
    }
    void Leave(GameObject* who) { StepTo(who, -20); }
    // Stores the call as target, method name and argument, as data would hold it, instead of a C++
    // listener; the tag test thus also runs the lookup by name.
    static void CallMarker(UIEvent& list, GameObject* target, bool active) {
        PersistentCall call;
        call.target = Handle<GameObject>(target);
        call.method = "SetActive";
        call.argument = Value(active);
        list.persistentCalls.push_back(call);
    }
};

} // namespace

TEST(TriggerVolumes, AHintNamesTheBoundKeyAndShowsOnceAtOnceOrAfterItsDelay) {
    // Use is bound to F by the fixture. A brace that is never closed leaves the text as written,
    // an input with no binding reads None, and the last case waits for 2 seconds.
    struct Case {
        const char* text;
        float showAfter;
        const char* shown; // empty: shows nothing
    } cases[] = {
        {"Press {Use} to open", 0, "Press F to open"},
        {"Press {Use to open", 0, "Press {Use to open"},
        {"Press {Jump} to leap", 0, "Press None to leap"},
        {"Wait for it", 2, "Wait for it"},
    };
    for (const Case& c : cases) {
        Walk w;
        auto* hint = w.Volume<TriggerHint>("Hint", 0);
        hint->Hint = c.text;
        hint->ShowAfter = c.showAfter;
        w.f.Frames(1);
        // Emptied so that the checks below see only what this hint writes.
        w.hint->SetText("");
        w.StepTo(w.player, 0);
        if (c.showAfter > 0) {
            EXPECT_EQ(w.hint->GetText(), "") << c.text;
            w.Leave(w.player);
            w.StepTo(w.player, 0); // re-entering meanwhile changes nothing
            w.f.Seconds(1.88f);    // 98 fixed steps counted of the 100
            EXPECT_EQ(w.hint->GetText(), "") << c.text;
            // Two seconds are 100 steps of 0.02: 94 pass in the 1.88 seconds and four in the
            // frames of leaving and re-entering, so these two frames bring the hint up.
            w.f.Frames(2);
        }
        EXPECT_EQ(w.hint->GetText(), c.shown) << c.text;
        EXPECT_EQ(hint->Hint, c.shown) << "the key name is kept in the text";
        EXPECT_TRUE(hint->isShown);
        w.hint->SetText("");
        w.Leave(w.player);
        w.StepTo(w.player, 0);
        // Longer than the longest delay in the table, so a delayed hint that started again would
        // have shown by now.
        w.f.Seconds(2.1f);
        EXPECT_EQ(w.hint->GetText(), "") << c.text << ": shown once";
    }
}

TEST(TriggerVolumes, AHintSoundNeedsASourceAndPlaysEvenForAnEmptyHint) {
    Walk w;
    auto* clip = AudioClip::Create("hint_chime", 0.3f);
    auto* quiet = w.Volume<TriggerHint>("Quiet", 0);
    quiet->HintSound = clip;
    auto* chime = w.Volume<TriggerHint>("Chime", 10);
    chime->HintSound = clip;
    // Only this volume gets an AudioSource, and it gets it before the first frame, in which the
    // hint looks for one and sets it up.
    auto* source = chime->gameObject().AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->spatialBlend = 1;
    w.f.Frames(1);
    EXPECT_TRUE(w.f.log.Contains("[TriggerHint] HintSound require an a AudioSource Component!"));
    EXPECT_EQ(source->spatialBlend, 0) << "the hint's source is made flat";
    w.StepTo(w.player, 10);
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Start, "hint_chime"), 1);
    EXPECT_TRUE(chime->isShown) << "an empty hint with a sound counts as shown";
    // The volume without a source still counts as shown, but the clip's start count stays at the 1
    // it had from the other volume.
    w.StepTo(w.player, 0);
    EXPECT_TRUE(quiet->isShown);
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Start, "hint_chime"), 1);
}

TEST(TriggerVolumes, ARestoredHintKeepsItsShownAndEnabledState) {
    struct Case {
        const char* block;
        bool shows;
    } cases[] = {
        {R"({"enabled":true,"isShown":true})", false},
        {R"({"enabled":false,"isShown":false})", false},
        {R"({"enabled":true,"isShown":false})", true},
        {R"({"enabled":"yes","isShown":7})", true}, // a damaged block leaves the volume as it is
    };
    for (const Case& c : cases) {
        Walk w;
        auto* hint = w.Volume<TriggerHint>("Hint", 0);
        hint->Hint = "Look up";
        w.f.Frames(1);
        // Loaded after the first frame, so the block has to hold against whatever the start of the
        // component set.
        hint->OnLoad(Json::parse(c.block));
        w.StepTo(w.player, 0);
        EXPECT_EQ(w.hint->GetText() == "Look up", c.shows) << c.block;
        // Compared with the live component, not with the block: in the third case the hint has
        // been shown by now, so isShown is saved as true although false was loaded.
        Json saved = *hint->OnSave();
        EXPECT_EQ(saved["enabled"], hint->Enabled()) << c.block;
        EXPECT_EQ(saved["isShown"], hint->isShown) << c.block;
    }
}

TEST(TriggerVolumes, EventVolumesFireOnceOrAgainAfterEachExit) {
    Walk w;
    auto* once = w.Volume<TriggerEvent>("Once", 0);
    auto* again = w.Volume<TriggerEvent>("Again", 10);
    again->Mode = TriggerEvent::modes::MoreTimes;
    int onceFired = 0, againFired = 0;
    once->triggerEvent.AddListener([&] { ++onceFired; });
    again->triggerEvent.AddListener([&] { ++againFired; });
    for (int visit = 0; visit < 3; ++visit) {
        w.StepTo(w.player, 0);
        w.Leave(w.player);
        w.StepTo(w.player, 10);
        w.f.Frames(3); // standing inside fires nothing more
        w.Leave(w.player);
    }
    // The player's last exit has made this volume ready again, so a count still at 3 means that
    // the Flesh tag was turned away, not that the volume was spent.
    w.StepTo(w.antagonist, 10);
    EXPECT_EQ(onceFired, 1);
    EXPECT_EQ(againFired, 3) << "only the player sets it off";
}

TEST(TriggerVolumes, EnterAndExitListsFollowTheAllowedTagsEveryTime) {
    Walk w;
    auto* lists = w.Volume<TriggerEvents>("Gate", 0);
    lists->allowedTags = {"Flesh"};
    // Entering switches the marker off and leaving switches it on, so its state tells which of the
    // two lists ran last.
    Walk::CallMarker(lists->EnterEvent, w.marker, false);
    Walk::CallMarker(lists->ExitEvent, w.marker, true);
    auto* none = w.Volume<TriggerEvents>("Nobody", 10);
    int noneFired = 0;
    none->EnterEvent.AddListener([&] { ++noneFired; });
    w.StepTo(w.player, 0);
    EXPECT_TRUE(w.marker->ActiveSelf()) << "the player's tag is not on the list";
    for (int visit = 0; visit < 2; ++visit) {
        // The player is still standing inside from the step before, so the exits seen here are the
        // antagonist's alone.
        w.StepTo(w.antagonist, 0);
        EXPECT_FALSE(w.marker->ActiveSelf());
        w.Leave(w.antagonist);
        EXPECT_TRUE(w.marker->ActiveSelf());
    }
    EXPECT_TRUE(w.f.log.Contains("TriggerEvents 'Gate': entered by Brute"));
    w.StepTo(w.player, 10);
    w.StepTo(w.antagonist, 10);
    EXPECT_EQ(noneFired, 0) << "an empty tag list lets nothing in";
}

TEST(TriggerVolumes, AnAnimationVolumePlaysItsClipAndSoundOnce) {
    Walk w;
    GameObject* door = GameObject::Create("CupboardDoor");
    door->transform().SetPosition({4, 1, 0});
    auto* animation = door->AddComponent<Animation>();
    animation->playAutomatically = false;
    animation->clip = AnimationClip::Create("CupboardSwing", 1);
    auto* volume = w.Volume<TriggerAnimation>("Cupboard", 0);
    volume->AnimationObject = door;
    volume->AnimationSound = AudioClip::Create("cupboard_creak", 0.5f);
    w.f.Frames(1);
    w.StepTo(w.antagonist, 0);
    EXPECT_FALSE(animation->IsPlaying());
    w.Leave(w.antagonist);
    w.StepTo(w.player, 0);
    EXPECT_TRUE(animation->IsPlaying("CupboardSwing"));
    w.Leave(w.player);
    // Outlasts the clip of 1 second, so an animation playing after the second entry could only be
    // a restart.
    w.f.Seconds(1.2f);
    w.StepTo(w.player, 0);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Start, "cupboard_creak"), 1);
}

TEST(TriggerVolumes, AnAutosaveWritesOneSlotSavePerSceneLife) {
    Walk w;
    SaveLoadScriptable settings;
    settings.cipherKey = "fedcba9876543210"; // this test's own key
    auto* handler = w.gm->gameObject().AddComponent<SaveGameHandler>();
    handler->SaveLoadSettings = Handle<SaveLoadScriptable>(&settings);
    handler->player = w.player;
    w.Volume<Autosave>("Autosave", 0);
    w.f.Frames(1);
    for (int visit = 0; visit < 3; ++visit) {
        w.StepTo(w.player, 0);
        // Saving can take real time, which stepped frames do not provide, so each round also
        // sleeps 1 ms. The cap of 500 rounds ends the loop if saving never finishes.
        for (int i = 0; i < 500 && handler->IsSaving(); ++i) {
            usleep(1000);
            w.f.Frames(1);
        }
        w.Leave(w.player);
    }
    std::string folder =
        Brackwell::JsonManager::JsonManager::GetFilePath(Brackwell::JsonManager::FilePath::GameSavesPath);
    EXPECT_TRUE(Files::Exists(folder + "Save0.sav"));
    EXPECT_FALSE(Files::Exists(folder + "Save1.sav")) << "entering again saves nothing more";
}
