/*
 * Collects typed digits, judges the entry and shows the outcome on the display and the LEDs.
 * InsertCode only edits numberInsert and raises confirmCode; the next Update compares the entry,
 * clears it and starts WaitGranted or WaitDenied. enableInsert tells who owns the display: while
 * it is set, Update redraws the entry every frame, and while it is clear, the outcome's text
 * stays. SetAccessGranted restores a grant from the settings or a save without passing through the
 * routines.
 */
#include "world/keypad.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/storage/stored_settings.h"
#include "flow/objective_manager.h"

VREX_REFLECT(Keypad) {
    t.Base<engine::Behaviour>();
    t.Field("LedRed", &Keypad::LedRed);
    t.Field("LedGreen", &Keypad::LedGreen);
    t.Field("LedGreenOn", &Keypad::LedGreenOn);
    t.Field("LedOff", &Keypad::LedOff);
    t.Field("AccessCode", &Keypad::AccessCode);
    t.Field("AccessCodeText", &Keypad::AccessCodeText);
    t.Field("textRenderer", &Keypad::textRenderer);
    t.Field("enterCode", &Keypad::enterCode);
    t.Field("accessGranted", &Keypad::accessGranted);
    t.Field("accessDenied", &Keypad::accessDenied);
    t.Field("OnAccessGranted", &Keypad::OnAccessGranted);
    t.Field("OnAccessDenied", &Keypad::OnAccessDenied);
    t.Field("numberInsert", &Keypad::numberInsert);
    t.Field("confirmCode", &Keypad::confirmCode);
    t.Field("enableInsert", &Keypad::enableInsert);
    t.Field("m_accessGranted", &Keypad::m_accessGranted);
    t.Method("InsertCode", &Keypad::InsertCode);
    t.Method("CompleteObjective", &Keypad::CompleteObjective);
}

namespace {
const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};
} // namespace

// The stored grant is kept and read back: a keypad opened once stays open after a restart, also
// when no save is loaded.
void Keypad::Start() {
    // The display is found before the stored grant is applied, because SetAccessGranted writes
    // "GRANTED" through textRenderer.
    if (engine::TextMesh* display = AccessCodeText.Get())
        textRenderer.Reset(display->gameObject().GetComponent<engine::TextMesh>());
    if (engine::StoredSettings::GetInt(kGrantedKey, 0) == 1) SetAccessGranted();
}

// The refusal's routine ends with the object: typing comes back rather than staying locked out.
void Keypad::OnDisable() {
    // After a grant, typing stays locked, so that Update does not draw an empty entry over
    // "GRANTED".
    if (!m_accessGranted) enableInsert = true;
}

void Keypad::Display(const std::string& text, const engine::Color& color) {
    if (engine::TextMesh* display = textRenderer.Get()) {
        display->text = text;
        display->color = color;
    }
}

void Keypad::PlayHere(engine::AudioClip* clip) {
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), 1);
}

// The code is compared as decimal text, so its length sets how many digits fit: with AccessCode
// 1234 a fifth digit is ignored, and 42 takes two digits, with no leading zeros.
void Keypad::InsertCode(int number) {
    const std::string code = std::to_string(AccessCode);
    if (numberInsert.size() < code.size() && enableInsert && number >= 0 && number <= 9) {
        numberInsert += std::to_string(number);
        PlayHere(enterCode.Get());
    }
    // Delete and confirm do nothing on an empty entry. This also covers the second after a
    // refusal, when Update has already cleared it.
    if (numberInsert.empty()) return;
    if (number == kConfirm) {
        confirmCode = true;
    } else if (number == kDelete) {
        numberInsert.pop_back();
        PlayHere(enterCode.Get());
    }
}

void Keypad::Update() {
    if (enableInsert) Display(numberInsert, engine::Color::White());
    if (!confirmCode) return;
    // Lowered at once, so one press of confirm is judged once.
    confirmCode = false;
    enableInsert = false;
    // The comparison has to come before the entry is cleared.
    const bool right = numberInsert == std::to_string(AccessCode);
    numberInsert.clear();
    if (right) {
        OnAccessGranted.Invoke();
        LedsGranted();
        m_accessGranted = true;
        StartCoroutine(WaitGranted());
    } else {
        OnAccessDenied.Invoke();
        StartCoroutine(WaitDenied());
    }
}

void Keypad::LedsGranted() {
    if (engine::MeshRenderer* red = LedRed.Get()) red->SetSharedMaterial(LedOff.Get());
    if (engine::MeshRenderer* green = LedGreen.Get()) green->SetSharedMaterial(LedGreenOn.Get());
}

// The objective is completed only here, after a code typed in play. A restored grant does not
// complete it again.
engine::Routine Keypad::WaitGranted() {
    PlayHere(accessGranted.Get());
    Display("GRANTED", kGreen);
    co_await engine::WaitForSeconds(1);
    engine::StoredSettings::SetInt(kGrantedKey, 1);
    CompleteObjective(3);
}

engine::Routine Keypad::WaitDenied() {
    PlayHere(accessDenied.Get());
    Display("DENIED", kRed);
    co_await engine::WaitForSeconds(1);
    // From here on Update draws the entry again, which is empty by now, and "DENIED" disappears.
    enableInsert = true;
}

void Keypad::CompleteObjective(int index) {
    if (ObjectiveManager* objectives = ObjectiveManager::Instance())
        objectives->CompleteObjective(index, true, true);
}

void Keypad::SetAccessGranted() {
    LedsGranted();
    confirmCode = false;
    enableInsert = false;
    m_accessGranted = true;
    numberInsert.clear();
    Display("GRANTED", kGreen);
}

std::optional<engine::Json> Keypad::OnSave() {
    return engine::Json{{"accessGranted", m_accessGranted}};
}

void Keypad::OnLoad(const engine::Json& data) {
    auto it = data.is_object() ? data.find("accessGranted") : data.end();
    if (!data.is_object() || it == data.end() || !it->is_boolean()) {
        engine::Log::Error("[Keypad] " + gameObject().Name() +
                           ": the saved \"accessGranted\" is missing or not a flag");
        return;
    }
    // A saved false does not withdraw a grant that Start took from the settings. Applying a grant
    // twice changes nothing.
    if (it->get<bool>()) SetAccessGranted();
}
