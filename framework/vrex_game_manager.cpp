/*
 * Runs the in-game HUD and the player state tied to it: pause and inventory views, key prompts,
 * notices, cut-scenes, teleports, hiding and scene changes. Awake gathers components and restores
 * solved puzzles, Start closes the views and resets shared flags, and Update reads the keys and
 * applies pause, inventory and greyscale in a fixed order, joined by the latch isPressed. Views
 * change the player's controls and the pointer through LockPlayerControls. Repeatable effects such
 * as the valve slide, the save notice and the scene change keep a coroutine handle, so a new
 * request stops the one before it.
 */
#include "framework/vrex_game_manager.h"

#include "antagonists/ability_timer.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/ads_manager.h"
#include "flow/rate_us_popup.h"
#include "flow/revive_act_player.h"
#include "flow/tutorial_manager.h"
#include "framework/config_handler.h"
#include "framework/constants.h"
#include "framework/floating_icon_manager.h"
#include "framework/hint_message_key.h"
#include "framework/input_controller.h"
#include "framework/notification.h"
#include "framework/prefs.h"
#include "framework/save_game_handler.h"
#include "framework/smooth_damp.h"
#include "framework/ui_fade.h"
#include "framework/ui_fade_panel.h"
#include "framework/ui_graphics.h"
#include "player/examine_manager.h"
#include "player/health_manager.h"
#include "player/interact_manager.h"
#include "player/inventory.h"
#include "player/item_switcher.h"
#include "player/mouse_look.h"
#include "player/player_controller.h"
#include "player/player_functions.h"

#include <algorithm>

using engine::GameObject;
using engine::KeyCode;
using engine::Log;
using engine::Routine;

VREX_REFLECT(Vrex_GameManager) {
    using G = Vrex_GameManager;
    t.Base<engine::Behaviour>();
    // Created before the player's registry, which copies the inventory reference from here.
    t.Order(-100);
    t.Field("Player", &G::Player);
    t.Field("enviroment", &G::enviroment);
    t.Field("colorGrading", &G::colorGrading);
    t.Field("m_ShowCursor", &G::m_ShowCursor);
    t.Field("Npc", &G::Npc);
    t.Field("PauseGamePanel", &G::PauseGamePanel);
    t.Field("MainGamePanel", &G::MainGamePanel);
    t.Field("PlayerDeadPanel", &G::PlayerDeadPanel);
    t.Field("TabButtonPanel", &G::TabButtonPanel);
    t.Field("GameplayButtonsPanel", &G::GameplayButtonsPanel);
    t.Field("ActCompletePanal", &G::ActCompletePanal);
    t.Field("ElementController", &G::ElementController);
    t.Field("curr_Task_Text", &G::curr_Task_Text);
    t.Field("helpButtonPanel", &G::helpButtonPanel);
    t.Field("tutorialPanel", &G::tutorialPanel);
    t.Field("act4Brumlok", &G::act4Brumlok);
    t.Field("RevivePanel", &G::RevivePanel);
    t.Field("ShowPauseMenuKey", &G::ShowPauseMenuKey);
    t.Field("reallyPause", &G::reallyPause);
    t.Field("PauseEvents", &G::PauseEvents);
    t.Field("useGreyscale", &G::useGreyscale);
    t.Field("greyscaleFadeSpeed", &G::greyscaleFadeSpeed);
    t.Field("isPaused", &G::isPaused);
    t.Field("ExamineNotification", &G::ExamineNotification);
    t.Field("NotificationsPanel", &G::NotificationsPanel);
    t.Field("NotificationPanel", &G::NotificationPanel);
    t.Field("NotificationTemplate", &G::NotificationTemplate);
    t.Field("WarningSprite", &G::WarningSprite);
    t.Field("HintNotification", &G::HintNotification);
    t.Field("HintMessages", &G::HintMessages);
    t.Field("HintTipsPanel", &G::HintTipsPanel);
    t.Field("HintTipTemplate", &G::HintTipTemplate);
    t.Field("LightPercentagle", &G::LightPercentagle);
    t.Field("ValveSlider", &G::ValveSlider);
    t.Field("SaveNotification", &G::SaveNotification);
    t.Field("saveShowTime", &G::saveShowTime);
    t.Field("Crosshair", &G::Crosshair);
    t.Field("InteractUI", &G::InteractUI);
    t.Field("InteractInfoUI", &G::InteractInfoUI);
    t.Field("KeyboardButton1", &G::KeyboardButton1);
    t.Field("KeyboardButton2", &G::KeyboardButton2);
    t.Field("DownExamineUI", &G::DownExamineUI);
    t.Field("ExamineButton1", &G::ExamineButton1);
    t.Field("ExamineButton2", &G::ExamineButton2);
    t.Field("ExamineButton3", &G::ExamineButton3);
    t.Field("ExamineButton4", &G::ExamineButton4);
    t.Field("DownGrabUI", &G::DownGrabUI);
    t.Field("GrabButton1", &G::GrabButton1);
    t.Field("GrabButton2", &G::GrabButton2);
    t.Field("GrabButton3", &G::GrabButton3);
    t.Field("isHeld", &G::isHeld);
    t.Field("isGrabbed", &G::isGrabbed);
    t.Field("isExamining", &G::isExamining);
    t.Field("isOverlapping", &G::isOverlapping);
    t.Field("playerLocked", &G::playerLocked);
    t.Field("uiInteractive", &G::uiInteractive);
    t.Field("buttonClickSound", &G::buttonClickSound);
    t.Field("btClickSudioSource", &G::btClickSudioSource);
    t.Field("HideInCubboards_Bt", &G::HideInCubboards_Bt);
    t.Field("trrigerCubboard_Obj", &G::trrigerCubboard_Obj);
    t.Field("fade_Obj", &G::fade_Obj);
    t.Field("laughButton", &G::laughButton);
    t.Field("freezeButton", &G::freezeButton);
    t.Field("shockButton", &G::shockButton);
    t.Field("throwButton", &G::throwButton);
    t.Field("canGrab", &G::canGrab);
    t.Field("m_sceneLoader", &G::m_sceneLoader);
    t.Field("playerPosition", &G::playerPosition);
    t.Field("gameCompletePanal", &G::gameCompletePanal);
    t.Field("act1CompleteCutScene", &G::act1CompleteCutScene);
    t.Field("startTextCanvas", &G::startTextCanvas);
    t.Field("startText", &G::startText);
    t.Field("UI", &G::UI);
    t.Field("pinLockUI", &G::pinLockUI);
    t.Field("Env", &G::Env);
    t.Field("change_Pos", &G::change_Pos);
    t.Field("waitForFading", &G::waitForFading);
    t.Field("pickTourch", &G::pickTourch);
    t.Field("armCam", &G::armCam);
    t.Field("keyFindDoor", &G::keyFindDoor);
    t.Field("keyOppenedDoor", &G::keyOppenedDoor);
    t.Field("LoopPuzzelCabnet", &G::LoopPuzzelCabnet);
    t.Field("LoopPuzzelCabnetIdle", &G::LoopPuzzelCabnetIdle);
    t.Field("picturePuzzelCabnet", &G::picturePuzzelCabnet);
    t.Field("picturePuzzelCabnetIdle", &G::picturePuzzelCabnetIdle);
    t.Field("playerLightBasementTriger", &G::playerLightBasementTriger);
    t.Field("HideOutCubboards_Bt", &G::HideOutCubboards_Bt);
    t.Field("Evill", &G::Evill);
    t.Field("evillChangePos", &G::evillChangePos);
    t.Field("invisibilityTimer", &G::invisibilityTimer);
    t.Field("hagwenCam", &G::hagwenCam);
    t.Field("brumlokCam", &G::brumlokCam);
    t.Field("act4brumlokCam", &G::act4brumlokCam);
    t.Field("hagwen_freezeEffect", &G::hagwen_freezeEffect);
    t.Field("hagwen_shockEffect", &G::hagwen_shockEffect);
    t.Field("hagwen_LaughEffect", &G::hagwen_LaughEffect);
    t.Field("brumlok_freezeEffect", &G::brumlok_freezeEffect);
    t.Field("brumlok_shockEffect", &G::brumlok_shockEffect);
    t.Field("brumlok_LaughEffect", &G::brumlok_LaughEffect);
    t.Field("act4brumlok_freezeEffect", &G::act4brumlok_freezeEffect);
    t.Field("act4brumlok_shockEffect", &G::act4brumlok_shockEffect);
    t.Field("act4brumlok_LaughEffect", &G::act4brumlok_LaughEffect);
    t.Field("gameplayControls", &G::gameplayControls);
    t.Field("hudCanvas", &G::hudCanvas);
    t.Field("abilityRewardPanels", &G::abilityRewardPanels);
    t.Field("trackPad", &G::trackPad);
    t.Field("showGui", &G::showGui);
    t.Field("HealthText", &G::HealthText);
    t.Field("searchPanel", &G::searchPanel);
    t.Field("searchPanelText", &G::searchPanelText);
    t.Field("waitImg", &G::waitImg);
    t.Field("moreBulletRewardPanel", &G::moreBulletRewardPanel);
    t.Field("AmmoUI", &G::AmmoUI);
    t.Field("BulletsText", &G::BulletsText);
    t.Field("MagazinesText", &G::MagazinesText);
    t.Field("PaperTextUI", &G::PaperTextUI);
    t.Field("playerCamera", &G::playerCamera);
    t.Method("MakePlayerInvisible", &G::MakePlayerInvisible);
    t.Method("OnRewardedAd", &G::OnRewardedAd);
    t.Method("RewardedAd", &G::RewardedAd);
    t.Method("ShowAds", &G::ShowAds);
    t.Method("OnReviveActPlayerSuccessful", &G::OnReviveActPlayerSuccessful);
    t.Method("RevivePLayerAfterAds", &G::RevivePLayerAfterAds);
    t.Method("Act1CompleteCutScene", &G::Act1CompleteCutScene);
    t.Method("ShowCompletePanal", &G::ShowCompletePanal);
    t.Method("ChangeAct", &G::ChangeAct);
    t.Method("Act1CompleteMiniPopup", &G::Act1CompleteMiniPopup);
    t.Method("ShowWrittenText", &G::ShowWrittenText);
    t.Method("CutScene", &G::CutScene);
    t.Method("ChangePosition", &G::ChangePosition);
    t.Method("OnFading", &G::OnFading);
    t.Method("OnFading_For_Loop", &G::OnFading_For_Loop);
    t.Method("OnCheckLoopPuzzel", &G::OnCheckLoopPuzzel);
    t.Method("TorchPickedUp", &G::TorchPickedUp);
    t.Method("BackFrom_Puzzle65", &G::BackFrom_Puzzle65);
    t.Method("BookInteract", &G::BookInteract);
    t.Method("changeEvillPos", &G::changeEvillPos);
    t.Method("HideInCubboards_Func", &G::HideInCubboards_Func);
    t.Method("HideOutCubboards_Func", &G::HideOutCubboards_Func);
    t.Method("SetKeyOppenDoorPuzzel", &G::SetKeyOppenDoorPuzzel);
    t.Method("SetPicPuzzel", &G::SetPicPuzzel);
    t.Method("OnClickExamin", &G::OnClickExamin);
    t.Method("OnClickPutDownExamin", &G::OnClickPutDownExamin);
    t.Method("ChangeScene", &G::ChangeScene);
    t.Method("ChangeSceneFromPause", &G::ChangeSceneFromPause);
    t.Method("LoadNextScene", &G::LoadNextScene);
    t.Method("Retry", &G::Retry);
    t.Method("RetryGameOver", &G::RetryGameOver);
    // The teleport code schedules these four by name through Invoke, so the strings here and in
    // those calls have to agree.
    t.Method("Invoke_Fading_Func", &G::Invoke_Fading_Func);
    t.Method("Invoke_ForCompletingLoopPuzzel", &G::Invoke_ForCompletingLoopPuzzel);
    t.Method("Invoke_ForNotCompleteLoopPuzzel", &G::Invoke_ForNotCompleteLoopPuzzel);
    t.Method("BackFromm65", &G::BackFromm65);
    t.Method("Unpause", &G::Unpause);
    t.Method("ShowInventory", &G::ShowInventory);
    t.Method("ShowCursor", &G::ShowCursor);
    t.Method("ShowDeadPanel", &G::ShowDeadPanel);
    t.Method("CheckController", &G::CheckController);
    t.Method("UIPreventOverlap", &G::UIPreventOverlap);
    t.Method("GreyscaleScreen", &G::GreyscaleScreen);
    t.Method("BtClickSound", &G::BtClickSound);
    t.Method("ReEnableObj", &G::ReEnableObj);
    t.Method("ShowGrabSprites", &G::ShowGrabSprites);
    t.Method("ShowInteractInfo", &G::ShowInteractInfo);
    t.Method("HideExamine", &G::HideExamine);
    t.Method("ShowExamineText", &G::ShowExamineText);
    t.Method("AddPickupMessage", &G::AddPickupMessage);
    t.Method("AddMessage", &G::AddMessage);
    t.Method("WarningMessage", &G::WarningMessage);
    t.Method("_ShowTextHint", &G::_ShowTextHint);
    t.Method("UpdateLightPercent", &G::UpdateLightPercent);
    t.Method("DisableValveSlider", &G::DisableValveSlider);
    t.Method("ShowSaveNotification", &G::ShowSaveNotification);
}

