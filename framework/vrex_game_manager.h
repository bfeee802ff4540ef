#pragma once
// The game manager of a play scene: the HUD panels, pause, the player lock, the pointer, the
// on-screen key prompts, the dead panel and the notices (examine notice, notifications, hints,
// light meter, valve slider, save notice).

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/key_code.h"
#include "framework/i_pause_event.h"
#include "framework/script_manager.h"
#include "framework/singleton.h"
#include "world/interactive_item.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace engine {
class AudioClip;
class Camera;
class Transform;
class AudioSource;
class CanvasGroup;
class Image;
class PostProcessVolume;
class Slider;
class Button;
class Sprite;
class Text;
} // namespace engine

class ConfigHandler;
class SaveGameHandler;
class InputController;
class Inventory;
class HealthManager;
class PlayerController;
class ScriptManager;
class ZombieBehaviour;
class UIFade;
class UIFadePanel;

// Prompt groups that HideSprites hides one at a time.
enum class hideType { Interact = 0, Grab = 1, Examine = 2 };

class Vrex_GameManager : public Singleton<Vrex_GameManager> {
public:
    using GameObjectRef = engine::Handle<engine::GameObject>;
    using MessageTip = InteractiveItem::MessageTip;

    // ---- scene and player
    GameObjectRef Player;
    GameObjectRef enviroment;
    // Its colour-grading effect greys the screen while paused.
    engine::Handle<engine::PostProcessVolume> colorGrading;
    bool m_ShowCursor = false;
    std::vector<engine::Handle<ZombieBehaviour>> Npc;
    engine::Handle<ConfigHandler> configHandler;
    engine::Handle<SaveGameHandler> saveHandler;
    engine::Handle<InputController> inputManager;
    engine::Handle<Inventory> inventoryScript;
    engine::Handle<HealthManager> healthManager;
    engine::Handle<ScriptManager> scriptManager;

    // ---- panels
    GameObjectRef PauseGamePanel;
    GameObjectRef MainGamePanel;
    GameObjectRef PlayerDeadPanel;
    GameObjectRef TabButtonPanel;
    GameObjectRef GameplayButtonsPanel;
    GameObjectRef ActCompletePanal;
    GameObjectRef ElementController;
    // ---- the story's HUD: the current task (its first child's text), the rewarded-hint offer,
    // the panel shown at the first act end, the act-4 antagonist hidden at act end
    GameObjectRef curr_Task_Text;
    GameObjectRef helpButtonPanel;
    GameObjectRef tutorialPanel;
    GameObjectRef act4Brumlok;
    // The revive offer (a ReviveActPlayer) opened when the player is caught.
    GameObjectRef RevivePanel;

    // ---- pause
    engine::KeyCode ShowPauseMenuKey = engine::KeyCode::Escape;
    bool reallyPause = false;
    std::vector<engine::Handle<IPauseEvent>> PauseEvents;
    bool useGreyscale = true;
    float greyscaleFadeSpeed = 5;
    bool greyscale = false;
    bool greyscaleIn = false;
    bool greyscaleOut = false;
    bool isPaused = false;

    // ---- notices
    GameObjectRef ExamineNotification;
    engine::Handle<engine::Text> ExamineTxt;
    GameObjectRef NotificationsPanel;
    GameObjectRef NotificationPanel;
    GameObjectRef NotificationTemplate;
    engine::Handle<engine::Sprite> WarningSprite;
    std::vector<GameObjectRef> Notifications;
    GameObjectRef HintNotification;
    engine::Handle<engine::Text> HintText;
    GameObjectRef HintMessages;
    GameObjectRef HintTipsPanel;
    GameObjectRef HintTipTemplate;
    std::vector<GameObjectRef> PickupMessages;
    GameObjectRef LightPercentagle;
    engine::Handle<engine::Object> defaultIcon;
    engine::Handle<engine::Slider> lightSlider;
    engine::Handle<engine::Image> lightBackground;
    engine::Handle<engine::Slider> ValveSlider;
    engine::Handle<engine::CanvasGroup> SaveNotification;
    float saveShowTime = 3;

