/*
 * Turns the live UI into indented text. Render collects the root canvases in order, Walk goes down
 * each one and cuts off branches that are hidden, and Describe makes one line from an object's
 * enabled widgets. One Unsettled object is shared by the whole pass and remembers its answer for
 * each scene, so it must not outlive the pass: the answer changes once start steps have run.
 */
#include "engine/ui/ui_text_view.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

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

// Line breaks are written as a backslash and an n, which keeps each object on the single line that
// the view gives it.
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
    // White is the plain case and goes unmentioned.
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
        // The first matching type wins, so a component adds at most one entry; several components
        // on one object are joined by two spaces.
        if (auto* t = dynamic_cast<Text*>(b)) {
            if (t->color.a > 0) add(fmt::format("Text {}{}", Quoted(t->text), ColourNote(t->color)));
        } else if (auto* i = dynamic_cast<Image*>(b)) {
            // A fully transparent image adds nothing, but the loop goes on to the object's other
            // components.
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
            // The index can lie outside the options, for example 0 with an empty list; then the
            // number stands alone.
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

// True in the gap between a behaviour's creation step and its start step, and only while it is
// enabled and on an active object.
bool AwaitsStart(const Behaviour& b) {
    return b.Enabled() && b.HasAwoken() && !b.HasStarted() && b.gameObject().ActiveInHierarchy();
}

// Tells the UI's own components from scripts. Text counts through Graphic, Slider and Toggle
// through Selectable.
bool IsWidget(const Behaviour& b) {
    return dynamic_cast<const Graphic*>(&b) || dynamic_cast<const Selectable*>(&b) ||
           dynamic_cast<const Canvas*>(&b) || dynamic_cast<const CanvasGroup*>(&b) ||
           dynamic_cast<const ScrollRect*>(&b);
}

template <typename F> bool AnyBehaviour(const GameObject& go, F&& test) {
    for (auto& c : go.Components())
        if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && test(*b)) return true;
    return false;
}

// A script that owns a template (on it, above it, or a manager elsewhere in the scene) may
// hide it in its start step, which runs at the start of the next frame. Until then, what has
// not been through its own start step either is left out of the view, so that a hidden
// template never appears, not even in the frame its scene was loaded in. Widgets alone, shown
// by a script that started long ago (a popup opened by a click), show at once.
class Unsettled {
public:
    bool Hides(const GameObject& go) {
        // An object with no behaviour waiting to start is never held back, so the scene is
        // searched only when needed.
        if (!AnyBehaviour(go, [](const Behaviour& b) { return AwaitsStart(b); })) return false;
        const Scene* scene = go.GetScene();
        auto it = scenes.find(scene);
        // The first question about a scene searches it; later ones reuse the answer. An object
        // with no scene gets false and is shown.
        if (it == scenes.end())
            it = scenes.emplace(scene, scene && ScriptAwaitsStart(scene->RootObjects())).first;
        return it->second;
    }

private:
    static bool ScriptAwaitsStart(const std::vector<GameObject*>& objects) {
        for (const GameObject* go : objects) {
            // Nothing below an inactive object can be active in the hierarchy, so the whole branch
            // is skipped.
            if (!go->ActiveInHierarchy()) continue;
            if (AnyBehaviour(*go, [](const Behaviour& b) { return AwaitsStart(b) && !IsWidget(b); }))
                return true;
            std::vector<GameObject*> children;
            for (Transform* t : go->transform().Children())
                children.push_back(&t->gameObject());
            if (ScriptAwaitsStart(children)) return true;
        }
        return false;
    }
    std::map<const Scene*, bool> scenes;
};

void Walk(GameObject& go, int depth, std::string& out, Unsettled& unsettled) {
    if (!go.ActiveInHierarchy() || unsettled.Hides(go)) return;
    if (auto* c = go.GetComponent<Canvas>(); c && !c->Enabled()) return;
    bool hidden = false;
    // A single enabled group at zero alpha hides the object and everything below it.
    for (auto* g : go.GetComponents<CanvasGroup>())
        hidden = hidden || (g->Enabled() && g->alpha <= 0);
    if (hidden) return;
    std::string line = Describe(go);
    // Padding an empty string to a width of depth * 2 makes the indent: depth 1 gives two spaces,
    // depth 2 gives four.
    if (!line.empty()) out += fmt::format("{:{}}{}: {}\n", "", depth * 2, go.Name(), line);
    // An object without a line passes on its own depth, so plain containers add no indent.
    for (Transform* child : go.transform().Children())
        Walk(child->gameObject(), line.empty() ? depth : depth + 1, out, unsettled);
}
} // namespace

std::string UiTextView::Render() {
    if (!Runtime::CurrentOrNull()) return {};
    std::vector<Canvas*> roots;
    if (EventSystem* es = EventSystem::Current()) {
        roots = es->RootCanvasesInOrder();
    } else {
        // With no event system to ask, the order is worked out here; the stable sort keeps
        // canvases of equal sortingOrder in the order found.
        for (Canvas* c : FindObjectsOfType<Canvas>())
            if (c->IsRootCanvas() && c->Enabled()) roots.push_back(c);
        std::stable_sort(roots.begin(), roots.end(),
                         [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    }
    std::string out;
    Unsettled unsettled;
    for (Canvas* c : roots) {
        if (!c->gameObject().ActiveInHierarchy() || unsettled.Hides(c->gameObject())) continue;
        out += fmt::format("Canvas {}\n", c->Name());
        for (Transform* child : c->transform().Children())
            Walk(child->gameObject(), 1, out, unsettled);
    }
    return out;
}

} // namespace engine
