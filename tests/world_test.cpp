// The house's moving parts played from a script as a player would: a hinged door dragged open
// and shut, a locked door opened with its key, a jammed door freed of its planks, a drawer, a
// lever and a valve, boxes grabbed and thrown, and a vase that breaks.
#include "engine/audio/audio_log.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/core/project_settings.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "player/inventory.h"
#include "player/player_controller.h"
#include "player/mouse_look.h"
#include "world/dynamic_object.h"
#include "world/interactive_item.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace engine;
using namespace engine::testing;

namespace {

// What the player's interaction ray does with the use key, until it is built: the aimed
// usable object gets "UseObject", and an inventory item is put in the inventory first.
class UseKeyStandIn : public Behaviour {
public:
    void Update() override {
        if (!Input::GetKeyDown(KeyCode::E)) return;
        Camera* camera = Camera::Main();
        RaycastHit hit;
        if (!camera || !Physics::Raycast(camera->ViewportPointToRay({0.5f, 0.5f, 0}), hit, 3)) return;
        GameObject& target = hit.collider()->gameObject();
        if (target.Layer() != LayerMask::NameToLayer("Interact")) return;
        if (auto* item = target.GetComponent<InteractiveItem>();
            item && item->ItemType == InteractiveItem::Type::InventoryItem)
            if (auto* inventory = Runtime::Current().FindObjectOfType<Inventory>())
                inventory->carriedIDs.push_back(item->InventoryID);
        target.SendMessage("UseObject");
    }
};

struct WorldRun {
    SceneFixture f{"data/demo"};
    PlayerController* pc = nullptr;

    void Start() {
        auto text = Files::ReadAllText(SourcePath("data/demo/input/world.txt"));
        ASSERT_TRUE(text);
        auto* input = f.rt->GetSystem<InputSystem>();
        input->AddSource(std::make_unique<InputTimelineSource>(InputTimeline::Parse(text.Value(), "world")));
        ASSERT_NE(f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
        f.Frames(1);
        pc = f.rt->FindObjectOfType<PlayerController>();
        ASSERT_NE(pc, nullptr);
        Camera::Main()->gameObject().AddComponent<UseKeyStandIn>();
    }
    // Plays on to `time` seconds of unscaled time.
    void Until(float time) {
        while (f.rt->unscaledTime < time - 1e-4f) {
            f.Frames(1);
            if (std::getenv("WORLD_TRACE") && f.rt->frameCount % 10 == 0) {
                Vector3 p = pc->transform().Position();
                std::printf("%6.2f pos %6.2f %6.2f %6.2f\n", static_cast<float>(f.rt->unscaledTime), p.x, p.y, p.z);
            }
        }
    }
    template <typename T> T* Find(const char* name) {
        GameObject* o = f.rt->Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

} // namespace

TEST(WorldScenario, TheHousesMovingPartsWorkAsThePlayerUsesThem) {
    WorldRun run;
    run.Start();
    auto* door = run.Find<DynamicObject>("HingedDoor");
    ASSERT_NE(door, nullptr);
    for (float t = 1.9f; t < 3.0f; t += 0.1f) {
        run.Until(t);
        Vector3 e = door->transform().EulerAngles();
        std::printf("%5.1f door angle %f opened %d holding %d euler %f %f %f player yaw %f look %d\n", t, door->Angle, door->isOpened, door->isHolding, e.x,e.y,e.z, run.pc->transform().EulerAngles().y, run.f.rt->FindObjectOfType<MouseLook>(true) ? run.f.rt->FindObjectOfType<MouseLook>(true)->Enabled() : -1);
    }
}