[[maybe_unused]] static const bool registeredHideType = engine::RegisterEnum<hideType>(
    {{"Interact", hideType::Interact}, {"Grab", hideType::Grab}, {"Examine", hideType::Examine}});

namespace {
const char* BoolText(bool b) {
    return b ? "True" : "False";
}
// An unset or destroyed object is skipped, so a scene may leave out widgets it does not use.
void SetActive(const engine::Handle<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}
// An unset object counts as inactive.
bool ActiveSelf(const engine::Handle<GameObject>& obj) {
    GameObject* o = obj.Get();
    return o && o->ActiveSelf();
}
// Toggles the object and gives its new state (false when it is not set).
bool Toggle(const engine::Handle<GameObject>& obj) {
    GameObject* o = obj.Get();
    if (!o) return false;
    o->SetActive(!o->ActiveSelf());
    return o->ActiveSelf();
}
// Gives null for a null parent or an index out of range, so calls can be chained: in SetKey a
// widget without a key cap passes null on to SetText, which then changes nothing.
GameObject* Child(GameObject* obj, int index) {
    if (!obj || index < 0 || index >= obj->transform().ChildCount()) return nullptr;
    return &obj->transform().GetChild(index)->gameObject();
}
// These are the key names that get a picture instead of a lettered cap. The same name serves as
// the sprite's resource name, so Mouse0 loads the sprite called Mouse0.
bool IsMouseKey(const std::string& name) {
    return name == "Mouse0" || name == "Mouse1" || name == "Mouse2";
}
engine::Sprite* GetKeySprite(const std::string& name) {
    return hud::LoadSprite(name);
}
// The meter's icon: the image on its first child.
engine::Image* IconImage(GameObject* meter) {
    GameObject* first = Child(meter, 0);
    return first ? first->GetComponent<engine::Image>() : nullptr;
}
} // namespace

void Vrex_GameManager::ReportUnlockable(const std::type_info& type) {
    // A type that is not registered has no reflected name, so the log falls back to the name
    // type_info gives.
    const engine::TypeInfo* info = engine::TypeRegistry::Get().Find(std::type_index(type));
    Log::Error("Script " + (info ? info->name : std::string(type.name())) + " cannot be locked");
}

// ------------------------------------------------------------------ set-up

void Vrex_GameManager::Awake() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    SetActive(enviroment, true);
    SetActive(Player, true);
    // Solved puzzles are put in place here, ahead of this object's Start.
    RestorePuzzleFlags();
    if (engine::StoredSettings::GetInt("firstTime", 0) == 0) {
        // A first run starts with only the first gameplay control shown.
        if (auto* tutorial = GetComponent<TutorialManager>(); tutorial && !tutorial->GameplayUI.empty()) {
            for (auto& control : tutorial->GameplayUI)
                SetActive(control, false);
            SetActive(tutorial->GameplayUI.front(), true);
        }
    }
    // A static flag outlives the scene, so it is cleared here, or an alarm from the last scene
    // would still be on.
    Constants::isAlarmOn = false;
    if (GameObject* player = Player.Get()) {
        // Inactive children are searched too. Both handles may stay empty, and the methods that
        // use them check for that.
        healthManager = engine::Handle<HealthManager>(player->GetComponentInChildren<HealthManager>(true));
        scriptManager = engine::Handle<ScriptManager>(player->GetComponentInChildren<ScriptManager>(true));
    }
    if (GameObject* meter = LightPercentagle.Get()) {
        // The background is the image on the slider's first child. ShowLightPercentagle later
        // holds it at a fixed alpha while the rest of the meter fades.
        lightSlider.Reset(meter->GetComponentInChildren<engine::Slider>(true));
        if (engine::Slider* slider = lightSlider.Get())
            if (GameObject* first = Child(&slider->gameObject(), 0))
                lightBackground.Reset(first->GetComponent<engine::Image>());
        // The designer's icon is remembered because ShowLightPercentagle may replace it and needs
        // it back when a caller gives no icon.
        if (engine::Image* icon = IconImage(meter)) defaultIcon.Reset(icon->Sprite());
    }
    // These components are expected on this same object; one that is missing leaves its handle
    // empty. Without the InputController, for example, BoundKey answers None and ReadKeys leaves
    // the keys as they are.
    configHandler = engine::Handle<ConfigHandler>(GetComponent<ConfigHandler>());
    inputManager = engine::Handle<InputController>(GetComponent<InputController>());
    saveHandler = engine::Handle<SaveGameHandler>(GetComponent<SaveGameHandler>());
    inventoryScript = engine::Handle<Inventory>(GetComponent<Inventory>());
    uiInteractive = true;
    Constants::SetIsTutorialComplete(true);
}

