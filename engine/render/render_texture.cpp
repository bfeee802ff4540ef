/*
 * Makes render textures as assets of the running game and tracks whether each is ready for use.
 */
#include "engine/render/render_texture.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <fmt/format.h>

namespace engine {

// The counter gives each call its own path: the first is "runtime/RenderTexture1", named
// "RenderTexture1". The size is not checked until Create.
RenderTexture* RenderTexture::New(int width, int height, int depth) {
    auto rt = std::make_unique<RenderTexture>();
    rt->width = width;
    rt->height = height;
    rt->depth = depth;
    static std::uint64_t counter = 0;
    std::string path = fmt::format("runtime/RenderTexture{}", ++counter);
    rt->SetName(path.substr(path.rfind('/') + 1));
    return static_cast<RenderTexture*>(Runtime::Current().Assets().AddAsset(std::move(rt), path));
}

// On a bad size the ready flag is left as it was.
bool RenderTexture::Create() {
    if (width <= 0 || height <= 0) {
        Log::ErrorF("RenderTexture '{}': can't create a texture of {} x {}", Name(), width, height);
        return false;
    }
    created = true;
    return true;
}

void RenderTexture::Release() {
    created = false;
}

VREX_REFLECT(RenderTexture) {
    t.Base<Texture>();
    t.Field("depth", &RenderTexture::depth);
}

} // namespace engine
