// The tape player and its television through every state of the mechanism: insert, play, stop,
// the tape's end, rewind, eject and taking the tape back; power, the game's pause, and the
// shared save block.
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "framework/ui_object_info.h"
#include "player/inventory.h"
#include "world/interactive_item.h"
#include "world/vcr_player.h"
#include "world/vcr_tv.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;
using OSD = VCRTV::OSD;

namespace {

// Given to the deck as InvVideoTapeID and used in every inventory call below; the two must agree
// for the deck to accept the item.
constexpr int kTape = 42;

// The runtime takes ownership, so callers hold a bare pointer that is good as long as the fixture
// keeps its assets. The cast back is valid because the object was made as a T one step earlier.
template <typename T> T* Asset(SceneFixture& f, const std::string& path) {
    return static_cast<T*>(f.rt->Assets().AddAsset(std::make_unique<T>(), path));
}

// A player and its television in the sample's play scene, whose inventory holds the tapes.
struct Rig {
    // Declared first, so it is built before and destroyed after the pointers below, which all lead
    // into its scene.
    SceneFixture f{"data/demo"};
    Inventory* inventory = nullptr;
    VCRPlayer* vcr = nullptr;
    VCRTV* tv = nullptr;
    engine::VideoPlayer* video = nullptr;
    engine::TextMesh* state = nullptr;
    engine::TextMesh* time = nullptr;
    UIObjectInfo* playButton = nullptr;
    engine::BoxCollider* slot = nullptr;
    InteractiveItem* tray = nullptr;
    engine::VideoClip* clip = nullptr;
    std::map<OSD, engine::Texture*> osd;

