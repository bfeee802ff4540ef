#pragma once
// A texture shown as it is (a render texture of a camera or a video).

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class RawImage : public Graphic {
public:
    Handle<Object> texture;
    Rect uvRect{0, 0, 1, 1};

    Object* Texture() const { return texture.Get(); }
    void SetTexture(Object* t) { texture.Reset(t); }
};

} // namespace engine
