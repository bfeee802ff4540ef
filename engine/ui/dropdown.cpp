/*
 * Keeps a chosen index, the option list and a caption in step, and tracks whether the list is
 * open. Both setters and Select go through Set, which clamps, refreshes the caption and only then
 * notifies. Select does nothing until Show has opened the list.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/reflect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace engine {

VREX_REFLECT(engine::OptionData) {
    t.Field("text", &OptionData::text);
    t.Field("image", &OptionData::image);
}

VREX_REFLECT(engine::Dropdown) {
    t.Base<Selectable>();
    t.Field("captionText", &Dropdown::captionText);
    t.Field("options", &Dropdown::options);
    t.Field("value", &Dropdown::value);
    t.Field("onValueChanged", &Dropdown::onValueChanged);
    t.Method("SetValue", &Dropdown::SetValue);
    t.Method("Show", &Dropdown::Show);
    t.Method("Hide", &Dropdown::Hide);
}

bool Dropdown::Set(int v, bool notify) {
    // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0.
    int next = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (next == value) {
        // The index stands, but the option's text may have been edited since.
        RefreshShownValue();
        return false;
    }
    value = next;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value);
    return true;
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}

void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts)
        options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& list) {
    options.insert(options.end(), list.begin(), list.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly, not through Set, so onValueChanged does not run.
    value = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.Get();
    if (!caption) return;
    // The value field can be written without clamping; an index outside the list blanks the
    // caption.
    bool inRange = value >= 0 && value < static_cast<int>(options.size());
    caption->text = inRange ? options[static_cast<std::size_t>(value)].text : std::string();
}

void Dropdown::Show() {
    if (IsActiveAndEnabled() && IsInteractable()) expanded = true;
}

void Dropdown::Hide() {
    expanded = false;
}

void Dropdown::Select(int index) {
    if (!expanded) return;
    // Closed before the range check, so a bad index still closes the list, and onValueChanged
    // handlers find it already closed.
    expanded = false;
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    SetValue(index);
}

void Dropdown::Start() {
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (expanded)
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    expanded = false;
}

} // namespace engine