    // turnOn makes the deck start powered; withTapes = false leaves its tape list empty, for the
    // refusal test.
    explicit Rig(bool turnOn = false, bool withTapes = true) {
        f.rt->LoadSceneNow("GAMEPLAY");
        // Lets the scene come up before the inventory instance is fetched from it.
        f.Frames(2);
        inventory = Inventory::Instance();
        clip = Asset<engine::VideoClip>(f, "videos/home_movie");
        // 75 seconds at 25 frames a second make 1875 frames. The length passes one minute, so both
        // halves of the counter get exercised, and puts the reported end at 74.9.
        clip->length = 75;
        clip->frameRate = 25;

        // Both are built inactive, so that they wake with their fields set, as loaded ones do.
        GameObject* set = GameObject::Create("Television");
        set->SetActive(false);
        tv = set->AddComponent<VCRTV>();
        video = set->AddComponent<engine::VideoPlayer>();
        // Otherwise the video could start by itself once the set is activated, before any tape is
        // in.
        video->playOnAwake = false;
        tv->videoPlayer.Reset(video);
        tv->videoAudio.Reset(set->AddComponent<engine::AudioSource>());
        GameObject* screen = GameObject::Create("Screen");
        screen->transform().SetParent(&set->transform());
        auto* display = screen->AddComponent<engine::MeshRenderer>();
        tv->Display.Reset(display);
        tv->RenderMaterial.Reset(Asset<engine::Material>(f, "materials/tv_screen"));
        tv->OffMaterial.Reset(Asset<engine::Material>(f, "materials/tv_off"));
        int i = 0;
        // Pairs each on-screen picture with the field that SetOsdScreen reads for it.
        for (auto [which, field] : std::vector<std::pair<OSD, engine::Handle<engine::Texture> VCRTV::*>>{
                 {OSD::NoInput, &VCRTV::NoInput},
                 {OSD::InsertTape, &VCRTV::InsertTape},
                 {OSD::Zero, &VCRTV::ZeroZero},
                 {OSD::Pause, &VCRTV::Paused},
                 {OSD::Stop, &VCRTV::Stop},
                 {OSD::Rewind, &VCRTV::Rewind}}) {
            // Every picture gets a texture of its own, because the tests tell pictures apart by
            // comparing pointers; a shared one would let a wrong picture pass.
            engine::Texture* t = Asset<engine::Texture2D>(f, "textures/osd" + std::to_string(i++));
            (tv->*field).Reset(t);
            osd[which] = t;
        }
        // The set is on from its Start, so the tests see its pictures without pressing its button.
        tv->TurnOn = true;

        GameObject* deck = GameObject::Create("TapePlayer");
        deck->SetActive(false);
        auto* anim = deck->AddComponent<engine::Animation>();
        anim->playAutomatically = false;
        // The clip lengths set the timing of the tests: at 0.4 seconds a tape is still going in,
        // and an eject has to allow half a second for its own clip.
        anim->AddClip(engine::AnimationClip::Create("Insert", 0.5f), "Insert");
        anim->AddClip(engine::AnimationClip::Create("Eject", 0.5f), "Eject");
        anim->AddClip(engine::AnimationClip::Create("Take", 0.2f), "Take");
        vcr = deck->AddComponent<VCRPlayer>();
        // The rig fills just this direction of the link. The set's VCR handle, which it needs to
        // report clip time and the tape's end, is not filled here, so a running counter also
        // proves that the way back was connected.
        vcr->TV.Reset(tv);
        vcr->InvVideoTapeID = kTape;
        vcr->InsertAnim = "Insert";
        vcr->EjectAnim = "Eject";
        vcr->TakeAnim = "Take";
        vcr->TurnOn = turnOn;
        vcr->VCRAudio.Reset(deck->AddComponent<engine::AudioSource>());
        vcr->StopSound.Reset(engine::AudioClip::Create("vcr_stop", 0.2f));
        vcr->RewindTapeSound.Reset(engine::AudioClip::Create("vcr_rewind", 1.0f));
        vcr->EjectSound.Reset(engine::AudioClip::Create("vcr_eject", 0.3f));
        // The tag has to equal the itemTag in TapeData, or PickTape would end in a refusal.
        if (withTapes) vcr->VideoTapes.push_back({"home_movie", {}, engine::Handle<engine::VideoClip>(clip)});
        playButton = deck->AddComponent<UIObjectInfo>();
        vcr->PlayStopRewindTrigger.Reset(playButton);
        slot = deck->AddComponent<engine::BoxCollider>();
        vcr->InsertTrigger.Reset(slot);
        auto text = [&](const char* name) {
            GameObject* o = GameObject::Create(name);
            o->transform().SetParent(&deck->transform());
            return o->AddComponent<engine::TextMesh>();
        };
        state = text("StateText");
        time = text("TimeText");
        vcr->StateText.Reset(state);
        vcr->TimeText.Reset(time);
        GameObject* tape = GameObject::Create("TrayTape");
        tape->transform().SetParent(&deck->transform());
        tray = tape->AddComponent<InteractiveItem>();
        tray->ItemType = InteractiveItem::Type::InventoryItem;
        // Its enabled state is how the tests tell whether the tape in the tray can be taken.
        tape->AddComponent<engine::BoxCollider>();
        tape->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            Asset<engine::Material>(f, "materials/tape"));
        // Hidden until a tape goes in, which the first test checks right after the pick.
        tape->SetActive(false);
        vcr->VideoTapeObj.Reset(tray);
        // The set wakes first, so its render texture and first picture exist before the deck
        // wakes; the frame that follows lets both run their Start.
        set->SetActive(true);
        deck->SetActive(true);
        f.Frames(1);
    }
    // The three values come back as itemTag, storedValue and storedTexPath, which the eject test
    // compares to prove that the same item returns.
    CustomItemData TapeData() const { return {"home_movie", "Summer at the lake", "tapes/lake.png"}; }
    // What the inventory does when the player picks the tape: the unit leaves its slot first.
    void PickTape() {
        const CustomItemData data = TapeData();
        inventory->AddItem(kTape, 1, &data);
        // The request alone moves no tape; the chosen item reaches the deck through OnItemSelect,
        // after its unit has been removed.
        vcr->InsertTape();
        inventory->RemoveItem(kTape, false, false);
        vcr->OnItemSelect(kTape, TapeData());
    }
    void Loaded() {
        // Power has to come first, since InsertTape on a deck that is off just asks for it.
        vcr->PowerOnOff();
        PickTape();
        // Longer than the half-second insert clip and the steps around it, so the tape is ready to
        // play on return.
        f.Seconds(1.5f);
    }
    const engine::Texture* Screen() const { return tv->ScreenPicture(); }
    // The null check matters: without it an empty screen and an unset render texture would compare
    // equal and count as video.
    bool ShowsVideo() const { return Screen() && Screen() == tv->renderTexture.Get(); }
};

} // namespace

