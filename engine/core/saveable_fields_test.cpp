/*
 * Checks key lookup on a base and an heir that each register fields and mark one of them, covering
 * inherited marks, a mark without a key and an unmarked field.
 */
#include "engine/core/saveable_fields.h"

#include "engine/core/reflect.h"

#include <gtest/gtest.h>

namespace {
class MarkedBase : public engine::Behaviour {
public:
    int charge = 0;
};
class MarkedLamp : public MarkedBase {
public:
    float glow = 0;
    bool lit = false;
};
} // namespace

VREX_REFLECT(MarkedBase) {
    t.Base<engine::Behaviour>();
    t.Field("charge", &MarkedBase::charge);
    engine::SaveableFields::Mark<MarkedBase>("charge", "battery");
}
VREX_REFLECT(MarkedLamp) {
    t.Base<MarkedBase>();
    t.Field("glow", &MarkedLamp::glow);
    t.Field("lit", &MarkedLamp::lit);
    // Marked without a key, whereas lit is registered but left unmarked.
    engine::SaveableFields::Mark<MarkedLamp>("glow");
}

TEST(SaveableFields, AMarkGivesItsKeyOnTheTypeAndItsHeirs) {
    const auto* lamp = engine::TypeRegistry::Get().Of<MarkedLamp>();
    const auto* base = engine::TypeRegistry::Get().Of<MarkedBase>();
    ASSERT_TRUE(lamp && base);
    // An empty string still counts as marked; only an empty optional, as for lit, means the field
    // is not saveable.
    EXPECT_EQ(engine::SaveableFields::CustomKey(*lamp, "glow"), "");
    EXPECT_EQ(engine::SaveableFields::CustomKey(*lamp, "charge"), "battery");
    EXPECT_EQ(engine::SaveableFields::CustomKey(*base, "charge"), "battery");
    EXPECT_FALSE(engine::SaveableFields::CustomKey(*lamp, "lit"));
    EXPECT_FALSE(engine::SaveableFields::CustomKey(*base, "glow")) << "a mark is not inherited upwards";
}