    // ---- prompts
    engine::Handle<engine::Image> Crosshair;
    GameObjectRef InteractUI;
    GameObjectRef InteractInfoUI;
    GameObjectRef KeyboardButton1;
    GameObjectRef KeyboardButton2;
    GameObjectRef DownExamineUI;
    GameObjectRef ExamineButton1;
    GameObjectRef ExamineButton2;
    GameObjectRef ExamineButton3;
    GameObjectRef ExamineButton4;
    GameObjectRef DownGrabUI;
    GameObjectRef GrabButton1;
    GameObjectRef GrabButton2;
    GameObjectRef GrabButton3;
    bool isHeld = false;
    bool isGrabbed = false;
    bool isExamining = false;
    bool isOverlapping = false;

    // ---- keys and lock
    engine::KeyCode UseKey = engine::KeyCode::None;
    engine::KeyCode GrabKey = engine::KeyCode::None;
    engine::KeyCode ThrowKey = engine::KeyCode::None;
    engine::KeyCode RotateKey = engine::KeyCode::None;
    engine::KeyCode CursorKey = engine::KeyCode::None;
    engine::KeyCode InventoryKey = engine::KeyCode::None;
    bool playerLocked = false;
    int oldBlurLevel = 0;
    bool uiInteractive = true;
    bool isPressed = false;
    bool antiSpam = false;
    engine::Handle<engine::AudioClip> buttonClickSound;
    engine::Handle<engine::AudioSource> btClickSudioSource;

    // Something grabbable is under the aim; the grab tool writes it.
    bool canGrab = false;

    // ---- scene change, revive, act end and story lines
    std::string m_sceneLoader;
    std::vector<engine::Handle<engine::Transform>> playerPosition;
    GameObjectRef gameCompletePanal;
    std::vector<GameObjectRef> act1CompleteCutScene;
    GameObjectRef startTextCanvas;
    engine::Handle<engine::Text> startText;
    // The object with the full-screen fade panel, and the pin-lock screen.
    GameObjectRef UI;
    GameObjectRef pinLockUI;

    // ---- teleports and environment sets; fade_Obj replays its fade each time it is activated
    GameObjectRef fade_Obj;
    std::vector<GameObjectRef> Env;
    std::vector<engine::Handle<engine::Transform>> change_Pos;
    float waitForFading = 1;
    bool pickTourch = false;
    engine::Handle<engine::Camera> armCam;
    GameObjectRef keyFindDoor;
    GameObjectRef keyOppenedDoor;
    GameObjectRef LoopPuzzelCabnet;
    GameObjectRef LoopPuzzelCabnetIdle;
    GameObjectRef picturePuzzelCabnet;
    GameObjectRef picturePuzzelCabnetIdle;
    GameObjectRef playerLightBasementTriger;

    // ---- cupboard hiding, reached by the player controller
    GameObjectRef HideInCubboards_Bt;
    GameObjectRef HideOutCubboards_Bt;
    GameObjectRef trrigerCubboard_Obj;
    std::vector<GameObjectRef> Evill;
    std::vector<engine::Handle<engine::Transform>> evillChangePos;

    // ---- the ability buttons (each with its AbilityTimer) and what the abilities show and hide
    GameObjectRef laughButton;
    GameObjectRef freezeButton;
    GameObjectRef shockButton;
    GameObjectRef throwButton;
    // Seconds of the running invisibility spell.
    float invisibilityTimer = 0;
    GameObjectRef hagwenCam;
    GameObjectRef brumlokCam;
    GameObjectRef act4brumlokCam;
    GameObjectRef hagwen_freezeEffect;
    GameObjectRef hagwen_shockEffect;
    GameObjectRef hagwen_LaughEffect;
    GameObjectRef brumlok_freezeEffect;
    GameObjectRef brumlok_shockEffect;
    GameObjectRef brumlok_LaughEffect;
    GameObjectRef act4brumlok_freezeEffect;
    GameObjectRef act4brumlok_shockEffect;
    GameObjectRef act4brumlok_LaughEffect;
    GameObjectRef gameplayControls;
    GameObjectRef hudCanvas;
    std::vector<GameObjectRef> abilityRewardPanels;
    GameObjectRef trackPad;
    bool showGui = true;
    engine::Handle<engine::Text> HealthText;