// Follows one tape through the whole cycle. The waits add up, so changing one of them shifts every
// counter value checked after it.
TEST(TapePlayer, InsertPlayToTheEndAndRewind) {
    Rig r;
    EXPECT_TRUE(r.tv->isOn);
    // The set has power but the deck does not yet feed it.
    EXPECT_EQ(r.Screen(), r.osd[OSD::NoInput]);
    r.vcr->PowerOnOff();
    EXPECT_EQ(r.state->text, "STAND BY");
    EXPECT_EQ(r.Screen(), r.osd[OSD::InsertTape]);

    r.PickTape();
    EXPECT_FALSE(r.slot->Enabled());
    EXPECT_TRUE(r.tray->gameObject().ActiveSelf()) << "the tape sits in the tray as it goes in";
    // Still inside the 0.5 second insert clip.
    r.f.Seconds(0.4f);
    EXPECT_FALSE(r.vcr->canEject) << "still going in";
    // Brings the total to 1.5 seconds, the same wait as in Loaded.
    r.f.Seconds(1.1f);
    EXPECT_TRUE(r.vcr->canEject);
    EXPECT_EQ(r.state->text, "Waiting");
    EXPECT_EQ(r.time->text, "00:00");
    EXPECT_EQ(r.Screen(), r.osd[OSD::Zero]);

    r.vcr->PlayStopRewind();
    EXPECT_EQ(r.state->text, "> PLAY");
    // Gives the set time to prepare the clip before it plays; the display changes at once, the
    // picture only after that.
    r.f.Seconds(0.1f);
    EXPECT_TRUE(r.ShowsVideo());
    EXPECT_TRUE(r.video->IsPlaying());
    EXPECT_EQ(r.tv->videoAudio->spatialBlend, 1) << "the tape's sound comes from the set";
    EXPECT_EQ(engine::AudioLog::Current().Count(engine::AudioEvent::Start, r.clip->Name()), 1);
    // With the 0.1 before it the clip stands near 60.05, a small margin past the minute so that
    // frame rounding cannot leave 00:59.
    r.f.Seconds(59.95f);
    EXPECT_EQ(r.time->text, "01:00");
    r.f.Seconds(14.8f); // 74.85 s: the end is reported a tenth early, at 74.9
    EXPECT_FALSE(r.vcr->isTapeEnded);
    EXPECT_EQ(r.time->text, "01:14");
    // About 74.95, past the reported end at 74.9 but before the clip's real end at 75.
    r.f.Seconds(0.1f);
    EXPECT_TRUE(r.vcr->isTapeEnded);
    EXPECT_EQ(r.state->text, "Stop");
    // The button's title names what the next press will do, so it has to follow the state.
    EXPECT_EQ(r.playButton->falseTitle, "Rewind");
    EXPECT_EQ(r.Screen(), r.osd[OSD::Stop]);

    // Play on an ended tape rewinds: a second's pause, then a counted second per 0.06 s.
    r.vcr->PlayStopRewind();
    EXPECT_EQ(r.Screen(), r.osd[OSD::Rewind]);
    r.f.Seconds(0.9f);
    EXPECT_EQ(r.state->text, "Stop");
    r.f.Seconds(0.2f);
    EXPECT_EQ(r.state->text, "Rewind");
    r.f.Seconds(2.2f); // about 37 seconds counted back
    // 2.2 / 0.06 is about 37 counted seconds; the margin of 2 takes up the waits being rounded to
    // whole frames.
    EXPECT_NEAR(r.vcr->duration, 74 - 37, 2);
    // The remaining 37 seconds or so need about 2.2, so the counter reaches zero with some time to
    // spare.
    r.f.Seconds(2.4f);
    EXPECT_EQ(r.state->text, "STAND BY");
    EXPECT_EQ(r.time->text, "00:00");
    EXPECT_EQ(r.Screen(), r.osd[OSD::Zero]);
    EXPECT_EQ(r.playButton->falseTitle, "Play");
    EXPECT_FALSE(r.vcr->isRewinding || r.vcr->isStarted || r.vcr->isTapeEnded);

    // Loaded again: it plays from the start.
    r.vcr->PlayStopRewind();
    r.f.Seconds(3.1f);
    EXPECT_EQ(r.time->text, "00:03");
}

