/*
 * Keeps the player's layout of the on-screen controls: a place and size for each, and one shared
 * colour. Each entry of uiButtons pairs a live control with a draggable copy, and resizing and
 * colour picking touch only the copies. SaveData carries the copies' state to the live controls
 * and the settings store, while Exit puts the live places and sizes back on the copies. At start,
 * Awake chooses between the default layout, the stored one and leaving the controls as they are.
 * Store keys are built from an entry's position in uiButtons, so that list's order is part of the
 * saved format.
 */
#include "flow/ui_customization.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/image.h"
#include "flow/tutorial_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::StoredSettings;

VREX_REFLECT(UICustomization::UIButtons::VectorPosition) {
    t.Field("x", &UICustomization::UIButtons::VectorPosition::x);
    t.Field("y", &UICustomization::UIButtons::VectorPosition::y);
    t.Field("z", &UICustomization::UIButtons::VectorPosition::z);
}

VREX_REFLECT(UICustomization::UIButtons) {
    t.Field("controllButton", &UICustomization::UIButtons::controllButton);
    t.Field("dragableButton", &UICustomization::UIButtons::dragableButton);
    t.Field("vectorPosition", &UICustomization::UIButtons::vectorPosition);
}

// The quoted names are separate from the C++ identifiers, so renaming a member does not rename its
// entry here. OnColourPicked has no entry because Awake attaches it in code.
VREX_REFLECT(UICustomization) {
    t.Base<engine::Behaviour>();
    t.Field("uiButtons", &UICustomization::uiButtons);
    t.Field("drageableUICanvas", &UICustomization::drageableUICanvas);
    t.Field("playerControllCanvas", &UICustomization::playerControllCanvas);
    t.Field("buttonSize", &UICustomization::buttonSize);
    t.Field("transparency", &UICustomization::transparency);
    t.Field("index", &UICustomization::index);
    t.Field("color", &UICustomization::color);
    t.Field("fcp", &UICustomization::fcp);
    t.Method("CustomizeControll", &UICustomization::CustomizeControll);
    t.Method("ButtonSize", &UICustomization::ButtonSize);
    t.Method("SaveData", &UICustomization::SaveData);
    t.Method("Exit", &UICustomization::Exit);
    t.Method("ResetData", &UICustomization::ResetData);
}

namespace {
// Awake loads a layout only when this key holds 1, which SaveData writes.
constexpr const char* changedKey = "IsPositionChanged";
constexpr const char* colourKey = "ColorTransparency";
// Kept without the leading '#', like the stored value; readers add it before parsing.
constexpr const char* defaultColour = "489397";

// The index comes first: entry 2 with "scaleX" gives "2scaleX". Reordering uiButtons would hand a
// control another one's saved place.
std::string Key(std::size_t n, const char* what) {
    return std::to_string(n) + what;
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}

// A missing control counts as sitting at the origin, and Scale gives it size 1, so SaveData still
// stores values that pass the checks on loading.
engine::Vector2 Position(engine::RectTransform* rect) {
    return rect ? rect->anchoredPosition : engine::Vector2(0, 0);
}

engine::Vector3 Scale(engine::RectTransform* rect) {
    return rect ? rect->transform().LocalScale() : engine::Vector3(1, 1, 1);
}

void Place(engine::RectTransform* rect, engine::Vector2 position, engine::Vector3 scale) {
    if (!rect) return;
    rect->SetAnchoredPosition(position);
    rect->transform().SetLocalScale(scale);
}

// The images a control shows: for a copy, those of its children from 1 on (child 0 is its drag
// highlight); for a live control, every image under it.
void Tint(engine::RectTransform* rect, engine::Color colour, int firstChild) {
    if (!rect) return;
    engine::Transform& t = rect->transform();
    // Starting at 1 leaves a copy's drag highlight in its own colour. With no child at or past
    // firstChild, nothing is tinted.
    for (int i = firstChild; i < t.ChildCount(); ++i)
        for (auto* image : t.GetChild(i)->gameObject().GetComponentsInChildren<engine::Image>(true))
            image->color = colour;
}

void StorePlacement(std::size_t n, engine::Vector2 position, engine::Vector3 scale) {
    StoredSettings::SetFloat(Key(n, "positionX"), position.x);
    StoredSettings::SetFloat(Key(n, "positionY"), position.y);
    StoredSettings::SetFloat(Key(n, "scaleX"), scale.x);
    StoredSettings::SetFloat(Key(n, "scaleY"), scale.y);
    StoredSettings::SetFloat(Key(n, "scaleZ"), scale.z);
}

// A stored position must keep the control near the screen, a stored scale must be a size a
// player could have chosen; anything else (a damaged store) is replaced by the default.
bool SanePosition(engine::Vector2 p) {
    // The larger screen side bounds both axes, so turning the screen does not change the limit. At
    // 1920 by 1080 it is 7680: an x of 7680 passes and one of -8000 is refused.
    const float limit =
        4.0f * static_cast<float>(std::max(engine::Screen::Width(), engine::Screen::Height()));
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= limit && std::fabs(p.y) <= limit;
}

bool SaneScale(engine::Vector3 s) {
    // The finite test is needed for NaN, which is neither at most 0 nor above 10 and would
    // otherwise pass.
    for (float v : {s.x, s.y, s.z})
        if (!std::isfinite(v) || v <= 0 || v > 10) return false;
    return true;
}
} // namespace