void Vrex_GameManager::Start() {
    SetActive(TabButtonPanel, false);
    if (engine::CanvasGroup* notice = SaveNotification.Get()) {
        notice->alpha = 0;
        notice->gameObject().SetActive(false);
    }
    HideSprites(hideType::Interact);
    SetActive(DownGrabUI, false);
    HideSprites(hideType::Examine);
    // Both notices start off and with their own image at alpha 0, so nothing flashes up before
    // their first fade.
    for (GameObject* notice : {HintNotification.Get(), ExamineNotification.Get()}) {
        if (!notice) continue;
        notice->SetActive(false);
        if (auto* image = notice->GetComponent<engine::Image>()) image->SetAlpha(0);
    }
    // The message text of each notice sits on its first child; the handle is what ShowHint and
    // ShowExamineText write to.
    if (GameObject* text = Child(HintNotification.Get(), 0))
        HintText.Reset(text->GetComponent<engine::Text>());
    if (GameObject* text = Child(ExamineNotification.Get(), 0))
        ExamineTxt.Reset(text->GetComponent<engine::Text>());

    // Unpause locks the pointer through LockPlayerControls, so the designer's m_ShowCursor has to
    // be applied after it, or it would be overwritten.
    Unpause();
    ShowCursor(m_ShowCursor);
    if (useGreyscale && colorGrading) SetSaturation(0);
    // Listeners found in the scene are added to those set in PauseEvents. This comes after
    // Unpause, so the found ones are not told about the initial unpaused state.
    if (reallyPause) {
        for (IPauseEvent* listener : engine::FindObjectsOfType<IPauseEvent>())
            PauseEvents.emplace_back(listener);
    }
    // These flags are static and carry over from the scene before, so a spell that was running
    // when the scene changed has to be ended here.
    Constants::isPlayerInSafeZone = false;
    Constants::isPlayerInvisible = false;
    // Safety granted by a road or a hiding place ends with the scene: a retry or a scene change
    // while standing in one would otherwise leave the player ignored everywhere until he next
    // walked out of such a volume.
    Constants::isStandingInSafeZone = false;
    Constants::isSafeFromHagwen = Constants::isSafeFromBrumlok = Constants::isSafeFromDog = false;
    Log::Info("<><><><><>Current ACT playing = " + std::to_string(Constants::CurrentActPlaying()));
    if (Constants::CurrentActPlaying() == 3) SetActive(act4Brumlok, true);
}

// ------------------------------------------------------------------ each frame

void Vrex_GameManager::Update() {
    transform().SetAsFirstSibling();
    // The bindings are read anew each frame, so a key the player rebinds works from the next frame
    // on.
    ReadKeys();
    // Done ahead of the uiInteractive check, so a volume change is still heard while the dead
    // panel is up.
    engine::AudioListener::volume = Constants::Volume();
    // The dead panel clears uiInteractive. Until a revive sets it again, the pause and inventory
    // keys, the trimming of notifications and the greyscale fade all stand still.
    if (!uiInteractive) return;
    // isPressed links the next steps within one frame. PauseKeyStep leaves it true when the pause
    // key acted, and ApplyPauseToggle reads it. InventoryKeyStep then clears it, or swallows its
    // own key if pause acted in this frame, so InventoryViewStep finds it true when the inventory
    // key acted. In another order one view's handling would run for the other's key.
    PauseKeyStep();
    ApplyPauseToggle();
    InventoryKeyStep();
    SetActive(NotificationsPanel, !ActiveSelf(TabButtonPanel));
    InventoryViewStep();
    // The examine script is off while the inventory is open and comes back on the first frame
    // after it closes.
    LockScript<ExamineManager>(!ActiveSelf(TabButtonPanel));
    TrimNotifications();
    GreyscaleStep();
}

engine::KeyCode Vrex_GameManager::BoundKey(const std::string& inputName) {
    InputController* input = inputManager.Get();
    // Without an input controller there is no binding, and None stands for that.
    return input ? input->GetInput(inputName) : KeyCode::None;
}

void Vrex_GameManager::ReadKeys() {
    InputController* input = inputManager.Get();
    // Until the bindings have been loaded the keys keep the values they had.
    if (!input || !input->HasInputs()) return;
    UseKey = input->GetInput("Use");
    GrabKey = input->GetInput("Pickup");
    ThrowKey = input->GetInput("Throw");
    // Turning an examined object and showing the pointer have no bindings of their own; they
    // borrow Fire and Zoom. Rebinding those two therefore changes the examine prompts as well.
    RotateKey = input->GetInput("Fire");
    CursorKey = input->GetInput("Zoom");
    InventoryKey = input->GetInput("Inventory");
}

void Vrex_GameManager::PauseKeyStep() {
    if (!engine::Input::GetKeyDown(ShowPauseMenuKey)) {
        isPressed = false;
        return;
    }
    if (isPressed) {
        // The press is swallowed: something else toggled a view in this frame.
        isPressed = false;
        return;
    }
    // Presses within half a second of the last accepted one are dropped. AntiSpamRoutine sets the
    // flag as soon as it is started, before its wait.
    if (antiSpam) return;
    BtClickSound();
    isPressed = true;
    // Each panel is flipped from its own current state, so the three have to be in step: the pause
    // panel opposite to the other two. Unpause sets them to fixed states and so brings them back
    // into line.
    Toggle(PauseGamePanel);
    Log::Info(std::string("menu ui status : ") + BoolText(Toggle(GameplayButtonsPanel)));
    Toggle(MainGamePanel);
    StartCoroutine(AntiSpamRoutine());
    if (useGreyscale) {
        // Each press turns the fade round. The first sets greyscaleIn, the next swaps it for
        // greyscaleOut, and so on, so that one direction is active at a time. GreyscaleStep does
        // the actual fading.
        if (!greyscaleIn) {
            greyscale = true;
            greyscaleIn = true;
            greyscaleOut = false;
        } else if (!greyscaleOut) {
            greyscale = true;
            greyscaleOut = true;
            greyscaleIn = false;
        }
    }
    isPaused = !isPaused;
}

Routine Vrex_GameManager::AntiSpamRoutine() {
    antiSpam = true;
    // Real time, because a pause may have set the time scale to 0 and the key would then stay
    // blocked.
    co_await engine::WaitForSecondsRealtime(0.5f);
    antiSpam = false;
}

void Vrex_GameManager::ApplyPauseToggle() {
    // Acts on the frame of the press alone; later frames of the pause leave controls and panels as
    // they are.
    if (!isPressed) return;
    // The panel and the flag must agree before the game counts as pausing; if they have drifted
    // apart, the press is handled as an unpause.
    bool pausing = ActiveSelf(PauseGamePanel) && isPaused;
    SetCrosshair(!pausing);
    if (pausing)
        LockPlayerControls(false, false, true, 3, true, false, 0);
    else
        LockPlayerControls(true, true, false, 3, false, false, 0);
    // Set directly as well, since LockPlayerControls leaves the player's scripts alone while
    // playerLocked holds.
    if (auto* functions = PlayerScript<PlayerFunctions>()) functions->SetEnabled(!pausing);
    ShowFloatingIcons(!pausing);
    if (!pausing) SetActive(TabButtonPanel, false);
    if (reallyPause) SetPaused(pausing);
}

