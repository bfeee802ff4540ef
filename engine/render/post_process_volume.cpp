/*
 * Gives a volume its private profile and reflects its fields.
 */
#include "engine/render/post_process_volume.h"

#include "engine/core/reflect.h"

namespace engine {

PostProcessVolume::~PostProcessVolume() = default;

PostProcessProfile* PostProcessVolume::Profile() {
    // The copy is made once; assigning sharedProfile or editing the shared asset afterwards does
    // not reach it.
    if (!ownProfile) {
        if (PostProcessProfile* shared = sharedProfile.Get())
            ownProfile = shared->Clone();
        else
            ownProfile = std::make_unique<PostProcessProfile>();
    }
    return ownProfile.get();
}

VREX_REFLECT(PostProcessVolume) {
    t.Base<Behaviour>();
    t.Field("isGlobal", &PostProcessVolume::isGlobal);
    t.Field("weight", &PostProcessVolume::weight);
    t.Field("priority", &PostProcessVolume::priority);
    t.Field("sharedProfile", &PostProcessVolume::sharedProfile);
}

} // namespace engine
