#include "engine/ui/ui_text_view.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {
const char* StateName(SelectionState s) {
    switch (s) {
    case SelectionState::Normal:
        return "";
    case SelectionState::Highlighted:
        return " (over)";
    case SelectionState::Pressed:
        return " (pressed)";
    case SelectionState::Selected:
        return " (selected)";
    case SelectionState::Disabled:
        return " (disabled)";
    }
    return "";
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n')
            out.append("\\n");
        else
            out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string ColourNote(const Color& c) {
    if (c == Color::White()) return "";
    return fmt::format(" {}", codec::FormatHtmlColor(c));
}

// One line per widget on the object; empty when it shows nothing.
std::string Describe(GameObject& go) {
    std::string out;
    auto add = [&](const std::string& s) {
        if (!out.empty()) out.append("  ");
        out.append(s);
    };
    for (auto& c : go.Components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (!b || !b->Enabled()) continue;
        if (auto* t = dynamic_cast<Text*>(b)) {
            if (t->color.a > 0) add(fmt::format("Text {}{}", Quoted(t->text), ColourNote(t->color)));
        } else if (auto* i = dynamic_cast<Image*>(b)) {
            if (i->color.a <= 0) continue;
            std::string s = "Image";
            if (Object* sp = i->Sprite()) s += fmt::format(" {}", sp->Name());
            if (i->type == ImageType::Filled) s += fmt::format(" fill {:.2f}", i->fillAmount);
            add(fmt::format("{}{}", s, ColourNote(i->color)));
        } else if (auto* r = dynamic_cast<RawImage*>(b)) {
            if (r->color.a > 0)
                add(fmt::format("RawImage{}{}", r->Texture() ? " " : "",
                                r->Texture() ? r->Texture()->Name() : ""));
        } else if (auto* bt = dynamic_cast<Button*>(b)) {
            add(fmt::format("[Button]{}", StateName(bt->CurrentState())));
        } else if (auto* tg = dynamic_cast<Toggle*>(b)) {
            add(fmt::format("[{}] Toggle{}", tg->isOn ? "x" : " ", StateName(tg->CurrentState())));
        } else if (auto* sl = dynamic_cast<Slider*>(b)) {
            add(fmt::format("Slider {} of {}..{}{}", sl->value, sl->minValue, sl->maxValue,
                            StateName(sl->CurrentState())));
        } else if (auto* dd = dynamic_cast<Dropdown*>(b)) {
            std::string s = fmt::format("Dropdown {}", dd->value);
            if (dd->value >= 0 && dd->value < static_cast<int>(dd->options.size()))
                s += fmt::format(" {}", Quoted(dd->options[static_cast<std::size_t>(dd->value)].text));
            if (dd->IsExpanded()) {
                s += " open:";
                for (std::size_t k = 0; k < dd->options.size(); ++k)
                    s += fmt::format(" {}={}", k, Quoted(dd->options[k].text));
            }
            add(fmt::format("{}{}", s, StateName(dd->CurrentState())));
        }
    }
    return out;
}

void Walk(GameObject& go, int depth, std::string& out) {
    if (!go.ActiveInHierarchy()) return;
    if (auto* c = go.GetComponent<Canvas>(); c && !c->Enabled()) return;
    bool hidden = false;
    for (auto* g : go.GetComponents<CanvasGroup>())
        hidden = hidden || (g->Enabled() && g->alpha <= 0);
    if (hidden) return;
    std::string line = Describe(go);
    if (!line.empty()) out += fmt::format("{:{}}{}: {}\n", "", depth * 2, go.Name(), line);
    for (Transform* child : go.transform().Children())
        Walk(child->gameObject(), line.empty() ? depth : depth + 1, out);
}
} // namespace

std::string UiTextView::Render() {
    if (!Runtime::CurrentOrNull()) return {};
    std::vector<Canvas*> roots;
    for (Canvas* c : FindObjectsOfType<Canvas>())
        if (c->IsRootCanvas() && c->Enabled()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::string out;
    for (Canvas* c : roots) {
        out += fmt::format("Canvas {}\n", c->Name());
        for (Transform* child : c->transform().Children())
            Walk(child->gameObject(), 1, out);
    }
    return out;
}

} // namespace engine