void Vrex_GameManager::SetPaused(bool paused) {
    // Listeners hear of the change before the time scale moves. One destroyed since Start has an
    // empty handle and is passed over.
    for (auto& listener : PauseEvents)
        if (IPauseEvent* l = listener.Get()) l->OnPauseEvent(paused);
    engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void Vrex_GameManager::InventoryKeyStep() {
    if (!engine::Input::GetKeyDown(InventoryKey)) {
        isPressed = false;
        return;
    }
    if (isPressed) {
        isPressed = false;
        return;
    }
    // The inventory stays shut while the game is paused or while another view has reported an
    // overlap through UIPreventOverlap.
    if (isPaused || isOverlapping) return;
    isPressed = true;
    Toggle(TabButtonPanel);
    Toggle(GameplayButtonsPanel);
    if (TutorialManager* tutorial = TutorialManager::instance()) {
        // The sequencer moves one step only after its own wait and refuses calls meanwhile, so
        // one press advances it by at most one step.
        tutorial->NextTutorial(11);
        // currentIndex is read again before each call, as the call above may have moved it.
        if (tutorial->currentIndex == 13) tutorial->NextTutorial(14);
        if (tutorial->currentIndex == 17) tutorial->NextTutorial(18);
        if (tutorial->currentIndex == 18) tutorial->NextTutorial(19);
    }
}

void Vrex_GameManager::InventoryViewStep() {
    // Runs once per accepted key press, just after InventoryKeyStep flipped the panel, so the
    // panel's state tells whether the inventory was opened or closed.
    if (!isPressed) return;
    if (ActiveSelf(TabButtonPanel)) {
        SetCrosshair(false);
        ShowFloatingIcons(false);
        LockPlayerControls(false, false, true, 3, true, false, 0);
        HidePromptsForView();
        Log::Info("Examin Hide + camera=f");
    } else {
        Log::Info("Examin Hide + camera=t");
        SetCrosshair(true);
        LockPlayerControls(true, true, false, 3, false, false, 0);
        ShowFloatingIcons(true);
    }
}

void Vrex_GameManager::TrimNotifications() {
    // Destroy takes effect at the end of the frame, so a burst shrinks back to three over the
    // following frames.
    if (Notifications.size() > 3)
        if (GameObject* oldest = Notifications.front().Get()) engine::Destroy(oldest);
    // Also drops entries whose object has gone in some other way, so the count above stays true
    // and AddSingleMessage has fewer dead handles to skip.
    std::erase_if(Notifications,
                  [](const engine::Handle<GameObject>& n) { return !n || n->IsDestroyPending(); });
}

void Vrex_GameManager::GreyscaleStep() {
    if (!greyscale || !colorGrading) return;
    // The fixed step length, unscaled, keeps the fade running while time is stopped.
    float step = engine::Time::FixedDeltaTime();
    // With a step of 0.02 and greyscaleFadeSpeed 5, saturation falls by 2 per frame, so 0 to -100
    // takes about fifty frames. From -99 down it is set to -100 outright, which stops it drifting
    // past the end.
    if (greyscaleIn) {
        float s = Saturation();
        SetSaturation(s > -99 ? s + step * (greyscaleFadeSpeed * -20) : -100);
    }
    // The way back mirrors this: from -100 upwards by the same amount, then 0 once the value is -1
    // or higher.
    if (greyscaleOut) {
        float s = Saturation();
        SetSaturation(s < -1 ? s + step * (greyscaleFadeSpeed * 20) : 0);
    }
}

float Vrex_GameManager::Saturation() {
    engine::PostProcessVolume* volume = colorGrading.Get();
    // No volume or no grading reads as 0, the same value that the fade back to colour ends on.
    if (!volume) return 0;
    const auto* grading = volume->Profile()->GetSettings(engine::PostEffect::ColorGrading);
    return grading ? grading->saturation.value : 0;
}

void Vrex_GameManager::SetSaturation(float value) {
    engine::PostProcessVolume* volume = colorGrading.Get();
    if (!volume) return;
    auto& grading = volume->Profile()->AddSettings(engine::PostEffect::ColorGrading);
    grading.active = true;
    grading.enabled = {true, true};
    // The fade's progress is kept in this setting alone: Saturation reads it back in the next
    // frame, so anything else that writes it shifts the fade.
    grading.saturation = {value, true};
}

// ------------------------------------------------------------------ lock, pointer, pause

void Vrex_GameManager::LockPlayerControls(bool Controller, bool Interact, bool CursorVisible, int BlurLevel,
                                          bool BlurEnable, bool ResetBlur, int ForceLockLevel) {
    // ForceLockLevel decides who may change the controls. Level 1 locks them against later calls,
    // level 2 lifts that lock and applies its own values, and level 0 changes the controls just
    // while no lock is held.
    if (ForceLockLevel == 2) playerLocked = false;
    if (!playerLocked) {
        // A player without one of these scripts is handled part by part: whatever is found is
        // switched and the rest is skipped.
        if (auto* controller = PlayerMover()) controller->controllable = Controller;
        if (auto* functions = PlayerScript<PlayerFunctions>()) functions->SetEnabled(Controller);
        // The melee weapon reads it: no swing while paused, in the inventory, examining or dead.
        if (ScriptManager* registry = scriptManager.Get()) registry->ScriptGlobalState = Controller;
        LockScript<MouseLook>(Controller);
        // inUse has the opposite sense: allowing interaction means the manager is not in use.
        if (auto* interact = PlayerScript<InteractManager>()) interact->inUse = !Interact;
    }
    // The pointer follows each call, even one whose control changes were held off by the lock.
    ShowCursor(CursorVisible);
    // The lock is set after the controls were written, so the locking call's own values still take
    // effect. For example, a call with false and level 1 stops the player, and a later call with
    // true and level 0 cannot free him.
    if (ForceLockLevel == 1) {
        playerLocked = true;
        oldBlurLevel = BlurLevel;
    }
    SetBlur(BlurEnable, BlurLevel, ResetBlur);
}

void Vrex_GameManager::SetBlur(bool, int, bool) {}

PlayerController* Vrex_GameManager::PlayerMover() {
    GameObject* player = Player.Get();
    // Finds the controller on inactive children too, so it can still be set up while part of the
    // player is switched off.
    return player ? player->GetComponentInChildren<PlayerController>(true) : nullptr;
}

void Vrex_GameManager::ShowCursor(bool state) {
    SetCursorShown(state);
}

void Vrex_GameManager::SetCursorShown(bool state) {
    // Visibility and lock go together: a hidden pointer is also held in place, and a shown one is
    // free to move.
    engine::Cursor::SetVisible(state);
    engine::Cursor::SetLockState(state ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
}

void Vrex_GameManager::Unpause() {
    // Sets every panel it touches to a fixed state instead of flipping it, so the result is the
    // same from Start, from a button or from a half-open view. Unlike the pause key, it does not
    // wait for the anti-spam delay.
    ShowFloatingIcons(true);
    SetActive(GameplayButtonsPanel, true);
    Log::Info(std::string("menu ui status : true") + BoolText(ActiveSelf(GameplayButtonsPanel)));
    SetActive(TabButtonPanel, false);
    if (useGreyscale) {
        greyscale = true;
        greyscaleOut = true;
        greyscaleIn = false;
    }
    SetCrosshair(true);
    LockPlayerControls(true, true, false, 3, false, false, 0);
    SetActive(PauseGamePanel, false);
    SetActive(MainGamePanel, true);
    isPaused = false;
    // Comes last, so listeners are told once the panels, controls and isPaused already show the
    // running game.
    if (reallyPause) SetPaused(false);
}

void Vrex_GameManager::ShowInventory(bool show) {
    if (show) {
        // Swallows a pause or inventory key press in the same frame.
        isPressed = true;
        SetActive(GameplayButtonsPanel, false);
        Log::Info(std::string("camera + menu ui status : false") +
                  BoolText(ActiveSelf(GameplayButtonsPanel)));
        // The panel has to be on before HidePromptsForView runs: hiding the examine prompts brings
        // the gameplay buttons back unless the inventory or the pause panel is open.
        SetActive(TabButtonPanel, true);
        SetCrosshair(false);
        ShowFloatingIcons(false);
        LockPlayerControls(false, false, true, 3, true, false, 0);
        HidePromptsForView();
        Log::Info("Examin Hide");
    } else {
        // Clearing the latch keeps this closing from being handled again as a key press.
        isPressed = false;
        SetActive(GameplayButtonsPanel, true);
        Log::Info(std::string("menu ui status : true") + BoolText(ActiveSelf(GameplayButtonsPanel)));
        SetActive(TabButtonPanel, false);
        SetCrosshair(true);
        LockPlayerControls(true, true, false, 3, false, false, 0);
        ShowFloatingIcons(true);
    }
}

void Vrex_GameManager::HidePromptsForView() {
    HideSprites(hideType::Interact);
    SetActive(DownGrabUI, false);
    HideSprites(hideType::Examine);
}

bool Vrex_GameManager::CheckController() {
    auto* controller = PlayerMover();
    // Without a player controller the answer is false, the same as for a locked player.
    return controller && controller->controllable;
}

void Vrex_GameManager::UIPreventOverlap(bool State) {
    // While set, the inventory key is ignored; the pause key still works.
    isOverlapping = State;
}

void Vrex_GameManager::GreyscaleScreen(bool Greyscale) {
    // This just arms the fade and picks its direction; GreyscaleStep carries it out over the
    // following frames, provided colorGrading is set.
    greyscale = true;
    greyscaleIn = Greyscale;
    greyscaleOut = !Greyscale;
}

void Vrex_GameManager::BtClickSound() {
    engine::AudioSource* source = btClickSudioSource.Get();
    engine::AudioClip* clip = buttonClickSound.Get();
    if (source && clip) source->PlayOneShot(clip);
}

void Vrex_GameManager::ReEnableObj(GameObject* obj) {
    if (obj) obj->Restart();
}

void Vrex_GameManager::ShowFloatingIcons(bool visible) {
    if (auto* icons = GetComponent<FloatingIconManager>()) icons->SetAllIconsVisible(visible);
}

void Vrex_GameManager::SetCrosshair(bool visible) {
    if (engine::Image* crosshair = Crosshair.Get()) crosshair->SetEnabled(visible);
}

void Vrex_GameManager::ShowDeadPanel() {
    LockPlayerControls(false, false, true, 0, false, false, 0);
    // Anything in the player's hands is put away, so no held item shows or acts behind the panel.
    if (auto* switcher = PlayerScript<ItemSwitcher>()) switcher->DisableItems();
    for (auto* panel :
         {&GameplayButtonsPanel, &PauseGamePanel, &MainGamePanel, &ActCompletePanal, &ElementController})
        SetActive(*panel, false);
    // From here Update skips the key handling, so the pause menu cannot open over the dead panel.
    // OnReviveActPlayerSuccessful turns it back on.
    uiInteractive = false;
    SetActive(PlayerDeadPanel, true);
    Log::Info("Player Caught, Show Game over ad");
    // The rating popup is asked for when both the ads manager and the popup exist; a scene started
    // without them simply shows the panel.
    if (AdsManager::Instance())
        if (RateUS_Popup* rate = RateUS_Popup::Instance()) rate->CheckRateUS();
}

// ------------------------------------------------------------------ key prompts

void Vrex_GameManager::SetKey(GameObject* KeyObject, KeyCode Key, const std::string& customName) {
    // A widget that lacks a part is left as it is.
    if (!KeyObject) return;
    // The widget's children have fixed places: 0 is the mouse picture, 1 the key cap with its text
    // on its own first child, and 2 the action label. Reordering them in the scene breaks the
    // prompt.
    KeyObject->SetActive(true);
    // With no custom name the label keeps the text it already has.
    if (!customName.empty()) hud::SetText(Child(KeyObject, 2), customName);
    std::string name = engine::KeyCodeName(Key);
    GameObject* mouse = Child(KeyObject, 0);
    GameObject* cap = Child(KeyObject, 1);
    // Mouse1 shows the picture and hides the cap, while a key named E writes E on the cap and
    // hides the picture. Both parts are set each time because the same widget is used for
    // different keys.
    if (IsMouseKey(name)) {
        if (engine::Image* image = mouse ? mouse->GetComponent<engine::Image>() : nullptr)
            image->SetSprite(GetKeySprite(name));
        if (mouse) mouse->SetActive(true);
        if (cap) cap->SetActive(false);
    } else {
        hud::SetText(Child(cap, 0), name);
        if (mouse) mouse->SetActive(false);
        if (cap) cap->SetActive(true);
    }
}

void Vrex_GameManager::ShowInteractSprite(int Row, const std::string& KeyName, KeyCode Key) {
    // While an object is held, no interact prompt may appear over it.
    if (isHeld) return;
    SetActive(InteractUI, true);
    // Rows 1 and 2 exist; another number opens the panel without filling a button.
    if (Row == 1) SetKey(KeyboardButton1.Get(), Key, KeyName);
    if (Row == 2) SetKey(KeyboardButton2.Get(), Key, KeyName);
}

void Vrex_GameManager::ShowInteractInfo(const std::string& info) {
    SetActive(InteractInfoUI, true);
    hud::SetText(InteractInfoUI.Get(), info);
}

void Vrex_GameManager::ShowGrabSprites() {
    // The keys come from the last ReadKeys, so a rebound key shows here the next time the prompts
    // are opened.
    SetKey(GrabButton1.Get(), GrabKey, "");
    SetKey(GrabButton2.Get(), RotateKey, "");
    SetKey(GrabButton3.Get(), ThrowKey, "");
    SetActive(DownGrabUI, true);
}

void Vrex_GameManager::ShowExamineSprites(bool btn1, bool btn2, bool btn3, bool btn4,
                                          const std::string& PutDownText, const std::string& UseText) {
    // A button that is off is hidden outright. These widgets are shared between objects, so one
    // left alone would still show the prompt of the object examined before.
    auto fill = [this](bool on, GameObjectRef& button, KeyCode key, const std::string& label) {
        if (on)
            SetKey(button.Get(), key, label);
        else
            SetActive(button, false);
    };
    fill(btn1, ExamineButton1, GrabKey, PutDownText);
    fill(btn2, ExamineButton2, UseKey, UseText);
    fill(btn3, ExamineButton3, RotateKey, "");
    fill(btn4, ExamineButton4, CursorKey, "");
    SetActive(DownExamineUI, true);
    // The gameplay buttons make way for the examine prompts; HideSprites with Examine brings them
    // back, so each show needs a matching hide.
    SetActive(GameplayButtonsPanel, false);
    Log::Info(std::string("menu ui status : false") + BoolText(ActiveSelf(GameplayButtonsPanel)));
}

void Vrex_GameManager::ShowExamineSprites(KeyCode ExamineKey, const std::string& ExamineText) {
    // This form fills all four buttons, and the second takes the caller's key in place of the Use
    // key.
    SetKey(ExamineButton1.Get(), GrabKey, "");
    SetKey(ExamineButton2.Get(), ExamineKey, ExamineText);
    SetKey(ExamineButton3.Get(), RotateKey, "");
    SetKey(ExamineButton4.Get(), CursorKey, "");
    SetActive(DownExamineUI, true);
    SetActive(GameplayButtonsPanel, false);
    Log::Info(std::string("menu ui status : false") + BoolText(ActiveSelf(GameplayButtonsPanel)));
}

void Vrex_GameManager::HideSprites(hideType type) {
    switch (type) {
    case hideType::Interact:
        SetActive(KeyboardButton1, false);
        SetActive(KeyboardButton2, false);
        SetActive(InteractInfoUI, false);
        SetActive(InteractUI, false);
        break;
    case hideType::Grab:
        SetActive(DownGrabUI, false);
        break;
    case hideType::Examine:
        SetActive(DownExamineUI, false);
        // The buttons come back just when no other view covers the screen. Without this test,
        // closing the examine prompts while opening the inventory would put the gameplay buttons
        // on top of it.
        if (!ActiveSelf(TabButtonPanel) && !ActiveSelf(PauseGamePanel)) SetActive(GameplayButtonsPanel, true);
        break;
    }
}

// ------------------------------------------------------------------ notices

void Vrex_GameManager::ShowExamineText(const std::string& text) {
    GameObject* notice = ExamineNotification.Get();
    if (!notice) return;
    if (engine::Text* t = ExamineTxt.Get()) t->SetText(text);
    // The notice has to be on before its alpha is reset, because SetAlphaUnder skips graphics
    // whose own object is off.
    notice->SetActive(true);
    UIFade* fader = UIFade::CreateInstance(notice, "[UIFader] ExamineNotification", true);
    // A notice that is already showing is taken back to 0 and fades in again with the new text.
    fader->ResetGraphicsColor(0);
    fader->ImageTextAlpha(0.8f, 1);
    // CreateInstance may return the fader of an earlier notice that HideExamine has already told
    // to go; without this the new text would fade out as soon as it was in.
    fader->fadeOut = false;
    // Fades in at 1.2 per second, so full alpha takes about 0.83 seconds and the image reaches its
    // cap of 0.8 after about 0.67. With a Bool hold the time argument has no effect: the notice
    // stays until HideExamine.
    fader->FadeInOut(1, 1.2f, 3, 3, false, UIFade::DisableTypeAfter::Disable, UIFade::FadeOutAfter::Bool);
    isExamining = false;
}

void Vrex_GameManager::HideExamine() {
    // A hide that comes during the fade-in waits for it: StepFadeIn looks at fadeOut once the
    // target alpha is reached. With no fader running there is nothing to hide.
    if (UIFade* fader = UIFade::FindUIFader(ExamineNotification.Get())) fader->fadeOut = true;
}

void Vrex_GameManager::NewNotification(const std::string& text, engine::Sprite* icon, const std::string& id) {
    GameObject* prefab = NotificationTemplate.Get();
    GameObject* parent = NotificationPanel.Get();
    if (!prefab || !parent) {
        Log::Error("Notification \"" + text +
                   "\" can't be shown: the notification template or panel is not set");
        return;
    }
    GameObject* made = engine::Instantiate(*prefab, &parent->transform());
    // Recorded before the component is looked up, so a row made from a faulty template still
    // counts and is trimmed like the rest.
    Notifications.emplace_back(made);
    auto* notification = made->GetComponent<Notification>();
    if (!notification) {
        Log::Error("The notification template carries no Notification");
        return;
    }
    notification->id = id;
    notification->SetMessage(text, 3, icon, true);
}

void Vrex_GameManager::AddPickupMessage(const std::string& itemName) {
    NewNotification("Picked up " + itemName, nullptr, "");
}

void Vrex_GameManager::AddMessage(const std::string& message) {
    NewNotification(message, nullptr, "");
}

void Vrex_GameManager::AddSingleMessage(const std::string& message, const std::string& id, bool isWarning) {
    // A message whose id is still on screen is not repeated. The id becomes free again when its
    // notification is gone, and entries that died since the last trim are skipped.
    for (auto& entry : Notifications) {
        GameObject* live = entry.Get();
        if (!live) continue;
        if (auto* n = live->GetComponent<Notification>(); n && n->id == id) return;
    }
    NewNotification(message, isWarning ? WarningSprite.Get() : nullptr, id);
}

void Vrex_GameManager::WarningMessage(const std::string& warning) {
    NewNotification(warning, WarningSprite.Get(), "");
}

void Vrex_GameManager::DestroyTipRows() {
    for (auto& row : PickupMessages)
        if (GameObject* r = row.Get()) engine::Destroy(r);
    // The handles are dropped at once, though the rows themselves go later, so rows made for the
    // next hint are not mixed up with these.
    PickupMessages.clear();
}

void Vrex_GameManager::FillTipRow(GameObject& row, const MessageTip& tip) {
    auto* key = row.GetComponent<HintMessageKey>();
    if (!key) return;
    if (engine::Text* text = key->MessageText.Get()) text->SetText(tip.KeyMessage);
    std::string name = engine::KeyCodeName(BoundKey(tip.InputString));
    // One of the two key looks is filled and shown and the other hidden, as in SetKey; a row
    // without a HintMessageKey stays as the template made it.
    bool mouse = IsMouseKey(name);
    if (mouse) {
        if (GameObject* m = key->MouseKey.Get())
            if (auto* image = m->GetComponent<engine::Image>()) image->SetSprite(GetKeySprite(name));
    } else
        hud::SetText(Child(key->NormalKey.Get(), 0), name);
    SetActive(key->MouseKey, mouse);
    SetActive(key->NormalKey, !mouse);
}

void Vrex_GameManager::ShowHint(const std::string& hint, float time,
                                const std::vector<MessageTip>& messageTips) {
    if (engine::Text* text = HintText.Get()) text->SetText(hint);
    // The rows of the last hint may still be up, as its fade-out event has not come yet. They go
    // first, or old and new tips would stand together.
    DestroyTipRows();
    GameObject* rowTemplate = HintTipTemplate.Get();
    GameObject* rowParent = HintTipsPanel.Get();
    for (const MessageTip& tip : messageTips) {
        // Checked inside the loop, so a plain hint without tips raises no error when the tip
        // widgets are not set.
        if (!rowTemplate || !rowParent) {
            Log::Error("Hint tips can't be shown: the tip template or panel is not set");
            break;
        }
        GameObject* row = engine::Instantiate(*rowTemplate, &rowParent->transform());
        PickupMessages.emplace_back(row);
        FillTipRow(*row, tip);
    }
    SetActive(HintMessages, !messageTips.empty());
    if (GameObject* notice = HintNotification.Get()) {
        UIFade* fader = UIFade::CreateInstance(notice, "[UIFader] HintNotification", true);
        // While a hint is showing, CreateInstance returns the same fader. The listener is added
        // once for each new fader; otherwise every repeated hint would add another and the rows
        // would be cleared several times over.
        if (hintFader.Get() != fader) {
            hintFader = engine::Handle<UIFade>(fader);
            fader->onFadeOutEvent.AddListener([this](UIFade*) { DestroyTipRows(); });
        }
        fader->ResetGraphicsColor(0);
        fader->ImageTextAlpha(0.8f, 1);
        // With a time of 3 the hint takes about 0.83 seconds to come in, holds for 3 and needs
        // about 0.4 to go, a little over four seconds in all. fadeOut plays no part in a Time
        // hold.
        fader->FadeInOut(1, 1.2f, 2.5f, time, false, UIFade::DisableTypeAfter::Disable,
                         UIFade::FadeOutAfter::Time);
    }
    isExamining = false;
}

void Vrex_GameManager::_ShowTextHint(const std::string& text) {
    ShowHint(text, 3, {});
}

void Vrex_GameManager::ShowLightPercentagle(float start, bool fadeIn, engine::Sprite* icon) {
    GameObject* meter = LightPercentagle.Get();
    if (!meter) return;
    UIFade* fader = UIFade::CreateInstance(meter, "[UIFader] LightPercentagle", true);
    // Takes a percentage or a fraction: 75 becomes 0.75 and 0.75 stays. Exactly 1 counts as full,
    // not as one percent.
    if (engine::Slider* slider = lightSlider.Get()) slider->SetValue(start > 1 ? start / 100 : start);
    if (engine::Image* image = IconImage(meter))
        image->SetSprite(icon ? static_cast<engine::Object*>(icon) : defaultIcon.Get());
    // Hiding sets fadeOut on a running fader. If none was running, the new one has no fade started
    // and its first Update disables the meter at once.
    if (!fadeIn) {
        fader->fadeOut = true;
        return;
    }
    fader->ResetGraphicsColor(0);
    // The bar's background stands at 0.7 from the first frame on, while the other graphics fade.
    // With no background the entry holds an empty handle and matches nothing.
    fader->SetFadeValues(
        {UIFade::FadeValue(lightBackground ? &lightBackground->gameObject() : nullptr, 0.7f)});
    // Shown again while its fade-out runs, the meter would otherwise fade out as soon as it is in.
    fader->fadeOut = false;
    fader->FadeInOut(1, 1.5f, 3, 3, false, UIFade::DisableTypeAfter::Disable, UIFade::FadeOutAfter::Bool);
}

void Vrex_GameManager::UpdateLightPercent(float value) {
    float target = value > 1 ? value / 100 : value;
    engine::Slider* slider = lightSlider.Get();
    if (!slider) return;
    // The speed is not kept between calls, so each call is a fresh damped step from rest with a
    // smoothing time of five frames. The bar moves one step per call, and the caller has to repeat
    // the call each frame to reach the target.
    float velocity = 0;
    float dt = engine::Time::DeltaTime();
    slider->SetValue(Brackwell::Helpers::SmoothDamp(slider->Value(), target, velocity, 5 * dt,
                                                    std::numeric_limits<float>::infinity(), dt));
}

void Vrex_GameManager::NewValveSlider(float start, float time) {
    if (engine::Slider* slider = ValveSlider.Get()) slider->gameObject().SetActive(true);
    // Stops the slide before it, or two routines would write the slider in turn.
    StopCoroutine(valveSlide);
    valveSlide = StartCoroutine(ValveSlideRoutine(start, time));
}

Routine Vrex_GameManager::ValveSlideRoutine(float start, float time) {
    float t = 0;
    while (t < 1) {
        // A zero or negative time would divide by zero; such a slide is over at once.
        t = time > 0 ? t + engine::Time::DeltaTime() / (time * 5) : 1;
        // Runs from `start` to 10: from 4, the halfway value is 7. The cap of 1 keeps the last,
        // longer step from going past 10. The slider is looked up each frame as it may vanish
        // during the slide.
        if (engine::Slider* slider = ValveSlider.Get())
            slider->SetValue(start + std::min(t, 1.0f) * (10 - start));
        co_await engine::WaitForNextFrame{};
    }
}

void Vrex_GameManager::DisableValveSlider() {
    if (engine::Slider* slider = ValveSlider.Get()) slider->gameObject().SetActive(false);
    // Only the slide stops: the pause latch, the save notice and the scene change keep running.
    StopCoroutine(valveSlide);
}

void Vrex_GameManager::ShowSaveNotification() {
    // Alpha is not reset, so a second save during the notice picks up from the alpha on screen: at
    // 0.5 on its way out it turns round and rises from 0.5.
    StopCoroutine(saveNotice);
    saveNotice = StartCoroutine(SaveNotificationRoutine());
}

Routine Vrex_GameManager::SaveNotificationRoutine() {
    engine::Handle<engine::CanvasGroup> notice = SaveNotification;
    // The handle is tested here and again after each wait, because the notice can be destroyed
    // while the routine sleeps.
    if (!notice) co_return;
    notice->gameObject().SetActive(true);
    // Stepped by the fixed step length, so the notice also fades while the game is paused.
    while (notice && notice->alpha <= 0.9f) {
        // With a step of 0.02 alpha gains 0.06 a frame, so the notice is in after about sixteen
        // frames.
        notice->alpha += engine::Time::FixedDeltaTime() * 3;
        co_await engine::WaitForNextFrame{};
    }
    if (!notice) co_return;
    // The loop ends somewhere above 0.9, so the exact end value is set by hand; the fade-out below
    // does the same with 0.
    notice->alpha = 1;
    // Counted in real time, so the notice also ends if the game is paused while it shows.
    co_await engine::WaitForSecondsRealtime(saveShowTime);
    while (notice && notice->alpha >= 0.1f) {
        notice->alpha -= engine::Time::FixedDeltaTime() * 3;
        co_await engine::WaitForNextFrame{};
    }
    if (!notice) co_return;
    notice->alpha = 0;
    notice->gameObject().SetActive(false);
}

// ------------------------------------------------------------------ invisibility and rewarded ads

void Vrex_GameManager::MakePlayerInvisible(int duration) {
    invisibilityTimer = static_cast<float>(duration);
    // A new spell restarts the full duration; the stopped one never runs its end step.
    StopCoroutine(invisibility);
    invisibility = StartCoroutine(InvisibilityRoutine());
}

Routine Vrex_GameManager::InvisibilityRoutine() {
    Log::Info("Making Player Invisible!");
    // Invisibility works by marking the player as being in a safe zone; isPlayerInvisible records
    // that a spell is the reason, which HideOutCubboards_Func checks.
    Constants::isPlayerInSafeZone = true;
    Constants::isPlayerInvisible = true;
    co_await engine::WaitForSeconds(invisibilityTimer);
    Log::Info("Invisibility Ended!");
    Constants::isPlayerInvisible = false;
    // The mark stays when the player stands in a real safe zone as the spell ends; leaving that
    // zone is then what clears it.
    if (!Constants::isStandingInSafeZone) Constants::isPlayerInSafeZone = false;
}

void Vrex_GameManager::OnRewardedAd(const std::string& id) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->ShowRewardedAd(id, 0);
    // The ad is shown for any id; these three ability rewards are also logged as events. An id
    // that matches none of them adds no log entry.
    if (id == "LaughAbilityCount") AdsManager::LogEvent("Laugh_Reward_Clicked");
    if (id == "FreezeAbilityCount") AdsManager::LogEvent("Freeze_Reward_Clicked");
    if (id == "ShockAbilityCount") AdsManager::LogEvent("Shock_Reward_Clicked");
}

void Vrex_GameManager::RewardedAd(const std::string& task) {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAd(task, 0);
}

void Vrex_GameManager::ShowAds() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(false);
}

