/*
 * Tests the block a SaveObject writes for each save type and how it takes one back, and then the
 * keys and typed values of the Prefs store. The SaveObject cases build a Crate, which holds one
 * object with a renderer, a collider, a body and the component under test, and call OnSave or
 * OnLoad directly. Blocks pass between crates as Json, so no save file is involved.
 */
#include "framework/save_object.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "framework/prefs.h"
#include "framework/save_values.h"

#include <gtest/gtest.h>

using engine::Json;

namespace {
// The fixture is the first member because the constructor body creates the object in it; a test
// with two crates thus has two separate fixtures.
struct Crate {
    engine::testing::SceneFixture f;
    engine::GameObject* obj = nullptr;
    SaveObject* save = nullptr;
    explicit Crate(SaveObject::SaveType type) {
        obj = f.rt->CreateObject("Crate");
        obj->AddComponent<engine::MeshRenderer>();
        obj->AddComponent<engine::BoxCollider>();
        obj->AddComponent<engine::Rigidbody>();
        save = obj->AddComponent<SaveObject>();
        save->saveType = type;
        f.Frames(1);
    }
    bool Shown() const { return obj->GetComponent<engine::MeshRenderer>()->Enabled(); }
};
// Comparing lists makes the order part of the check. It needs a Json that keeps insertion order:
// sorted by name, "angles" would come before "obj_enabled".
std::vector<std::string> Members(const Json& j) {
    std::vector<std::string> names;
    for (const auto& [k, v] : j.items())
        names.push_back(k);
    return names;
}
} // namespace

TEST(SaveObject, EachSaveTypeWritesItsMembersInOrder) {
    using T = SaveObject::SaveType;
    const std::vector<std::string> transform = {"obj_enabled", "position", "angles"};
    struct Case {
        T type;
        std::vector<std::string> members;
    } cases[] = {
        {T::Transform, transform},
        {T::TransformRigidbody,
         {"obj_enabled", "position", "angles", "rigidbody_kinematic", "rigidbody_gravity", "rigidbody_mass",
          "rigidbody_drag", "rigidbody_angdrag", "rigidbody_freeze", "rigidbody_velocity"}},
        {T::Position, {"position"}},
        {T::Rotation, {"angles"}},
        {T::RendererActive, {"obj_enabled"}},
        {T::ObjectActive, {"obj_enabled"}},
    };
    for (const auto& c : cases) {
        Crate crate(c.type);
        auto block = crate.save->OnSave();
        ASSERT_TRUE(block);
        EXPECT_EQ(Members(*block), c.members) << static_cast<int>(c.type);
    }
    // SaveType runs from 0 to 5, so 9 fits the enumeration's int without being one of its names.
    Crate other(static_cast<T>(9));
    EXPECT_FALSE(other.save->OnSave()) << "no block for a type outside the list";
}