    // ---- carried for the level content, the weapons, examine and the puzzles
    GameObjectRef searchPanel;
    engine::Handle<engine::Text> searchPanelText;
    GameObjectRef waitImg;
    GameObjectRef moreBulletRewardPanel;
    GameObjectRef AmmoUI;
    engine::Handle<engine::Text> BulletsText;
    engine::Handle<engine::Text> MagazinesText;
    GameObjectRef PaperTextUI;
    engine::Handle<engine::Camera> playerCamera;

    // ---- lock, pointer, pause
    void LockPlayerControls(bool Controller, bool Interact, bool CursorVisible, int BlurLevel,
                            bool BlurEnable, bool ResetBlur, int ForceLockLevel);
    void SetBlur(bool Enable, int BlurLevel, bool Reset);
    void ShowCursor(bool state);
    // A shown pointer is free to move; a hidden one is locked at the centre for play. For panels
    // that free and relock it without a game manager at hand.
    static void SetCursorShown(bool state);
    void Unpause();
    void ShowInventory(bool show);
    bool CheckController();
    void UIPreventOverlap(bool State);
    void GreyscaleScreen(bool Greyscale);
    void BtClickSound();
    void ReEnableObj(engine::GameObject* obj);
    void ShowDeadPanel();

    // ---- invisibility, rewarded ads and the revive
    void MakePlayerInvisible(int duration);
    void OnRewardedAd(const std::string& id);
    void RewardedAd(const std::string& task);
    void ShowAds();
    // A watched revive ad: the player is revived in place.
    void OnReviveActPlayerSuccessful();
    void RevivePLayerAfterAds();

    // ---- act end and story lines
    void Act1CompleteCutScene();
    void ShowCompletePanal();
    void ChangeAct(int act);
    void Act1CompleteMiniPopup() {}
    void ShowWrittenText(const std::vector<std::string>& ShowText);
    void CutScene();

    // ---- teleports, environment swaps, cupboards, level puzzle flags, the arms camera
    void ChangePosition(engine::Transform* target);
    void Fading_Func(int active, int deActive, int pos, bool changePos);
    void OnFading();
    void OnFading_For_Loop();
    void OnCheckLoopPuzzel();
    void TorchPickedUp();
    void BackFrom_Puzzle65();
    void BookInteract();
    void changeEvillPos(int evillNo);
    void HideInCubboards_Func();
    void HideOutCubboards_Func();
    void SetKeyOppenDoorPuzzel();
    void SetPicPuzzel();
    void OnClickExamin();
    void OnClickPutDownExamin();
    // The delayed steps of the teleports, called by name.
    void Invoke_Fading_Func();
    void Invoke_ForCompletingLoopPuzzel();
    void Invoke_ForNotCompleteLoopPuzzel();
    void BackFromm65();

    // ---- scene change
    void ChangeScene(const std::string& SceneName);
    void ChangeSceneFromPause(const std::string& SceneName);
    void LoadNextScene(const std::string& scene);
    void Retry();
    void RetryGameOver();
    void StartAbilityCooldown(engine::Image* timerFill, engine::Button* button,
                              engine::GameObject* disabledImage, int cooldown);

    // ---- prompts
    void ShowInteractSprite(int Row, const std::string& KeyName, engine::KeyCode Key);
    void ShowInteractInfo(const std::string& info);
    void ShowGrabSprites();
    void ShowExamineSprites(bool btn1, bool btn2, bool btn3, bool btn4, const std::string& PutDownText,
                            const std::string& UseText);
    void ShowExamineSprites(engine::KeyCode ExamineKey, const std::string& ExamineText);
    void HideSprites(hideType type);

