#pragma once
// A choice from a list of options. A click opens the list; choosing an entry (Select) closes
// it and runs onValueChanged when the value changes.

#include "engine/core/event_list.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

#include <string>
#include <vector>

namespace engine {

class Text;

struct OptionData {
    std::string text;
    Handle<Object> image;
};

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Handle<Text> captionText;
    std::vector<OptionData> options;
    int value = 0;
    Event<int> onValueChanged;

    int Value() const { return value; }
    // Clamped to the options; runs onValueChanged when the value changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& list);
    void ClearOptions();
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return expanded; }
    void Show();
    void Hide();
    // Picks an entry of the open list, as a tap on it does.
    void Select(int index);

    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    bool Set(int v, bool notify);
    bool expanded = false;
};

} // namespace engine