void Vrex_GameManager::OnReviveActPlayerSuccessful() {
    // Without a player in the scene there is no one to revive, and the controls and keys stay as
    // they are.
    if (!Player) return;
    if (HealthManager* health = healthManager.Get()) health->RevivePlayerGameplay();
    // The dead panel locked the player and closed the pause and inventory keys; a revived
    // player who could not move or pause again would be stuck in the scene.
    LockPlayerControls(true, true, false, 0, false, false, 0);
    SetCrosshair(true);
    uiInteractive = true;
}

void Vrex_GameManager::RevivePLayerAfterAds() {
    // Closes the dead panel and puts the player on the first respawn point with its heading.
    // Health, controls and the pause key are given back by OnReviveActPlayerSuccessful, so a full
    // revive needs both calls.
    SetActive(PlayerDeadPanel, false);
    SetActive(GameplayButtonsPanel, true);
    if (!playerPosition.empty()) MovePlayer(playerPosition.front().Get(), true);
}

// ------------------------------------------------------------------ act end and story lines

void Vrex_GameManager::Act1CompleteCutScene() {
    int act = Constants::CurrentActPlaying();
    // The tutorial act (-1) and acts the designer gave no cut-scene have none to show.
    if (act >= 0 && act < static_cast<int>(act1CompleteCutScene.size()))
        SetActive(act1CompleteCutScene[static_cast<std::size_t>(act)], true);
    else
        Log::Warning("No act-end cut-scene for act " + std::to_string(act));
    // The game-complete panel goes in either case, whether or not there was a cut-scene to show.
    SetActive(gameCompletePanal, false);
}

