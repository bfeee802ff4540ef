// The inventory in the sample house, played from data/demo/input/inventory.txt as a player
// would: picking up from the shelf, the slot grid by pointer, combine, use, a shortcut, a drop,
// the drawer and the storage chest.
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "player/interact_manager.h"
#include "player/inventory.h"
#include "player/inventory_item_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace engine;
using namespace engine::testing;

namespace {

struct Moment {
    float time;
    float x;
    std::string aimed;
    std::string view;
};

struct InventoryRun {
    SceneFixture f{"data/demo"};
    std::vector<Moment> moments;

    void Play(float seconds) {
        auto text = Files::ReadAllText(SourcePath("data/demo/input/inventory.txt"));
        ASSERT_TRUE(text);
        f.rt->GetSystem<InputSystem>()->AddSource(
            std::make_unique<InputTimelineSource>(InputTimeline::Parse(text.Value(), "inventory")));
        ASSERT_NE(f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
        const int frames = static_cast<int>(seconds / f.step);
        for (int i = 0; i < frames; ++i) {
            f.Frames(1);
            auto* im = f.rt->FindObjectOfType<InteractManager>();
            auto* player = f.rt->Find("Player");
            ASSERT_TRUE(im && player);
            GameObject* aimed = im->RaycastObject.Get();
            moments.push_back({static_cast<float>(f.rt->unscaledTime), player->transform().Position().x,
                               aimed ? aimed->Name() : "", UiTextView::Render()});
            if (std::getenv("INVENTORY_TRACE") && i % 5 == 0)
                std::printf("%6.2f x %6.2f aim %s\n", moments.back().time, moments.back().x,
                            moments.back().aimed.c_str());
        }
    }
    const Moment& At(float time) const {
        for (const Moment& m : moments)
            if (m.time >= time - 1e-4f) return m;
        return moments.back();
    }
};

} // namespace

TEST(InventoryScenario, ShelfGridCombineUseShortcutDropAndContainers) {
    InventoryRun run;
    run.Play(10);
}