    // ---- notices
    void ShowExamineText(const std::string& text);
    void HideExamine();
    void AddPickupMessage(const std::string& itemName);
    void AddMessage(const std::string& message);
    void AddSingleMessage(const std::string& message, const std::string& id, bool isWarning);
    void WarningMessage(const std::string& warning);
    void ShowHint(const std::string& hint, float time, const std::vector<MessageTip>& messageTips);
    void _ShowTextHint(const std::string& text);
    // A null icon shows the meter's own.
    void ShowLightPercentagle(float start, bool fadeIn, engine::Sprite* icon);
    void UpdateLightPercent(float value);
    void NewValveSlider(float start, float time);
    void DisableValveSlider();
    void ShowSaveNotification();

    // ---- one player script by type
    template <typename T> bool IsEnabled();
    template <typename T> void LockScript(bool state);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    template <typename T> T* PlayerScript();
    PlayerController* PlayerMover();
    void ReportUnlockable(const std::type_info& type);
    void ReadKeys();
    void PauseKeyStep();
    void ApplyPauseToggle();
    void InventoryKeyStep();
    void InventoryViewStep();
    void TrimNotifications();
    void GreyscaleStep();
    void SetPaused(bool paused);
    void ShowFloatingIcons(bool visible);
    void SetCrosshair(bool visible);
    void HidePromptsForView();
    void SetKey(engine::GameObject* KeyObject, engine::KeyCode Key, const std::string& customName);
    void NewNotification(const std::string& text, engine::Sprite* icon, const std::string& id);
    void FillTipRow(engine::GameObject& row, const MessageTip& tip);
    void DestroyTipRows();
    engine::KeyCode BoundKey(const std::string& inputName);
    engine::Routine AntiSpamRoutine();
    engine::Routine ValveSlideRoutine(float start, float time);
    engine::Routine SaveNotificationRoutine();
    engine::Routine InvisibilityRoutine();
    engine::Routine WrittenTextRoutine(std::vector<std::string> lines);
    engine::Routine CutSceneRoutine();
    engine::Routine OnFadingRoutine();
    engine::Routine BookInteractRoutine();
    engine::Routine SceneChangeRoutine(std::string scene, int loadstate, bool afterSceneWrite);
    engine::Routine AbilityCooldownRoutine(engine::Handle<engine::Image> fill,
                                           engine::Handle<engine::Button> button, GameObjectRef disabledImage,
                                           int cooldown);
    void RestorePuzzleFlags();
    void MovePlayer(engine::Transform* target, bool withRotation);
    engine::GameObject* Cupboard();
    void SetPlayerLight(float intensity);
    void StartSceneChange(const std::string& scene, int loadstate, bool afterSceneWrite);
    UIFadePanel* FadePanel();

    void SetSaturation(float value);
    float Saturation();
    engine::RoutineHandle valveSlide;
    engine::RoutineHandle saveNotice;
    engine::RoutineHandle invisibility;
    engine::RoutineHandle abilityCooldown;
    engine::RoutineHandle sceneChange;
    engine::Handle<UIFade> hintFader;
};

template <typename T> T* Vrex_GameManager::PlayerScript() {
    ScriptManager* registry = scriptManager.Get();
    if (!registry) return nullptr;
    if (T* script = registry->GetScript<T>()) return script;
    return registry->GetComponent<T>();
}

template <typename T> bool Vrex_GameManager::IsEnabled() {
    T* script = PlayerScript<T>();
    return script && script->Enabled();
}

template <typename T> void Vrex_GameManager::LockScript(bool state) {
    if (T* script = PlayerScript<T>())
        script->SetEnabled(state);
    else
        ReportUnlockable(typeid(T));
}
