/*
 * Spawns one burst per call by cloning a template under this object, then places the clone at this
 * object's x and y with a configured z.
 */
#include "puzzles/lines/stars_effect.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

namespace Weftpath {

VREX_REFLECT(StarsEffect) {
    t.Base<engine::Behaviour>();
    t.Field("starsEffectTemplate", &StarsEffect::starsEffectTemplate);
    t.Field("starEffectZPosition", &StarsEffect::starEffectZPosition);
    t.Method("CreateStarsEffect", &StarsEffect::CreateStarsEffect);
}

void StarsEffect::CreateStarsEffect() {
    engine::GameObject* source = starsEffectTemplate.Get();
    if (!source) return;
    engine::Vector3 own = transform().Position();
    engine::GameObject* burst = engine::Instantiate(*source, &transform());
    // Activating the clone explicitly lets the template itself stay inactive.
    burst->SetActive(true);
    burst->transform().SetPosition({own.x, own.y, starEffectZPosition});
}

} // namespace Weftpath