TEST(TapePlayer, StopPowerOffAndTheGamesPauseKeepThePictureWhereItWas) {
    Rig r;
    r.Loaded();
    r.vcr->PlayStopRewind();
    // Stops at about frame 257 (10.3 * 25), and the 2 seconds further on must not move it.
    r.f.Seconds(10.3f);
    r.vcr->PlayStopRewind();
    EXPECT_EQ(r.state->text, "Stop");
    const auto stoppedAt = r.video->Frame();
    r.f.Seconds(2);
    EXPECT_EQ(r.video->Frame(), stoppedAt);
    r.vcr->PlayStopRewind();
    r.f.Seconds(2);
    // 10.3 + 2 gives 12.3 seconds; a tape that started over would show 00:02 here.
    EXPECT_EQ(r.time->text, "00:12");

    // Power off while playing: the display goes dark and the tape stops; on again it shows
    // "Stop" with the counter where it was, and the paused picture.
    r.vcr->PowerOnOff();
    EXPECT_FALSE(r.state->Enabled() || r.time->Enabled());
    EXPECT_TRUE(r.vcr->isStopped);
    // The television itself is still on, so it shows the missing input instead of going dark.
    EXPECT_EQ(r.Screen(), r.osd[OSD::NoInput]);
    // If the tape ran on without power, the counter would come back as 00:13.
    r.f.Seconds(1);
    r.vcr->PowerOnOff();
    EXPECT_EQ(r.state->text, "Stop");
    EXPECT_EQ(r.time->text, "00:12");
    EXPECT_EQ(r.Screen(), r.osd[OSD::Pause]);

    // The game's pause holds the video; resuming goes on from the same frame.
    r.vcr->PlayStopRewind();
    r.f.Seconds(1);
    r.vcr->OnPauseEvent(true);
    const auto pausedAt = r.video->Frame();
    EXPECT_FALSE(r.video->IsPlaying());
    r.f.Seconds(1);
    r.vcr->OnPauseEvent(false);
    // Play does not have to resume inside the call itself; these frames give it time to.
    r.f.Frames(2);
    EXPECT_TRUE(r.video->IsPlaying());
    // Two frames are 0.08 seconds at 25 a second, whereas a video that ran through the pause would
    // be about 25 frames ahead.
    EXPECT_NEAR(static_cast<double>(r.video->Frame()), static_cast<double>(pausedAt), 2);
}

