#pragma once
// Where a post-effect profile applies. `sharedProfile` is the asset (changing it changes every
// volume that uses it); `Profile()` gives this volume its own copy on first use.

#include "engine/core/behaviour.h"
#include "engine/render/post_process_profile.h"

#include <memory>

namespace engine {

class PostProcessVolume : public Behaviour {
public:
    bool isGlobal = true;
    float weight = 1;
    float priority = 0;
    Handle<PostProcessProfile> sharedProfile;

    ~PostProcessVolume() override;
    // This volume's own copy of the shared profile (an empty one without a shared profile).
    PostProcessProfile* Profile();
    bool HasInstantiatedProfile() const { return ownProfile != nullptr; }

private:
    std::unique_ptr<PostProcessProfile> ownProfile;
};

} // namespace engine