void Vrex_GameManager::ShowCompletePanal() {
    if (auto* switcher = PlayerScript<ItemSwitcher>()) switcher->DisableItems();
    // Everything is closed first and one panel is opened after, which is why gameCompletePanal can
    // be in this list and still be the one shown.
    for (auto* panel :
         {&gameCompletePanal, &GameplayButtonsPanel, &PauseGamePanel, &MainGamePanel, &PlayerDeadPanel})
        SetActive(*panel, false);
    int act = Constants::CurrentActPlaying();
    Log::Info(" cur act" + std::to_string(act));
    // Act 8 ends the game and gets the game-complete panel; other acts get the act-complete panel.
    SetActive(act == 8 ? gameCompletePanal : ActCompletePanal, true);
    Constants::DeletePrefs();
    // After the tutorial act (-1) play goes on with act 0. This is written after DeletePrefs, so
    // it is the last word on the current act.
    if (act == -1) Constants::SetCurrentActPlaying(0);
}

void Vrex_GameManager::ChangeAct(int act) {
    Constants::SetCurrentActPlaying(act);
}

void Vrex_GameManager::ShowWrittenText(const std::vector<std::string>& ShowText) {
    StartCoroutine(WrittenTextRoutine(ShowText));
}

Routine Vrex_GameManager::WrittenTextRoutine(std::vector<std::string> lines) {
    // The list is taken by value because the routine runs on long after the caller's own list may
    // be gone. A line takes 5.5 seconds, 0.5 before it and 5 on screen, so three lines take 16.5.
    // An empty list just hides the canvas.
    for (const std::string& line : lines) {
        co_await engine::WaitForSeconds(0.5f);
        SetActive(startTextCanvas, true);
        if (engine::Text* text = startText.Get()) {
            // Shown again, the line restarts its appearance.
            text->gameObject().SetActive(false);
            text->gameObject().SetActive(true);
            text->SetText(line);
        }
        co_await engine::WaitForSeconds(5);
    }
    SetActive(startTextCanvas, false);
}