TEST(TapePlayer, EjectRewindsFirstAndTheTapeTakenBackIsTheSameItem) {
    Rig r;
    r.Loaded();
    r.vcr->PlayStopRewind();
    r.f.Seconds(5.2f);
    // Called while the tape still plays, so one call has to stop it, rewind it and bring it out.
    r.vcr->EjectTape();
    EXPECT_TRUE(r.vcr->isEjecting && r.vcr->isRewinding);
    r.vcr->PowerOnOff();
    EXPECT_TRUE(r.vcr->isOn) << "the power does not cut a rewind";
    // The rewind takes a second's pause plus about 5 * 0.06 = 0.3 seconds, so it is over by now,
    // while the wait before the eject clip has only begun.
    r.f.Seconds(1.5f);
    EXPECT_FALSE(r.vcr->isRewinding);
    EXPECT_TRUE(r.vcr->isEjecting) << "the eject clip waits a second after the rewind";
    // Keeps the tape from being taken before it has come all the way out.
    EXPECT_FALSE(r.tray->GetComponent<engine::BoxCollider>()->Enabled());
    // Now 3.1 seconds after the call: about 1.3 for the rewind, 1 of waiting and 0.5 for the clip
    // come to 2.8.
    r.f.Seconds(1.6f);
    // The tape is out but still in the way, so neither another eject nor a new tape is possible
    // yet.
    EXPECT_FALSE(r.vcr->isEjecting || r.vcr->canEject || r.vcr->canInsert);
    EXPECT_EQ(r.state->text, "STAND BY");
    EXPECT_EQ(r.Screen(), r.osd[OSD::InsertTape]);
    EXPECT_TRUE(r.tray->GetComponent<engine::BoxCollider>()->Enabled()) << "the tape can be taken";
    EXPECT_TRUE(r.tray->Enabled());
    EXPECT_EQ(r.tray->InventoryID, kTape);
    EXPECT_EQ(r.tray->customData.itemTag, "home_movie");
    EXPECT_EQ(r.tray->customData.storedValue, "Summer at the lake");
    EXPECT_EQ(r.tray->customData.storedTexPath, "tapes/lake.png");

    // Stands in for the player picking the tape up; this call is what frees the slot.
    r.vcr->OnTapeTake();
    EXPECT_TRUE(r.vcr->canInsert);
    EXPECT_TRUE(r.slot->Enabled());
    EXPECT_FALSE(r.tray->gameObject().ActiveSelf());
    EXPECT_EQ(r.vcr->OnSave()->at("vhs_tape"), -1);
}

// Eject also from a stopped and from an ended tape: either rewinds to the start first and ends
// in the tray, so no state of the player keeps a tape it cannot give back.
TEST(TapePlayer, EjectFromAStoppedOrAnEndedTapeRewindsItIntoTheTray) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "ended" : "stopped");
        Rig r;
        r.Loaded();
        r.vcr->PlayStopRewind();
        // 75 seconds run past the reported end at 74.9; 5.2 leave the tape in the middle.
        r.f.Seconds(ended ? 75.0f : 5.2f);
        // Pressed for the stopped case alone: on an ended tape the same press would start a rewind
        // before the eject is tested.
        if (!ended) r.vcr->PlayStopRewind();
        // Without the intended starting state the rest of the pass would prove nothing, so it
        // stops here.
        ASSERT_TRUE(ended ? r.vcr->isTapeEnded : r.vcr->isStopped);
        r.vcr->EjectTape();
        EXPECT_TRUE(r.vcr->isEjecting && r.vcr->isRewinding);
        EXPECT_EQ(r.Screen(), r.osd[OSD::Rewind]);
        // Enough for the longer case: 1 second of pause, 74 * 0.06 = 4.4 of rewind, 1 of waiting
        // and 0.5 for the clip come to about 7.
        r.f.Seconds(9);
        EXPECT_FALSE(r.vcr->isEjecting || r.vcr->isRewinding || r.vcr->canEject || r.vcr->canInsert);
        EXPECT_EQ(r.time->text, "00:00");
        EXPECT_EQ(r.state->text, "STAND BY");
        EXPECT_EQ(r.Screen(), r.osd[OSD::InsertTape]);
        EXPECT_TRUE(r.tray->gameObject().ActiveSelf());
        EXPECT_EQ(r.tray->customData.itemTag, "home_movie");
        r.vcr->OnTapeTake();
        EXPECT_TRUE(r.vcr->canInsert);
    }
}

