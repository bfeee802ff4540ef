// The south wing's devices played from a script as a player would: the power supply and its
// lamps, the radio, the security monitor, two tapes on the tape player and its television, the
// card reader, the padlocked box and the keypad; then the save made at the wing's save point is
// loaded after a restart and every device is found as it was left.
#include "engine/animation/animation.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/text_mesh.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_text_view.h"
#include "engine/video/video_player.h"
#include "flow/objective_manager.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/save_game_handler.h"
#include "framework/ui_object_info.h"
#include "player/examine_manager.h"
#include "player/interact_manager.h"
#include "player/inventory.h"
#include "player/player_controller.h"
#include "tests/scenario_run.h"
#include "world/cctv.h"
#include "world/dynamic_object.h"
#include "world/electricity.h"
#include "world/interactive_item.h"
#include "world/interactive_light.h"
#include "world/keycard_lock.h"
#include "world/keypad.h"
#include "world/number_padlock.h"
#include "world/radio.h"
#include "world/vcr_player.h"
#include "world/vcr_tv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unistd.h>

using namespace engine;
using namespace engine::testing;
using Brackwell::JsonManager::FilePath;
using Brackwell::JsonManager::JsonManager;

namespace {

constexpr int kTape = 42;
constexpr int kKeycard = 41;

struct DevicesRun : ScenarioRun {
    std::string lastView;

    DevicesRun() { Log::SetConsoleEnabled(false); }
    ~DevicesRun() { Log::SetConsoleEnabled(true); }
    void Start() { StartWithPlayer("GAMEPLAY", "devices.txt"); }
    void Until(float time) {
        PlayUntil(time, [this] { Trace(); });
    }
    void Trace() const {
        if (const char* at = std::getenv("DEVICES_VIEW_AT")) {
            const float t = Now();
            for (const char* p = at; p && *p;) {
                const float mark = std::strtof(p, nullptr);
                if (std::abs(t - mark) < 0.011f)
                    std::printf("---- view at %.2f\n%s\n", t, UiTextView::Render().c_str());
                p = std::strchr(p, ',');
                if (p) ++p;
            }
        }
        if (!std::getenv("DEVICES_TRACE") || f.rt->frameCount % 5 != 0) return;
        Vector3 p = pc->transform().Position();
        auto* im = f.rt->FindObjectOfType<InteractManager>();
        GameObject* aimed = im ? im->RaycastObject.Get() : nullptr;
        std::printf("%6.2f pos %6.2f %6.2f %6.2f aim %s\n", Now(), p.x, p.y, p.z,
                    aimed ? aimed->Name().c_str() : "-");
    }
    template <typename T> T* Find(const char* name) {
        GameObject* o = f.rt->Find(std::string("HouseDevices/") + name, true);
        return o ? o->GetComponent<T>() : nullptr;
    }
    bool Shows(const std::string& text) const { return UiTextView::Render().find(text) != std::string::npos; }
};

// When the script uses each thing, in seconds from the start (data/demo/input/devices.txt).
const std::map<std::string, float> kMarks = {
    {"tapeHome", 7.73f},       {"tapeNight", 9.00f},       {"lampRefused", 10.89f},
    {"powerOn", 12.46f},       {"lampOff", 13.83f},        {"lampOn", 14.43f},
    {"switchOn", 15.80f},      {"radioOn", 17.17f},        {"monitorOn", 18.54f},
    {"channel1", 19.91f},      {"channelTooSoon", 20.21f}, {"channel0", 21.41f},
    {"channel1again", 22.61f}, {"vcrOn", 23.98f},          {"insertHome", 25.35f},
    {"chooseHome", 26.15f},    {"playHome", 29.12f},       {"endedHome", 41.32f},
    {"rewindHome", 41.62f},    {"ejectHome", 44.89f},      {"takeHome", 48.88f},
    {"insertNight", 49.68f},   {"chooseNight", 50.48f},    {"playNight", 53.45f},
    {"stopNight", 58.65f},     {"tvOff", 60.64f},          {"tvOn", 61.24f},
    {"cardDenied", 62.61f},    {"cardIgnored", 63.21f},    {"takeCard", 65.78f},
    {"cardGranted", 67.15f},   {"lift", 69.74f},           {"pointerOut", 70.94f},
    {"wheelOneRound", 73.59f}, {"lastWheel", 74.34f},      {"key9", 84.03f},
    {"key0", 85.30f},          {"keyDelete", 86.57f},      {"keyConfirmWrong", 87.84f},
    {"key4", 94.45f},          {"key2", 96.34f},           {"keyConfirm", 103.19f},
    {"save", 109.84f}};

float At(const char* mark) {
    return kMarks.at(mark);
}

[[maybe_unused]] int Played(const char* clip) {
    return AudioLog::Current().Count(AudioEvent::Start, clip);
}

} // namespace

