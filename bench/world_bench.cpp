// One frame of the house's moving parts: a hundred dynamic objects watched while idle, and the
// same with ten of them being dragged (their hinge motors driven, as the drag controller does).
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/scene_fixture.h"
#include "world/dynamic_object.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;
using D = DynamicObject;

namespace {
// A row of dragged doors, drawers, levers and valves, one kind in four.
std::vector<DynamicObject*> Build(int count) {
    std::vector<DynamicObject*> objects;
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Part");
        go->SetActive(false);
        go->transform().SetPosition({static_cast<float>(i % 10) * 3, 1.2f, static_cast<float>(i / 10) * 3});
        go->AddComponent<BoxCollider>()->SetSize({1, 2.4f, 0.08f});
        auto* d = go->AddComponent<DynamicObject>();
        d->interactType = D::Type_Interact::Mouse;
        switch (i % 4) {
        case 0: {
            go->AddComponent<Rigidbody>();
            auto* hinge = go->AddComponent<HingeJoint>();
            hinge->anchor = {-0.5f, 0, 0};
            hinge->axis = {0, 1, 0};
            hinge->useLimits = true;
            hinge->limits = {0, 100, 0};
            d->dynamicType = D::Type_Dynamic::Door;
            break;
        }
        case 1:
            go->AddComponent<Rigidbody>()->isKinematic = true;
            d->dynamicType = D::Type_Dynamic::Drawer;
            d->minMaxMove = {0, 0.4f};
            break;
        case 2: {
            go->AddComponent<Rigidbody>();
            auto* hinge = go->AddComponent<HingeJoint>();
            hinge->axis = {1, 0, 0};
            hinge->useLimits = true;
            hinge->limits = {0, 80, 0};
            d->dynamicType = D::Type_Dynamic::Lever;
            d->reverseMove = true;
            d->stopAngle = 60;
            break;
        }
        default:
            d->dynamicType = D::Type_Dynamic::Valve;
            break;
        }
        go->SetActive(true);
        objects.push_back(d);
    }
    return objects;
}

void DynamicObjectsFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f;
    auto objects = Build(100);
    const auto dragged = static_cast<std::size_t>(state.range(0));
    std::size_t doors = 0;
    for (DynamicObject* d : objects) {
        if (doors == dragged || d->dynamicType != D::Type_Dynamic::Door) continue;
        d->isHolding = true;
        d->Joint->SetMotor({50, 50, false});
        d->Joint->SetUseMotor(true);
        ++doors;
    }
    f.Frames(10);
    int frame = 0;
    for (auto _ : state) {
        // The dragged doors swing to and fro between their limits.
        if (++frame % 50 == 0)
            for (DynamicObject* d : objects)
                if (d->isHolding) d->Joint->SetMotor({-d->Joint->motor.targetVelocity, 50, false});
        f.Frames(1);
    }
    state.counters["objects"] = 100;
}
} // namespace

// 0: all idle; 10: ten doors dragged.
BENCHMARK(DynamicObjectsFrame)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);