// The listener holds a handle and tests it before the call, so a pick arriving after this object
// is gone does nothing. The returned id is kept for OnDestroy to unregister with.
void UICustomization::Awake() {
    instance.Reset(this);
    if (auto* picker = fcp.Get()) {
        engine::Handle<UICustomization> self(this);
        pickerListener = picker->onValueChanged.AddListener([self](engine::Color picked) {
            if (self) self->OnColourPicked(picked);
        });
    }
    // The tutorial shows the default layout, but a player's own saved layout stays in the store.
    if (engine::SceneManager::GetActiveScene().Name() == "Tutorial") {
        ResetData();
        engine::Log::Error("Ressetting control prefs for tutorial only");
    } else if (StoredSettings::GetInt(changedKey, 0) == 1) {
        LoadLayout();
    } else {
        engine::Log::Info("<color=red>Can't Load Customization </color>");
    }
}

void UICustomization::OnDestroy() {
    if (auto* picker = fcp.Get(); picker && pickerListener >= 0)
        picker->onValueChanged.RemoveListener(pickerListener);
    // Cleared only while it still points here, so a newer object that has taken over the instance
    // keeps it.
    if (instance.Get() == this) instance.Reset();
}

// Reads the colour first, then each control's place and size, and applies them to both the live
// control and its copy so the editor opens on what is in play. Rejected values are overwritten in
// the store, so the same error does not return at the next load.
void UICustomization::LoadLayout() {
    const std::string stored = StoredSettings::GetString(colourKey, defaultColour);
    engine::Color colour;
    if (!engine::codec::ParseHtmlColor("#" + stored, colour)) {
        engine::Log::Error("[Layout] the stored control colour " + engine::DataJson::Quote(stored) +
                           " is not a colour; the default is used and stored");
        StoredSettings::SetString(colourKey, defaultColour);
        engine::codec::ParseHtmlColor(std::string("#") + defaultColour, colour);
    }
    if (auto* picker = fcp.Get()) picker->SetColor(colour);
    for (std::size_t n = 0; n < uiButtons.size(); ++n) {
        UIButtons& b = uiButtons[n];
        engine::Vector2 position(StoredSettings::GetFloat(Key(n, "positionX"), 0),
                                 StoredSettings::GetFloat(Key(n, "positionY"), 0));
        // A missing scale key reads as 0, which SaneScale refuses. A control added after the last
        // save therefore gets its default place instead of shrinking to nothing.
        engine::Vector3 scale(StoredSettings::GetFloat(Key(n, "scaleX"), 0),
                              StoredSettings::GetFloat(Key(n, "scaleY"), 0),
                              StoredSettings::GetFloat(Key(n, "scaleZ"), 0));
        // Place and size stand or fall together: a good position with a scaleX of 12 still goes
        // back to the default position and size 1.
        if (!SanePosition(position) || !SaneScale(scale)) {
            engine::Log::Error(
                "[Layout] control " + std::to_string(n) +
                " has a stored place off the screen or a size out of range; its default is used and stored");
            position = {b.vectorPosition.x, b.vectorPosition.y};
            scale = {1, 1, 1};
            StorePlacement(n, position, scale);
        }
        Place(b.controllButton.Get(), position, scale);
        Place(b.dragableButton.Get(), position, scale);
        Tint(b.controllButton.Get(), colour, 0);
        Tint(b.dragableButton.Get(), colour, 1);
    }
}

