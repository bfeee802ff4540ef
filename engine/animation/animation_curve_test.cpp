/*
 * Checks curve evaluation against values worked out by hand, the ordering that AddKey keeps, and
 * loading from JSON through the reflected fields. The evaluation cases share one table, and each
 * carries a label that is printed when it fails.
 */
#include "engine/animation/animation_curve.h"

#include "engine/core/reflect.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Both slopes are 0, so the curve is 3s² - 2s³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, and
// 0.75 mirrors it.
AnimationCurve EaseInOut() {
    AnimationCurve c;
    c.AddKey({0, 0, 0, 0});
    c.AddKey({1, 1, 0, 0});
    return c;
}
} // namespace

TEST(AnimationCurve, EvaluatesBetweenAndBeyondItsKeys) {
    struct Case {
        const char* what;
        AnimationCurve curve;
        float time;
        float value;
    };
    // The span is 2 seconds but the value rises by 1, so a mix-up of time and value would show.
    // Time 3 loops to 1, value 0.5; time -0.5 loops to 1.5, value 0.75. Ping-pong mirrors -0.5 to
    // 0.5, value 0.25.
    AnimationCurve loop = AnimationCurve::Linear(0, 0, 2, 1);
    loop.preWrapMode = loop.postWrapMode = WrapMode::Loop;
    AnimationCurve pingPong = AnimationCurve::Linear(0, 0, 2, 1);
    pingPong.preWrapMode = pingPong.postWrapMode = WrapMode::PingPong;
    AnimationCurve unsorted;
    // Set directly, because AddKey would put the keys in order and the sorting path would not run.
    unsorted.keys = {{1, 1, 1, 1}, {0, 0, 1, 1}};
    const Case cases[] = {
        {"no keys", AnimationCurve{}, 0.5f, 0},
        {"one key", AnimationCurve{{{0.3f, 7, 0, 0}}}, 5, 7},
        {"a line's middle", AnimationCurve::Linear(0, 0, 1, 1), 0.5f, 0.5f},
        {"a line's quarter", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        {"flat tangents ease in", EaseInOut(), 0.25f, 0.15625f},
        {"flat tangents ease out", EaseInOut(), 0.75f, 0.84375f},
        {"a key's own time", EaseInOut(), 1, 1},
        {"clamped before", AnimationCurve::Linear(0, 2, 1, 4), -3, 2},
        {"clamped after", AnimationCurve::Linear(0, 2, 1, 4), 9, 4},
        {"looped after", loop, 3, 0.5f},
        {"looped before", loop, -0.5f, 0.75f},
        {"ping-pong back", pingPong, 3, 0.5f},
        {"ping-pong before", pingPong, -0.5f, 0.25f},
        {"keys out of order", unsorted, 0.5f, 0.5f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.4f, 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.what;
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
    AnimationCurve c;
    c.AddKey({1, 10, 0, 0});
    c.AddKey({0, 0, 0, 0});
    // Same time as the first key added, so the count stays at 2 and the value becomes 20.
    c.AddKey({1, 20, 0, 0});
    ASSERT_EQ(c.keys.size(), 2u);
    EXPECT_EQ(c.keys[0].time, 0);
    EXPECT_EQ(c.keys[1].value, 20);
}

TEST(AnimationCurve, LoadsFromDesignerData) {
    AnimationCurve c;
    std::string error;
    // Some fields are left out on purpose: the load must still succeed.
    Json data = Json::parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 2,
                                "inTangent": 2}], "postWrapMode": "Loop"})");
    ASSERT_TRUE(Codec<AnimationCurve>::FromJson(c, data, nullptr, error)) << error;
    EXPECT_NEAR(c.Evaluate(0.5f), 1, 1e-5f);
    EXPECT_NEAR(c.Evaluate(1.5f), 1, 1e-5f) << "looped after its end";
}
