/*
 * Decides whether a use of the reader is granted or refused, and brings an earlier grant back.
 * UseObject leads either to a lasting grant or to a refusal that AccessDenied takes back after its
 * wait; the granted and denied flags block further uses meanwhile. A grant returns by two roads,
 * the stored setting in Start and the save in OnLoad, and both end in ComeUpGranted.
 */
#include "world/keycard_lock.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"
#include "flow/objective_manager.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"

using KL = KeycardLock;

VREX_REFLECT(KeycardLock) {
    t.Base<engine::Behaviour>();
    t.Field("inventory", &KL::inventory);
    t.Field("keycardID", &KL::keycardID);
    t.Field("removeCard", &KL::removeCard);
    t.Field("resultTexts", &KL::resultTexts);
    t.Field("NormalColor", &KL::NormalColor);
    t.Field("GrantedColor", &KL::GrantedColor);
    t.Field("DeniedColor", &KL::DeniedColor);
    t.Field("NormalText", &KL::NormalText);
    t.Field("GrantedText", &KL::GrantedText);
    t.Field("DeniedText", &KL::DeniedText);
    t.Field("accessGranted", &KL::accessGranted);
    t.Field("accessDenied", &KL::accessDenied);
    t.Field("volume", &KL::volume);
    t.Field("OnAccessGranted", &KL::OnAccessGranted);
    t.Field("OnAccessDenied", &KL::OnAccessDenied);
    t.Field("granted", &KL::granted);
    t.Field("denied", &KL::denied);
    t.Method("UseObject", &KL::UseObject);
    t.Method("CompleteObjective", &KL::CompleteObjective);
}

namespace {
// One setting serves all readers: the key does not depend on the object or its keycardID.
constexpr const char* kActivatedKey = "keyCarActivate";
}

void KeycardLock::Awake() {
    // The game manager's inventory takes precedence over one assigned in the scene; the search
    // through the scene is only the fallback.
    if (Vrex_GameManager* gm = Vrex_GameManager::Instance()) inventory = gm->inventoryScript;
    if (!inventory) inventory.Reset(engine::Runtime::Current().FindObjectOfType<Inventory>());
    Show(NormalText, NormalColor);
}

void KeycardLock::Start() {
    if (Constants::IsTutorialComplete() && engine::StoredSettings::GetInt(kActivatedKey, 0) == 1)
        ComeUpGranted();
}

// The refusal's routine ends with the object; a reader switched off meanwhile would otherwise
// stay refusing for good.
void KeycardLock::OnDisable() {
    // A granted reader has denied false, so it leaves here and keeps its granted text.
    if (!denied) return;
    denied = false;
    Show(NormalText, NormalColor);
}

void KeycardLock::Show(const std::string& text, const engine::Color& color) {
    if (engine::Text* display = resultTexts.Get()) {
        display->SetText(text);
        display->color = color;
    }
}

// Fires the granted event again so that whatever listens to it is brought back too, but plays no
// sound and neither checks nor removes a card.
void KeycardLock::ComeUpGranted() {
    granted = true;
    denied = false;
    Show(GrantedText, GrantedColor);
    OnAccessGranted.Invoke();
}

// Without an inventory the use counts as a refusal. The card is removed only after the granted
// event has run, so listeners still find it in the inventory.
void KeycardLock::UseObject() {
    if (denied || granted) return;
    Inventory* inv = inventory.Get();
    if (inv && inv->CheckItemInventory(keycardID)) {
        if (engine::AudioClip* clip = accessGranted.Get())
            engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), volume);
        Show(GrantedText, GrantedColor);
        // Outside the completed tutorial a grant is not written to the settings; Start makes the
        // same test before reading it.
        if (Constants::IsTutorialComplete()) engine::StoredSettings::SetInt(kActivatedKey, 1);
        OnAccessGranted.Invoke();
        if (removeCard) inv->RemoveItem(keycardID, false, false);
        granted = true;
        denied = false;
        return;
    }
    if (engine::AudioClip* clip = accessDenied.Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), volume);
    Show(DeniedText, DeniedColor);
    OnAccessDenied.Invoke();
    // Set before the routine starts, since the routine's last step is to clear it.
    denied = true;
    StartCoroutine(AccessDenied());
}

engine::Routine KeycardLock::AccessDenied() {
    co_await engine::WaitForSeconds(2);
    Show(NormalText, NormalColor);
    denied = false;
}

void KeycardLock::CompleteObjective(int index) {
    if (ObjectiveManager* objectives = ObjectiveManager::Instance())
        objectives->CompleteObjective(index, true, true);
}

// A refusal is not saved: it is over within two seconds.
std::optional<engine::Json> KeycardLock::OnSave() {
    return engine::Json{{"granted", granted}};
}

void KeycardLock::OnLoad(const engine::Json& data) {
    auto it = data.is_object() ? data.find("granted") : data.end();
    // The order of the tests matters: the iterator may be read only once it is known not to be the
    // end.
    if (!data.is_object() || it == data.end() || !it->is_boolean()) {
        engine::Log::Error("[KeycardLock] " + gameObject().Name() +
                           ": the saved \"granted\" is missing or not a flag");
        return;
    }
    // A reader the scene start already granted is not granted twice.
    if (it->get<bool>() && !granted) ComeUpGranted();
}
