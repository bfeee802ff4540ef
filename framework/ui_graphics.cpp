/*
 * Small lookups shared by the widgets that fade or fill whole subtrees; the subtree searches pass
 * true to include inactive objects.
 */
#include "framework/ui_graphics.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hud {

std::vector<engine::Graphic*> GraphicsUnder(engine::GameObject& root) {
    return root.GetComponentsInChildren<engine::Graphic>(true);
}

void SetAlphaUnder(engine::GameObject& root, float alpha) {
    // The test looks at the graphic's own flag, so a graphic that is on below a parent that is off
    // still gets the alpha.
    for (engine::Graphic* g : GraphicsUnder(root))
        if (g->gameObject().ActiveSelf()) g->SetAlpha(alpha);
}

bool CarriesImage(const engine::GameObject& object) {
    return object.GetComponent<engine::Image>() != nullptr;
}

engine::Text* FirstTextUnder(engine::GameObject& root) {
    return root.GetComponentInChildren<engine::Text>(true);
}

bool SetText(engine::GameObject* object, const std::string& text) {
    engine::Text* t = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!t) return false;
    t->SetText(text);
    return true;
}

engine::Sprite* LoadSprite(const std::string& name) {
    // Without a running runtime the result is null with no log entry; the error below is for a
    // name that did not load.
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    auto* sprite = rt->Assets().Load<engine::Sprite>(name, false);
    if (!sprite) engine::Log::Error("No sprite named \"" + name + "\" among the game's resources");
    return sprite;
}

} // namespace hud