// The inventory has taken the tape before the player learns it cannot play it: it goes back.
TEST(TapePlayer, ATapeThePlayerCannotPlayGoesBackToTheInventory) {
    struct Case {
        bool withTapes;
        std::string tag;
        std::string logged;
    };
    // Two refusals with different messages: a deck with no tapes configured, and one whose single
    // tape has another tag.
    for (const Case& c : {Case{false, "home_movie", "Please set Video Tape settings!"},
                          Case{true, "wedding", "no tape setting has the tag \"wedding\""}}) {
        Rig r(false, c.withTapes);
        r.vcr->PowerOnOff();
        CustomItemData data{c.tag, "", ""};
        r.inventory->AddItem(kTape, 1, &data);
        r.inventory->RemoveItem(kTape, false, false);
        // Makes sure the unit is really gone, so that the count of 1 further down can come only
        // from the tape being given back.
        ASSERT_EQ(r.inventory->GetItemTotal(kTape), 0);
        r.vcr->OnItemSelect(kTape, data);
        EXPECT_TRUE(r.f.log.Contains(c.logged));
        EXPECT_EQ(r.inventory->GetItemTotal(kTape), 1) << c.tag << ": the tape is back";
        EXPECT_TRUE(r.vcr->canInsert);
        EXPECT_FALSE(r.vcr->tapeID.has_value());
        // Longer than a successful insert needs, so a tape wrongly on its way in would show by
        // now.
        r.f.Seconds(2);
        EXPECT_FALSE(r.vcr->canEject) << "nothing went in";
    }
}

TEST(TapePlayer, InsertingWhileOffAsksForThePowerFirst) {
    // The deck is off by default in the rig, which is the case under test.
    Rig r;
    r.vcr->InsertTape();
    r.f.Seconds(1);
    EXPECT_NE(engine::UiTextView::Render().find("POWER ON VHS PLAYER FIRST!"), std::string::npos);
}

namespace {
// Plays a scene in a rig of its own and returns the block by value, so that rig is gone before the
// test builds the one it loads into. Nothing but the block can carry state across.
engine::Json SaveAfter(const std::function<void(Rig&)>& play) {
    Rig r;
    play(r);
    return *r.vcr->OnSave();
}
} // namespace

TEST(TapePlayer, AStoppedTapeComesBackPausedAtItsFrameAndPlaysOnFromThere) {
    engine::Json block = SaveAfter([](Rig& r) {
        r.Loaded();
        r.vcr->PlayStopRewind();
        // 65.3 seconds give 1 minute and 5 seconds on the counter and about frame 1632 at 25 a
        // second.
        r.f.Seconds(65.3f);
        r.vcr->PlayStopRewind();
    });
    EXPECT_EQ(block["vhs_tape"], kTape);
    EXPECT_EQ(block["player_minutes"], 1);
    EXPECT_EQ(block["player_seconds"], 5);
    EXPECT_NEAR(block["vcr_tv"]["tv_lastframe"].get<double>(), 65.3 * 25, 3);

    Rig r;
    // The rig has already run its Start, so loading has to replace live state rather than fill a
    // fresh object.
    r.vcr->OnLoad(block);
    r.f.Frames(1);
    EXPECT_TRUE(r.vcr->isOn);
    EXPECT_EQ(r.state->text, "Stop");
    EXPECT_EQ(r.time->text, "01:05");
    EXPECT_EQ(r.Screen(), r.osd[OSD::Pause]);
    // The item's data returns although the tape is inside, ready for a later eject to hand back
    // the same item.
    EXPECT_EQ(r.tray->customData.storedValue, "Summer at the lake");
    r.vcr->PlayStopRewind();
    // 65.3 + 2 is 67.3, hence 01:07; a tape begun again would read 00:02.
    r.f.Seconds(2.0f);
    EXPECT_EQ(r.time->text, "01:07") << "play goes on from the saved frame";
    EXPECT_TRUE(r.ShowsVideo());
}

