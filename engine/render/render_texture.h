#pragma once
// A texture that cameras and video players draw into. Made in data or in code; releasing one
// frees its (notional) memory and leaves it reusable: Create makes it ready again.

#include "engine/render/texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    int depth = 16; // bits of the depth buffer: 0, 16 or 24

    // A new texture owned by the running game's asset database; not yet created.
    static RenderTexture* New(int width, int height, int depth = 16);

    bool Create();
    void Release();
    bool IsCreated() const { return created; }

private:
    bool created = false;
};

} // namespace engine