void Vrex_GameManager::CutScene() {
    LockPlayerControls(false, false, true, 0, false, false, 0);
    if (auto* switcher = PlayerScript<ItemSwitcher>()) switcher->DisableItems();
    for (auto* panel : {&GameplayButtonsPanel, &PauseGamePanel, &MainGamePanel, &ActCompletePanal})
        SetActive(*panel, false);
    // The controls are locked and the panels closed before the routine starts, so the player
    // cannot act during the two seconds of fading.
    StartCoroutine(CutSceneRoutine());
}

Routine Vrex_GameManager::CutSceneRoutine() {
    UIFadePanel* fade = UI ? UI->GetComponent<UIFadePanel>() : nullptr;
    if (fade) fade->FadeIn();
    // Gives the fade time to cover the screen, so the player and the antagonist do not vanish in
    // plain view.
    co_await engine::WaitForSeconds(2);
    // A scene without antagonists has none to hide.
    if (!Npc.empty())
        if (ZombieBehaviour* first = Npc.front().Get()) first->gameObject().SetActive(false);
    SetActive(Player, false);
    // The panel is looked up again because it may have been destroyed during the wait.
    if (UIFadePanel* again = UI ? UI->GetComponent<UIFadePanel>() : nullptr) again->FadeOut();
    SetActive(pinLockUI, true);
}

// ------------------------------------------------------------------ teleports and environment sets