TEST(DevicesScenario, EachDeviceWorksAsThePlayerUsesItAndASaveBringsThemBackAfterARestart) {
    DevicesRun run;
    run.Start();
    auto* inventory = run.f.rt->FindObjectOfType<Inventory>();
    auto* supply = run.Find<Electricity>("FuseBox");
    auto* lamp = run.Find<InteractiveLight>("Lamp");
    auto* lampBulb = run.Find<Light>("Lamp/Bulb");
    auto* ceiling = run.Find<Light>("CeilingLight/Bulb");
    auto* radio = run.Find<Radio>("Radio");
    auto* monitor = run.Find<CCTV>("Monitor");
    auto* hall = run.Find<Camera>("CameraHall");
    auto* yard = run.Find<Camera>("CameraYard");
    auto* vcr = run.Find<VCRPlayer>("TapePlayer");
    auto* tv = run.Find<VCRTV>("Television");
    auto* state = run.Find<TextMesh>("TapePlayer/StateText");
    auto* counter = run.Find<TextMesh>("TapePlayer/TimeText");
    auto* tray = run.Find<InteractiveItem>("TrayTape");
    auto* reader = run.Find<KeycardLock>("CardReader");
    auto* cardDoor = run.Find<DynamicObject>("CardDoor");
    auto* keypad = run.Find<Keypad>("Keypad");
    auto* keypadText = run.Find<TextMesh>("Keypad/Display");
    auto* keypadDoor = run.Find<DynamicObject>("KeypadDoor");
    ASSERT_TRUE(supply && lamp && radio && monitor && vcr && tv && reader && keypad);
    auto screen = [&](const char* picture) {
        const Texture* shown = tv->ScreenPicture();
        return shown && shown->Name() == picture;
    };

    // Two tapes taken; the lamp refused while the wing has no power.
    run.Until(At("tapeNight") + 0.28f);
    EXPECT_EQ(inventory->GetItemTotal(kTape), 2);
    run.Until(At("lampRefused") + 0.29f);
    EXPECT_FALSE(supply->isPoweredOn);
    EXPECT_TRUE(run.Shows("There is no power. The fuse box is by the wall.")) << UiTextView::Render();
    EXPECT_FALSE(lampBulb->Enabled());
    EXPECT_EQ(Played("switch_off"), 0);

    // The fuse box's switch: the lamp the scene left on lights up; off and on again by hand.
    run.Until(At("powerOn") + 0.32f);
    EXPECT_TRUE(supply->isPoweredOn);
    EXPECT_EQ(Played("fuse_switch"), 1);
    EXPECT_TRUE(lampBulb->Enabled());
    EXPECT_TRUE(run.Find<Animation>("HallFlicker")->IsPlaying()) << "the hall light flickers with power";
    run.Until(At("lampOff") + 0.35f);
    EXPECT_FALSE(lampBulb->Enabled());
    EXPECT_EQ(Played("switch_off"), 1);
    run.Until(At("lampOn") + 0.35f);
    EXPECT_TRUE(lampBulb->Enabled());
    run.Until(At("switchOn") + 0.38f);
    EXPECT_TRUE(ceiling->Enabled()) << "the wall switch lights the ceiling";

    // The radio, and the monitor's cameras one after the other.
    run.Until(At("radioOn") + 0.31f);
    EXPECT_TRUE(radio->radioAudioSource->IsPlaying());
    EXPECT_EQ(Played("radio_music"), 1);
    EXPECT_EQ(Played("radio_button"), 1);
    run.Until(At("monitorOn") + 0.34f);
    EXPECT_TRUE(monitor->isOn);
    EXPECT_TRUE(hall->Enabled() && !yard->Enabled());
    EXPECT_EQ(Played("monitor_on"), 1);
    run.Until(At("channel1") + 0.27f);
    EXPECT_EQ(monitor->channel, 1);
    run.Until(At("channelTooSoon") + 0.27f);
    EXPECT_EQ(monitor->channel, 1) << "a second press within the wait is ignored";
    EXPECT_EQ(Played("monitor_channel"), 1);
    run.Until(At("channel0") + 0.27f);
    EXPECT_EQ(monitor->channel, 0);
    run.Until(At("channel1again") + 0.27f);
    EXPECT_EQ(monitor->channel, 1);
    EXPECT_TRUE(yard->Enabled() && !hall->Enabled());

    // The tape player: on, the inventory asks for a tape, the home movie goes in.
    run.Until(At("vcrOn") + 0.30f);
    EXPECT_EQ(state->text, "STAND BY");
    EXPECT_TRUE(screen("TvInsertTape"));
    run.Until(At("insertHome") + 0.33f);
    EXPECT_TRUE(run.Shows("Select VideoTape to Insert")) << UiTextView::Render();
    run.Until(At("chooseHome") + 2.23f);
    EXPECT_EQ(state->text, "Waiting");
    EXPECT_EQ(counter->text, "00:00");
    EXPECT_TRUE(screen("TvZero"));
    EXPECT_EQ(Played("vcr_load"), 1);
    EXPECT_EQ(inventory->GetItemTotal(kTape), 1);

    // Played to its end: the counter runs, the end comes a tenth early, then play rewinds it.
    run.Until(At("playHome") + 0.36f);
    EXPECT_EQ(state->text, "> PLAY");
    EXPECT_EQ(tv->ScreenPicture(), tv->renderTexture.Get()) << "the video on the screen";
    EXPECT_EQ(Played("HomeMovie"), 1) << "the tape's sound";
    EXPECT_EQ(tv->videoAudio->spatialBlend, 1);
    run.Until(At("playHome") + 5.26f);
    EXPECT_EQ(counter->text, "00:05");
    run.Until(At("endedHome") + 0.00f);
    EXPECT_EQ(state->text, "Stop");
    EXPECT_EQ(counter->text, "00:11");
    EXPECT_TRUE(screen("TvStop"));
    EXPECT_EQ(run.Find<UIObjectInfo>("VcrPlay")->falseTitle, "Rewind");
    run.Until(At("rewindHome") + 1.16f);
    EXPECT_EQ(state->text, "Rewind");
    run.Until(At("rewindHome") + 1.96f);
    EXPECT_EQ(state->text, "STAND BY");
    EXPECT_EQ(counter->text, "00:00");
    EXPECT_TRUE(screen("TvZero"));
    EXPECT_EQ(run.Find<UIObjectInfo>("VcrPlay")->falseTitle, "Play");

    // Ejected into the tray and taken back: the same tape, with its item data.
    run.Until(At("ejectHome") + 2.49f);
    EXPECT_EQ(Played("vcr_eject"), 1);
    EXPECT_TRUE(tray->gameObject().ActiveSelf());
    EXPECT_EQ(tray->customData.itemTag, "home_movie");
    EXPECT_TRUE(screen("TvInsertTape"));
    run.Until(At("takeHome") + 0.40f);
    EXPECT_EQ(inventory->GetItemTotal(kTape), 2);
    EXPECT_FALSE(tray->gameObject().ActiveSelf());
    EXPECT_TRUE(vcr->canInsert);

    // The second tape played five seconds and stopped; the television off and on again.
    run.Until(At("chooseNight") + 2.70f);
    EXPECT_EQ(vcr->tapeCID, "night_watch");
    EXPECT_EQ(state->text, "Waiting");
    run.Until(At("stopNight") + 0.23f);
    EXPECT_EQ(state->text, "Stop");
    EXPECT_EQ(counter->text, "00:05");
    run.Until(At("tvOff") + 0.24f);
    EXPECT_FALSE(tv->isOn);
    EXPECT_EQ(tv->ScreenPicture(), nullptr);
    run.Until(At("tvOn") + 0.24f);
    EXPECT_TRUE(tv->isOn);
    EXPECT_EQ(tv->ScreenPicture(), tv->renderTexture.Get()) << "the paused picture again";

    // The card reader: refused, a second try ignored, the card taken, then the door opens.
    run.Until(At("cardDenied") + 0.27f);
    EXPECT_TRUE(run.Shows("ACCESS DENIED")) << UiTextView::Render();
    run.Until(At("cardIgnored") + 0.27f);
    EXPECT_EQ(Played("card_denied"), 1);
    run.Until(At("takeCard") + 0.30f);
    EXPECT_TRUE(run.Shows("INSERT CARD"));
    EXPECT_EQ(inventory->GetItemTotal(kKeycard), 1);
    run.Until(At("cardGranted") + 0.33f);
    EXPECT_TRUE(run.Shows("ACCESS GRANTED"));
    EXPECT_EQ(Played("card_granted"), 1);
    EXPECT_EQ(inventory->GetItemTotal(kKeycard), 0) << "the card is used up";
    EXPECT_FALSE(cardDoor->isLocked);
    EXPECT_TRUE(cardDoor->isOpened);

    // The padlocked box up close: the first wheel goes round past 9 back to 0, then the code
    // 0, 1, 2 opens the padlock, the close look ends and the padlock is gone from the box.
    auto* examine = run.f.rt->FindObjectOfType<ExamineManager>();
    auto* padlock = run.Find<NumberPadlock>("PadlockBox/Padlock");
    ASSERT_TRUE(examine && padlock);
    run.Until(At("lift") + 1.0f);
    EXPECT_TRUE(examine->isObjectHeld) << "the box is up close";
    run.Until(At("wheelOneRound") - 0.1f);
    EXPECT_EQ(padlock->digits1_num, 9);
    run.Until(At("wheelOneRound") + 0.1f);
    EXPECT_EQ(padlock->digits1_num, 0) << "past 9 the wheel shows 0 again";
    run.Until(At("lastWheel") + 0.1f);
    EXPECT_EQ(padlock->CurrentCode, 12);
    EXPECT_FALSE(padlock->isUnlocked) << "the code has to stay a moment";
    run.Until(At("lastWheel") + 2.5f);
    EXPECT_TRUE(padlock->isUnlocked);
    EXPECT_EQ(Played("padlock_open"), 1);
    EXPECT_FALSE(examine->isObjectHeld) << "the close look ends by itself";
    EXPECT_FALSE(padlock->gameObject().ActiveSelf()) << "the open padlock is gone from the box";

    // The keypad: its objective is given on the way to it; a wrong code is refused for a
    // second, the right one opens its door.
    run.Until(At("key9") - 2.0f);
    EXPECT_TRUE(run.Shows("Open the south wing's door with the keypad")) << UiTextView::Render();
    run.Until(At("keyConfirmWrong") + 0.24f);
    EXPECT_EQ(keypadText->text, "DENIED");
    EXPECT_EQ(Played("keypad_denied"), 1);
    run.Until(At("keyConfirmWrong") + 1.34f);
    EXPECT_EQ(keypadText->text, "");
    run.Until(At("key2") + 0.24f);
    EXPECT_EQ(keypadText->text, "42");
    run.Until(At("keyConfirm") + 0.19f);
    EXPECT_EQ(keypadText->text, "GRANTED");
    EXPECT_TRUE(keypadDoor->isOpened);
    EXPECT_FALSE(run.Shows("Objective Updated"));
    run.Until(At("keyConfirm") + 1.29f);
    EXPECT_EQ(StoredSettings::GetInt(Keypad::kGrantedKey, 0), 1);
    // A second after the grant the keypad's objective is done, and the player is told so.
    EXPECT_TRUE(run.Shows("Objective Updated")) << UiTextView::Render();
    EXPECT_EQ(StoredSettings::GetInt("ObjectiveStatus_0_3", 0), 1);
    auto* objectives = ObjectiveManager::Instance();
    ASSERT_NE(objectives, nullptr);
    EXPECT_TRUE(objectives->CheckObjective(3));

    // Saved at the save point.
    // The slot is written off the main thread; on a busy machine that takes a while.
    const std::string saves = JsonManager::GetFilePath(FilePath::GameSavesPath);
    run.Until(At("save") + 2.0f);
    for (int i = 0; i < 100 && !Files::Exists(saves + "Save0.sav"); ++i)
        run.Until(static_cast<float>(run.f.rt->unscaledTime) + 0.1f);
    ASSERT_TRUE(Files::Exists(saves + "Save0.sav")) << "the save point wrote a slot";

    // A restart, and the slot loaded as Continue does.
    run.f.Restart();
    Vrex::Prefs::Prefs::Game_LoadState(1);
    Vrex::Prefs::Prefs::Game_SaveName("Save0.sav");
    ASSERT_NE(run.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    run.f.Frames(3);
    EXPECT_TRUE(run.Find<KeycardLock>("CardReader")->granted);
    auto* padlock2 = run.Find<NumberPadlock>("PadlockBox/Padlock");
    ASSERT_NE(padlock2, nullptr);
    EXPECT_TRUE(padlock2->isUnlocked);
    EXPECT_FALSE(padlock2->gameObject().ActiveSelf()) << "the box comes back without its padlock";
    EXPECT_TRUE(run.Shows("ACCESS GRANTED"));
    EXPECT_TRUE(run.Find<Keypad>("Keypad")->m_accessGranted);
    EXPECT_EQ(run.Find<TextMesh>("Keypad/Display")->text, "GRANTED");
    EXPECT_FALSE(run.Find<DynamicObject>("KeypadDoor")->isLocked);
    EXPECT_FALSE(run.Find<DynamicObject>("CardDoor")->isLocked);
    auto* vcr2 = run.Find<VCRPlayer>("TapePlayer");
    auto* tv2 = run.Find<VCRTV>("Television");
    EXPECT_TRUE(vcr2->isOn);
    EXPECT_EQ(vcr2->tapeCID, "night_watch");
    EXPECT_EQ(run.Find<TextMesh>("TapePlayer/StateText")->text, "Stop");
    EXPECT_EQ(run.Find<TextMesh>("TapePlayer/TimeText")->text, "00:05");
    EXPECT_TRUE(tv2->isOn);
    const Texture* shown = tv2->ScreenPicture();
    EXPECT_TRUE(shown && shown->Name() == "TvPaused");
    EXPECT_NEAR(static_cast<double>(tv2->lastFrame), 5.2 * 25, 10);
    auto* monitor2 = run.Find<CCTV>("Monitor");
    EXPECT_TRUE(monitor2->isOn);
    EXPECT_EQ(monitor2->channel, 1);
    EXPECT_TRUE(run.Find<Camera>("CameraYard")->Enabled());
    EXPECT_TRUE(run.Find<Radio>("Radio")->radioAudioSource->IsPlaying());
    EXPECT_EQ(run.f.rt->FindObjectOfType<Inventory>()->GetItemTotal(kTape), 1) << "the taken tape is carried";
    // The supply is not saved: the wing is dark until its switch is used again, and the lamp
    // and the wall switch keep the positions the player chose.
    EXPECT_FALSE(run.Find<Electricity>("FuseBox")->isPoweredOn);
    EXPECT_TRUE(run.Find<InteractiveLight>("Lamp")->defaultPower);
    EXPECT_TRUE(run.Find<InteractiveLight>("WallSwitch")->defaultPower);
    run.Find<Electricity>("FuseBox")->SwitchElectricity(true);
    run.f.Frames(1);
    EXPECT_TRUE(run.Find<Light>("Lamp/Bulb")->Enabled());
    EXPECT_TRUE(run.Find<Light>("CeilingLight/Bulb")->Enabled());
}