void UICustomization::CustomizeControll() {
    Show(drageableUICanvas, true);
    Show(playerControllCanvas, false);
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->NextTutorial(6);
}

// Resizes only the copy of the control chosen by index; the live one follows on SaveData. The
// value must be above 0 and at most 10 to survive the next load, since SaneScale refuses others.
void UICustomization::ButtonSize(float value) {
    if (index < 0 || index >= static_cast<int>(uiButtons.size())) {
        engine::Log::Error("[Layout] no control " + std::to_string(index) + " to resize");
        return;
    }
    if (auto* copy = uiButtons[static_cast<std::size_t>(index)].dragableButton.Get())
        copy->transform().SetLocalScale({value, value, value});
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->NextTutorial(8, 1.5f);
}

void UICustomization::OnColourPicked(engine::Color picked) {
    for (UIButtons& b : uiButtons)
        Tint(b.dragableButton.Get(), picked, 1);
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->NextTutorial(9);
}

void UICustomization::CloseEditor() {
    Show(drageableUICanvas, false);
    Show(playerControllCanvas, true);
}

// Works for a control without a copy too, by storing the live control's own place and size.
// Without a picker, neither the live colours nor the stored colour change.
void UICustomization::SaveData() {
    StoredSettings::SetInt(changedKey, 1);
    const engine::ColorPicker* picker = fcp.Get();
    for (std::size_t n = 0; n < uiButtons.size(); ++n) {
        UIButtons& b = uiButtons[n];
        engine::RectTransform* copy = b.dragableButton.Get();
        const engine::Vector2 position = copy ? Position(copy) : Position(b.controllButton.Get());
        const engine::Vector3 scale = copy ? Scale(copy) : Scale(b.controllButton.Get());
        Place(b.controllButton.Get(), position, scale);
        if (picker) Tint(b.controllButton.Get(), picker->CurrentColor(), 0);
        StorePlacement(n, position, scale);
    }
    if (picker) {
        const std::string html = engine::codec::FormatHtmlColor(picker->CurrentColor());
        // Drops the leading '#', which LoadLayout and Exit put back before parsing.
        StoredSettings::SetString(colourKey, html.substr(1));
    }
    CloseEditor();
    if (TutorialManager* tutorial = TutorialManager::instance()) {
        // Picking a colour is what normally sends 9, so a player who saves straight from 8 gets
        // that step passed before 10.
        if (tutorial->currentIndex == 8) tutorial->NextTutorial(9);
        tutorial->NextTutorial(10);
    }
}

// Discarded edits must not wait in the copies for a later save (the act's end saves the layout
// too): the copies take back the live controls' places and sizes, and their colour.
void UICustomization::Exit() {
    for (UIButtons& b : uiButtons) {
        engine::RectTransform* live = b.controllButton.Get();
        // With no live control there is nothing to restore from, so the copy keeps its edits.
        if (!live) continue;
        Place(b.dragableButton.Get(), Position(live), Scale(live));
    }
    if (auto* picker = fcp.Get()) {
        engine::Color colour;
        // The colour comes from the store, or the default when none was saved. Text that does not
        // parse leaves the picker and the copies' tint unchanged.
        if (engine::codec::ParseHtmlColor("#" + StoredSettings::GetString(colourKey, defaultColour),
                                          colour)) {
            picker->SetColor(colour);
            for (UIButtons& b : uiButtons)
                Tint(b.dragableButton.Get(), colour, 1);
        }
    }
    CloseEditor();
    if (TutorialManager* tutorial = TutorialManager::instance(); tutorial && tutorial->currentIndex == 8)
        tutorial->NextTutorial(9);
}

// Only a save keeps a layout: a reset shows the defaults and leaves the stored layout alone.
void UICustomization::ResetData() {
    for (UIButtons& b : uiButtons) {
        const engine::Vector2 position(b.vectorPosition.x, b.vectorPosition.y);
        Place(b.dragableButton.Get(), position, {1, 1, 1});
        Place(b.controllButton.Get(), position, {1, 1, 1});
        Tint(b.dragableButton.Get(), color, 1);
        Tint(b.controllButton.Get(), color, 0);
    }
    if (auto* picker = fcp.Get()) picker->SetColor(color);
}