TEST(SaveObject, ARigidBodyCrateRoundTripsAndBadMembersAreSkipped) {
    Crate from(SaveObject::SaveType::TransformRigidbody);
    from.obj->transform().SetPosition({1, 2, 3});
    from.obj->transform().SetEulerAngles({0, 30, 0});
    auto* body = from.obj->GetComponent<engine::Rigidbody>();
    // Differs from the mass of 1 that a new body has, so a member lost on the way would show.
    body->SetMass(4);
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    body->SetFreezeRotation(true);
    Json block = *from.save->OnSave();

    Crate to(SaveObject::SaveType::TransformRigidbody);
    to.save->OnLoad(block);
    EXPECT_EQ(to.obj->transform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(to.obj->transform().EulerAngles().y, 30, 1e-3);
    auto* loaded = to.obj->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(loaded->mass, 4);
    EXPECT_TRUE(loaded->isKinematic);
    EXPECT_FALSE(loaded->useGravity);
    EXPECT_TRUE(loaded->freezeRotation);
    EXPECT_TRUE(to.Shown());

    Crate hurt(SaveObject::SaveType::TransformRigidbody);
    // Starts as true so that a bad member taken for false would show.
    hurt.obj->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::Vector3 before = hurt.obj->transform().Position();
    // The members fail in different ways: the position has no y, so its readable x and z are
    // dropped too; the angles are an array instead of an object; the mass is a number but not
    // above 0; the rest can't be read as their type.
    hurt.save->OnLoad(Json::parse(R"({"position": {"x": "1", "z": 2}, "angles": [1, 2, 3],
        "rigidbody_mass": -1, "rigidbody_drag": "heavy", "rigidbody_kinematic": 3, "obj_enabled": null})"));
    EXPECT_EQ(hurt.obj->transform().Position(), before);
    EXPECT_EQ(hurt.obj->GetComponent<engine::Rigidbody>()->mass, 1)
        << "a body never gets a mass of 0 or less";
    EXPECT_TRUE(hurt.obj->GetComponent<engine::Rigidbody>()->isKinematic) << "3 is not a truth value";
    EXPECT_TRUE(hurt.Shown());
}

TEST(SaveObject, TheHidingRuleOnlyEverHides) {
    Crate crate(SaveObject::SaveType::RendererActive);
    crate.save->OnLoad(Json{{"obj_enabled", true}});
    EXPECT_TRUE(crate.Shown());
    crate.save->OnLoad(Json{{"obj_enabled", false}});
    EXPECT_FALSE(crate.Shown());
    EXPECT_FALSE(crate.obj->GetComponent<engine::BoxCollider>()->Enabled());
    crate.save->OnLoad(Json{{"obj_enabled", true}});
    EXPECT_FALSE(crate.Shown()) << "true re-enables nothing";
    // The block reports what is shown now, not the true that was loaded last.
    EXPECT_EQ(*crate.save->OnSave(), Json::parse(R"({"obj_enabled": false})"));

    Crate door(SaveObject::SaveType::ObjectActive);
    door.save->OnLoad(Json{{"obj_enabled", false}});
    EXPECT_FALSE(door.obj->ActiveSelf());
}

TEST(Prefs, TheHandOffKeysAndTheTypedStore) {
    engine::testing::SceneFixture f;
    using Vrex::Prefs::Prefs;
    // The call without an argument reads and the one with an argument writes; reading an absent
    // key gives 0 and doesn't create it.
    EXPECT_EQ(Prefs::Game_LoadState(), 0);
    EXPECT_FALSE(Prefs::Exist("LoadState"));
    Prefs::Game_LoadState(2);
    Prefs::Game_LevelName("Attic");
    Prefs::Game_SaveName("Save4.sav");
    // The raw store is read here to pin the key names, which differ from the method names:
    // Game_LevelName writes "LevelToLoad".
    EXPECT_EQ(engine::StoredSettings::GetInt("LoadState"), 2);
    EXPECT_EQ(engine::StoredSettings::GetString("LevelToLoad"), "Attic");
    EXPECT_EQ(engine::StoredSettings::GetString("LoadSaveName"), "Save4.sav");

    Prefs::Save("a", engine::Value("text"));
    Prefs::Save("b", engine::Value(3));
    Prefs::Save("c", engine::Value(2.5f));
    Prefs::Save("d", engine::Value(true));
    EXPECT_TRUE(f.log.Contains("Supported types are (string, int, float)!"));
    EXPECT_FALSE(Prefs::Exist("d"));
    bool ok = false;
    EXPECT_EQ(Prefs::PrefsConvert(engine::ValueKind::String, "a").ToString(ok), "text");
    EXPECT_EQ(Prefs::PrefsConvert(engine::ValueKind::Int, "b").ToInt(ok), 3);
    EXPECT_EQ(Prefs::PrefsConvert(engine::ValueKind::Float, "c").ToFloat(ok), 2.5f);
    // The key exists, but the caller's kind decides: Bool has no conversion and gives none.
    EXPECT_TRUE(Prefs::PrefsConvert(engine::ValueKind::Bool, "b").IsNone());
}
