// The small math helpers: rounding, vector steps, gradient noise, and finding objects below
// another by name.
#include "engine/core/core_test_support.h"
#include "engine/core/find_descendant.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/noise.h"
#include "engine/core/transform.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(RoundHalfToEven, HalvesGoToTheEvenNeighbourOthersToTheNearest) {
    struct Case {
        float in, out;
    };
    // The negative halves go through the floor too: -2.5 has floor -3 and fraction 0.5, and since
    // -3 is odd the result is -3 + 1 = -2. For -1.5 the floor -2 is already even and is returned.
    for (Case c : {Case{0.5f, 0},
                   {1.5f, 2},
                   {2.5f, 2},
                   {3.5f, 4},
                   {-0.5f, 0},
                   {-1.5f, -2},
                   {-2.5f, -2},
                   {2.4999f, 2},
                   {2.5001f, 3},
                   {-2.6f, -3},
                   {7, 7},
                   {0, 0}})
        EXPECT_EQ(RoundHalfToEven(c.in), c.out) << c.in;
}

TEST(VectorSteps, MoveTowardsStopsAtTheTargetAndClampMagnitudeKeepsTheDirection) {
    // b has length 5, which keeps the expected values simple: a step of 1 from the origin gives
    // (3/5, 4/5, 0).
    Vector3 a(0, 0, 0), b(3, 4, 0);
    EXPECT_EQ(MoveTowards(a, b, 1), Vector3(0.6f, 0.8f, 0));
    // A step equal to the distance returns the target itself, so no rounding error is left at the
    // end of a move.
    EXPECT_EQ(MoveTowards(a, b, 5), b);
    EXPECT_EQ(MoveTowards(a, b, 50), b) << "never past the target";
    // Distance zero must return before the division by it.
    EXPECT_EQ(MoveTowards(b, b, 1), b);
    // Half the length of 5, so each component is halved.
    EXPECT_EQ(ClampMagnitude(b, 2.5f), Vector3(1.5f, 2, 0));
    EXPECT_EQ(ClampMagnitude(b, 10), b);
    EXPECT_EQ(ClampMagnitude(Vector3(0), 1), Vector3(0));
}

TEST(PerlinNoise, StaysWithinZeroToOneIsRepeatableAndSmooth) {
    // Start at the opposite ends of the range, so the first sample replaces both.
    float low = 1, high = 0;
    for (int i = 0; i < 4000; ++i) {
        // x runs from -300 to about 392 and y from -20 to about 19, so negative coordinates are
        // covered as well.
        float x = static_cast<float>(i) * 0.173f - 300, y = static_cast<float>(i % 97) * 0.41f - 20;
        float n = PerlinNoise(x, y);
        low = std::min(low, n);
        high = std::max(high, n);
        EXPECT_EQ(n, PerlinNoise(x, y));
        EXPECT_NEAR(PerlinNoise(x + 0.001f, y), n, 0.01f) << "a small step gives a small change";
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, 0.3f) << "the noise uses its range";
    EXPECT_GT(high, 0.7f);
    // Gradient noise is zero at whole-number points, and 0 * 0.5 + 0.5 gives 0.5.
    EXPECT_FLOAT_EQ(PerlinNoise(3, -7), 0.5f);
}

TEST(FindDescendant, FirstAndLastByNameInHierarchyOrderInactiveIncluded) {
    CoreFixture f;
    auto* root = GameObject::Create("Root");
    auto make = [](const char* name, GameObject* parent) {
        auto* go = GameObject::Create(name);
        go->transform().SetParent(&parent->transform());
        return go;
    };
    // The tree is Root with children A and B; A holds one Spine, and B holds a Spine with another
    // Spine below it.
    GameObject* a = make("A", root);
    GameObject* spine1 = make("Spine", a);
    GameObject* b = make("B", root);
    GameObject* spine2 = make("Spine", b);
    GameObject* deep = make("Spine", spine2);
    // Both Spines under B now sit below an inactive object, and the searches must still reach
    // them.
    b->SetActive(false);
    EXPECT_EQ(FindFirstDescendant(root->transform(), "Spine"), &spine1->transform());
    EXPECT_EQ(FindLastDescendant(root->transform(), "Spine"), &deep->transform());
    EXPECT_EQ(FindFirstDescendant(b->transform(), "Spine"), &spine2->transform()) << "inactive objects count";
    EXPECT_EQ(FindFirstDescendant(root->transform(), "Root"), nullptr) << "the object itself is not searched";
    EXPECT_EQ(FindLastDescendant(root->transform(), "Missing"), nullptr);
}