TEST(TapePlayer, ARewindingTapeComesBackRewoundAndAnEjectedOneLiesInTheTray) {
    engine::Json rewinding = SaveAfter([](Rig& r) {
        r.Loaded();
        r.vcr->PlayStopRewind();
        r.f.Seconds(75.0f);
        r.vcr->PlayStopRewind();
        // The pause of a second is over and about 3 of the 74 counted seconds are back, so the
        // save falls in the middle of the rewind.
        r.f.Seconds(1.2f);
    });
    ASSERT_TRUE(rewinding["player_isRewinding"].get<bool>());
    {
        Rig r;
        r.vcr->OnLoad(rewinding);
        r.f.Frames(1);
        // Loading does not resume the half-done rewind but puts the tape at its start.
        EXPECT_EQ(r.state->text, "STAND BY");
        EXPECT_EQ(r.time->text, "00:00");
        EXPECT_EQ(r.Screen(), r.osd[OSD::Zero]);
        EXPECT_TRUE(r.vcr->canEject);
        r.vcr->PlayStopRewind();
        EXPECT_EQ(r.state->text, "> PLAY") << "the restored tape plays";
    }
    engine::Json ejected = SaveAfter([](Rig& r) {
        r.Loaded();
        r.vcr->EjectTape();
        // Enough for the tape to reach the tray, so the save finds it there and not on its way.
        r.f.Seconds(3);
    });
    Rig r;
    r.vcr->OnLoad(ejected);
    // No frame runs between loading and these checks: the tray has to be right when OnLoad
    // returns.
    EXPECT_TRUE(r.tray->gameObject().ActiveSelf());
    EXPECT_TRUE(r.tray->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_EQ(r.tray->InventoryID, kTape);
    EXPECT_EQ(r.Screen(), r.osd[OSD::InsertTape]);
}

// Loading used to toggle the power: with the player set to start on, the two toggles cancelled.
TEST(TapePlayer, ThePowerComesBackAsSavedWhateverTheSceneStartDid) {
    // All four pairs are tried, because a toggle can give the right answer in some of them by
    // chance.
    for (bool turnOn : {false, true})
        for (bool savedOn : {false, true}) {
            engine::Json block = SaveAfter([savedOn](Rig& r) {
                // The saving rig starts off, so one press means on and none means off.
                if (savedOn) r.vcr->PowerOnOff();
            });
            Rig r(turnOn);
            r.vcr->OnLoad(block);
            EXPECT_EQ(r.vcr->isOn, savedOn) << "starts on: " << turnOn << ", saved on: " << savedOn;
        }
}

TEST(TapePlayer, ADamagedBlockIsLoggedAndLeavesAnEmptyPlayerUsable) {
    Rig r;
    // Three kinds of damage at once: text in place of the item id, a number in place of a flag,
    // and no block for the television.
    r.vcr->OnLoad(engine::Json{{"vhs_tape", "one"}, {"player_isOn", 3}});
    EXPECT_TRUE(r.f.log.Contains("the saved \"vhs_tape\" is missing or out of range"));
    EXPECT_TRUE(r.f.log.Contains("the saved \"vcr_tv\" is missing or not a table"));
    EXPECT_TRUE(r.vcr->canInsert);
    // Goes through a complete insert, since a deck left half loaded could still report canInsert
    // and then fail here.
    r.vcr->PowerOnOff();
    r.PickTape();
    r.f.Seconds(1.5f);
    EXPECT_TRUE(r.vcr->canEject);
}