namespace {
GameObject* At(const std::vector<engine::Handle<GameObject>>& list, int index) {
    // Any index is allowed: a negative one or one past the end gives null, and the callers'
    // helpers then do nothing. A scene with fewer environment sets or target points needs no
    // special case.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}
engine::Transform* At(const std::vector<engine::Handle<engine::Transform>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}
void SetActive(GameObject* obj, bool on) {
    // This overload takes the plain pointers that At and Child return, null included.
    if (obj) obj->SetActive(on);
}
void RestartObject(const engine::Handle<GameObject>& obj) {
    if (GameObject* o = obj.Get()) o->Restart();
}
} // namespace

void Vrex_GameManager::MovePlayer(engine::Transform* target, bool withRotation) {
    GameObject* body = Player.Get();
    if (!body || !target) {
        // A missing target is logged as a set-up error; a missing player is passed over in
        // silence.
        if (body) Log::Error("The player cannot be moved: the target point is not set");
        return;
    }
    if (!withRotation) {
        // Used for cupboards and for OnFading: the player keeps looking the way he did.
        body->transform().SetPosition(target->Position());
        return;
    }
    body->transform().SetPositionAndRotation(target->Position(), target->Rotation());
    // The look turns the body to its own heading every frame, which would undo the turn at
    // once: it is given the target's heading, measured from the body's heading at its start.
    if (auto* look = body->GetComponentInChildren<MouseLook>(true)) {
        // If the body started at heading 90 and the target faces 120, the look is given 30. Its
        // own up and down angle is kept, so the view turns without tipping.
        const engine::Quaternion fromStart = glm::inverse(look->playerOriginalRotation) * target->Rotation();
        look->SetRotation({engine::QuaternionToEuler(fromStart).y, look->rotationY});
    }
}

void Vrex_GameManager::ChangePosition(engine::Transform* target) {
    MovePlayer(target, true);
}

void Vrex_GameManager::Fading_Func(int active, int deActive, int pos, bool changePos) {
    // The player is moved before the sets are switched, and the new set comes on before the old
    // one goes off. With equal indexes the set would end up off.
    if (changePos) MovePlayer(At(change_Pos, pos), true);
    SetActive(At(Env, active), true);
    SetActive(At(Env, deActive), false);
    Log::Info("---------   after fading  --");
}

void Vrex_GameManager::OnFading() {
    SetActive(fade_Obj, false);
    StartCoroutine(OnFadingRoutine());
}

Routine Vrex_GameManager::OnFadingRoutine() {
    SetActive(fade_Obj, true);
    // Keeps the player's heading, unlike the other fades. Set 1 replaces set 0.
    MovePlayer(At(change_Pos, 1), false);
    SetActive(At(Env, 1), true);
    SetActive(At(Env, 0), false);
    co_await engine::WaitForSeconds(1);
}

void Vrex_GameManager::OnFading_For_Loop() {
    // Once the loop puzzle is stored as solved, the way into the loop stays closed for good.
    if (engine::StoredSettings::GetInt("LoopPuzzel", 0) != 0) return;
    RestartObject(fade_Obj);
    // The move waits for waitForFading, so it happens behind the fade and not in view.
    Invoke("Invoke_Fading_Func", waitForFading);
}

void Vrex_GameManager::Invoke_Fading_Func() {
    // Enters the loop: set 1 replaces set 0 and the player goes to point 0.
    Fading_Func(1, 0, 0, true);
}

void Vrex_GameManager::TorchPickedUp() {
    pickTourch = true;
}

void Vrex_GameManager::OnCheckLoopPuzzel() {
    RestartObject(fade_Obj);
    if (pickTourch) {
        // Stored at once, ahead of the delayed move, so a player who leaves during the fade has
        // still solved it. RestorePuzzleFlags reads it when the scene is next set up.
        engine::StoredSettings::SetInt("LoopPuzzel", 1);
        Invoke("Invoke_ForCompletingLoopPuzzel", waitForFading);
    } else {
        Invoke("Invoke_ForNotCompleteLoopPuzzel", waitForFading);
    }
}

void Vrex_GameManager::Invoke_ForCompletingLoopPuzzel() {
    // With the torch the loop is left: set 0 replaces set 1 and the player goes to point 2.
    Fading_Func(0, 1, 2, true);
}

void Vrex_GameManager::Invoke_ForNotCompleteLoopPuzzel() {
    // Without the torch set 1 stays on and the player is put back at point 1, so the loop goes
    // round again.
    Fading_Func(1, 0, 1, true);
}

void Vrex_GameManager::BackFrom_Puzzle65() {
    RestartObject(fade_Obj);
    Invoke("BackFromm65", 1);
}

void Vrex_GameManager::BackFromm65() {
    // The way back from BookInteractRoutine: set 0 on, point 4, set 2 off. The destination is
    // switched on before the player is put there, and the set he leaves goes last.
    SetActive(At(Env, 0), true);
    MovePlayer(At(change_Pos, 4), true);
    SetActive(At(Env, 2), false);
}

void Vrex_GameManager::BookInteract() {
    RestartObject(fade_Obj);
    StartCoroutine(BookInteractRoutine());
}

Routine Vrex_GameManager::BookInteractRoutine() {
    // One second for the fade, the same delay that BackFrom_Puzzle65 uses for the return.
    co_await engine::WaitForSeconds(1);
    SetActive(At(Env, 2), true);
    MovePlayer(At(change_Pos, 3), true);
    SetActive(At(Env, 0), false);
}

void Vrex_GameManager::changeEvillPos(int evillNo) {
    // Callers count from 1, the lists from 0: number 2 uses entry 1 of both. Numbers outside 1 to
    // 3 are ignored.
    if (evillNo < 1 || evillNo > 3) return;
    GameObject* evill = At(Evill, evillNo - 1);
    engine::Transform* target = At(evillChangePos, evillNo - 1);
    if (evill && target) evill->transform().SetPosition(target->Position());
}

// ------------------------------------------------------------------ cupboards

GameObject* Vrex_GameManager::Cupboard() {
    GameObject* volume = trrigerCubboard_Obj.Get();
    // The cupboard is the parent of the trigger volume the player stands in. Its children have
    // fixed places: 0 is the hiding place, 1 the exit and 2 the inside view, so fewer than three
    // means it is not set up.
    engine::Transform* parent = volume ? volume->transform().Parent() : nullptr;
    if (!parent || parent->ChildCount() < 3) {
        Log::Error("The cupboard the player stands in has no hiding place, exit and inside view");
        return nullptr;
    }
    return &parent->gameObject();
}

void Vrex_GameManager::SetPlayerLight(float intensity) {
    PlayerController* controller = PlayerMover();
    // Any missing part, from controller to lamp to light, ends in null and leaves the light as it
    // is.
    GameObject* lamp = controller ? controller->player_Light.Get() : nullptr;
    if (engine::Light* light = lamp ? lamp->GetComponentInChildren<engine::Light>(true) : nullptr)
        light->intensity = intensity;
}

void Vrex_GameManager::HideInCubboards_Func() {
    GameObject* cupboard = Cupboard();
    // Without a complete cupboard nothing changes, and the hide button stays up.
    if (!cupboard) return;
    MovePlayer(cupboard->transform().GetChild(0), false);
    // The lamp is dimmed to 0.2 inside; HideOutCubboards_Func sets it to 3.5 again.
    SetPlayerLight(0.2f);
    SetActive(Child(cupboard, 2), true);
    SetActive(HideInCubboards_Bt, false);
    SetActive(HideOutCubboards_Bt, true);
}

void Vrex_GameManager::HideOutCubboards_Func() {
    // The player may have been switched off while hidden, so he is turned on before he is moved.
    SetActive(Player, true);
    if (GameObject* cupboard = Cupboard()) {
        MovePlayer(cupboard->transform().GetChild(1), false);
        SetActive(Child(cupboard, 2), false);
    }
    // Runs even if the cupboard was not found, so the player is not left in dim light with the
    // exit button still on screen.
    SetPlayerLight(3.5f);
    SetActive(HideOutCubboards_Bt, false);
    Constants::isStandingInSafeZone = false;
    Log::Info("out of safe zone + player is NOT Invisible!");
    // Stepping out must not cut a running invisibility spell short; its own end clears it.
    if (!Constants::isPlayerInvisible) Constants::isPlayerInSafeZone = false;
}

// ------------------------------------------------------------------ level puzzle flags, arms camera

void Vrex_GameManager::SetKeyOppenDoorPuzzel() {
    // Just stores the result. The doors of the current scene stay as they are; RestorePuzzleFlags
    // swaps them when the scene is set up again.
    engine::StoredSettings::SetInt("KeyPuzzelSolved", 1);
}

void Vrex_GameManager::SetPicPuzzel() {
    engine::StoredSettings::SetInt("PicPuzzelSolved", 1);
}

void Vrex_GameManager::RestorePuzzleFlags() {
    // For each solved puzzle the playable object is hidden and its finished version shown, so a
    // return to the level does not offer it again. An unsolved puzzle leaves the scene as
    // designed.
    if (engine::StoredSettings::GetInt("KeyPuzzelSolved", 0) == 1) {
        SetActive(keyFindDoor, false);
        SetActive(keyOppenedDoor, true);
    }
    if (engine::StoredSettings::GetInt("LoopPuzzel", 0) == 1) {
        SetActive(LoopPuzzelCabnet, false);
        SetActive(playerLightBasementTriger, false);
        SetActive(LoopPuzzelCabnetIdle, true);
    }
    if (engine::StoredSettings::GetInt("PicPuzzelSolved", 0) == 1) {
        SetActive(picturePuzzelCabnet, false);
        SetActive(picturePuzzelCabnetIdle, true);
    }
}

void Vrex_GameManager::OnClickExamin() {
    // While an object is examined the arms camera draws as a base camera; OnClickPutDownExamin
    // makes it an overlay again, so the two calls belong in pairs.
    if (engine::Camera* cam = armCam.Get()) cam->renderType = engine::CameraRenderType::Base;
}

void Vrex_GameManager::OnClickPutDownExamin() {
    if (engine::Camera* cam = armCam.Get()) cam->renderType = engine::CameraRenderType::Overlay;
}

// ------------------------------------------------------------------ scene change

void Vrex_GameManager::ChangeScene(const std::string& SceneName) {
    // A direct jump: it does not fade, save the carried state or go through the loader scene as
    // LoadNextScene does.
    engine::SceneManager::LoadScene(SceneName);
    ShowAds();
}

void Vrex_GameManager::ChangeSceneFromPause(const std::string& SceneName) {
    ChangeScene(SceneName);
}

UIFadePanel* Vrex_GameManager::FadePanel() {
    SaveGameHandler* handler = saveHandler.Get();
    // The fade panel belongs to the save handler, so without a handler there is no fade and the
    // scene change goes ahead without one.
    return handler ? handler->fadeControl.Get() : nullptr;
}

void Vrex_GameManager::LoadNextScene(const std::string& scene) {
    SaveGameHandler* handler = saveHandler.Get();
    // Without a place for the carried data the request is dropped before anything is locked or
    // faded.
    if (!handler || !handler->dataBetweenScenes) return;
    handler->SaveNextSceneData(scene);
    // A paused player is locked already, and this call would also hide the pointer he is using in
    // the menu.
    if (!isPaused) LockPlayerControls(false, false, false, 0, false, false, 0);
    if (UIFadePanel* fade = FadePanel()) fade->FadeIn();
    // State 2 goes with data carried between scenes, and `true` makes the routine wait for that
    // write and check it.
    StartSceneChange(scene, 2, true);
}

void Vrex_GameManager::Retry() {
    if (UIFadePanel* fade = FadePanel()) fade->FadeIn();
    // Loads the running scene again. State 1 is a first choice: the routine asks the save handler
    // which state a retry should really use.
    StartSceneChange(engine::SceneManager::GetActiveScene().Name(), 1, false);
}

void Vrex_GameManager::RetryGameOver() {
    if (UIFadePanel* fade = FadePanel()) fade->FadeIn();
    ShowAds();
    StartSceneChange(engine::SceneManager::GetActiveScene().Name(), 1, false);
}

void Vrex_GameManager::StartSceneChange(const std::string& scene, int loadstate, bool afterSceneWrite) {
    // A second request replaces the first, so one change at a time is pending and the last scene
    // asked for is the one loaded.
    StopCoroutine(sceneChange);
    sceneChange = StartCoroutine(SceneChangeRoutine(scene, loadstate, afterSceneWrite));
}

Routine Vrex_GameManager::SceneChangeRoutine(std::string scene, int loadstate, bool afterSceneWrite) {
    Log::Info("retry game 0");
    // Panel and handler are fetched anew at each check, as either may be destroyed during the
    // wait; one that is gone no longer holds the change up.
    co_await engine::WaitWhile([this, afterSceneWrite] {
        UIFadePanel* fade = FadePanel();
        SaveGameHandler* handler = saveHandler.Get();
        return (fade && fade->isFading) || (afterSceneWrite && handler && handler->IsSaving());
    });
    SaveGameHandler* handler = saveHandler.Get();
    if (afterSceneWrite && handler && handler->lastWriteFailed) {
        // Leaving now would start the next scene from a between-scene file that is missing or
        // older than what the player carries: he stays, with what he has, and can try again.
        Log::Error("The scene change to " + scene + " is called off: the carried state could not be saved");
        // SaveNextSceneData had already aimed the change at the next scene, so the prefs are
        // pointed back at this one: state 1 if there is a save to load, 0 if not.
        Vrex::Prefs::Prefs::Game_LoadState(handler->lastSave.empty() ? 0 : 1);
        Vrex::Prefs::Prefs::Game_LevelName(engine::SceneManager::GetActiveScene().Name());
        // Undoes what LoadNextScene did, the fade and the lock, so the player can go on.
        if (UIFadePanel* fade = FadePanel()) fade->FadeOut();
        LockPlayerControls(true, true, false, 0, false, false, 0);
        WarningMessage("The game could not be saved");
        co_return;
    }
    Log::Info("retry game 1");
    // A retry before any slot save of this scene starts again from what was carried into it.
    if (loadstate == 1 && handler) loadstate = handler->RetryLoadState();
    // Save name, load state and level name are left in the prefs, because the scene loaded here is
    // the loader and not `scene` itself. They have to be written before the load.
    Vrex::Prefs::Prefs::Game_SaveName(handler ? handler->lastSave : std::string());
    Vrex::Prefs::Prefs::Game_LoadState(loadstate);
    Vrex::Prefs::Prefs::Game_LevelName(scene);
    Log::Info("retry game 2");
    engine::SceneManager::LoadScene(m_sceneLoader);
}

// ------------------------------------------------------------------ a plain button's cool-down

void Vrex_GameManager::StartAbilityCooldown(engine::Image* timerFill, engine::Button* button,
                                            GameObject* disabledImage, int cooldown) {
    if (timerFill) timerFill->fillAmount = 0;
    if (button) button->SetInteractable(false);
    if (disabledImage) disabledImage->SetActive(true);
    // There is one handle, so one cool-down runs at a time and a new start restarts the count.
    StopCoroutine(abilityCooldown);
    abilityCooldown = StartCoroutine(AbilityCooldownRoutine(engine::Handle<engine::Image>(timerFill),
                                                            engine::Handle<engine::Button>(button),
                                                            GameObjectRef(disabledImage), cooldown));
}

Routine Vrex_GameManager::AbilityCooldownRoutine(engine::Handle<engine::Image> fill,
                                                 engine::Handle<engine::Button> button,
                                                 GameObjectRef disabledImage, int cooldown) {
    Log::Info("Ability Cooldown");
    int remaining = cooldown;
    // With a cool-down of 4 the fill goes 0.25, 0.5, 0.75, 1, one step a second. A cool-down of 0
    // or less skips the loop, so the division by it is not reached.
    while (remaining > 0) {
        co_await engine::WaitForSeconds(1);
        Log::Info("next time = " + std::to_string(remaining));
        --remaining;
        if (engine::Image* image = fill.Get())
            image->fillAmount = std::min(1.0f, image->fillAmount + 1.0f / static_cast<float>(cooldown));
    }
    // Steps such as three times one third may not add up to exactly 1, so the full value is set by
    // hand.
    if (engine::Image* image = fill.Get()) image->fillAmount = 1;
    SetActive(disabledImage, false);
    // The button answers again a second after the disabled picture has gone, so a cool-down of 4
    // blocks it for five seconds.
    co_await engine::WaitForSeconds(1);
    if (engine::Button* b = button.Get()) b->SetInteractable(true);
}
