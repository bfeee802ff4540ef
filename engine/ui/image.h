#pragma once
// A sprite, tinted. The sprite is whatever asset the scene names: the UI only keeps and shows
// the reference, so it takes any asset type the render side defines.

#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    Handle<Object> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1; // kept within [0, 1]
    bool preserveAspect = false;

    void SetFillAmount(float amount);
    Object* Sprite() const { return sprite.Get(); }
    void SetSprite(Object* s) { sprite.Reset(s); }
};

} // namespace engine
