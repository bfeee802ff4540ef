/*
 * Runs safe rooms, safe roads, the alarm and the trap in a live NpcWorld, and checks them through
 * the flags in Constants, the resulting positions and whether antagonists chase. Volumes are
 * trigger boxes; bodies are moved by setting their position and then running frames, so that
 * trigger callbacks arrive before the checks. The flags and the road's statics are process-wide,
 * so the steps in a test build on each other and their order matters.
 */
#include "antagonists/anger_reset.h"
#include "antagonists/npc_test_support.h"
#include "antagonists/safe_area.h"
#include "antagonists/safe_area_road.h"
#include "antagonists/security_alerm.h"
#include "antagonists/trap_gauge.h"
#include "framework/vrex_game_manager.h"

#include <gtest/gtest.h>

using engine::Vector3;
using Kind = ZombieBehaviour::NpcType;

namespace {

// Jumps straight to the new place; the frames that follow leave time for the physics to report
// enters and exits and for the antagonists to react.
void Step(NpcWorld& w, engine::GameObject& who, const Vector3& to) {
    who.transform().SetPosition(to);
    w.Frames(3);
}

} // namespace

TEST(SafeArea, ItHidesThePlayerAndInvisibilityOutlastsLeavingIt) {
    NpcWorld w;
    w.BuildNavMesh();
    // Spans 8.5 to 11.5 in x and z, so (10, 0, 10) is well inside and (0, 0, 5) well outside.
    auto* room = w.Box("Room", {10, 1, 10}, {3, 2, 3}, true);
    room->AddComponent<SafeArea>();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    w.PlacePlayer({0, 0, 0}, 5, 0);
    w.Frames(2);
    // The chase has to be running here, or the later check that it ends would pass without proving
    // anything.
    ASSERT_TRUE(npc->playerChased);

    Step(w, *w.player, {10, 0, 10});
    EXPECT_TRUE(Constants::isPlayerInSafeZone);
    EXPECT_TRUE(Constants::isStandingInSafeZone);
    EXPECT_FALSE(npc->playerChased) << "a running chase ends";

    // Set while he is still inside, so that the exit takes the early return in
    // SafeArea::OnTriggerExit.
    Constants::isPlayerInvisible = true;
    Step(w, *w.player, {0, 0, 5});
    EXPECT_FALSE(Constants::isStandingInSafeZone);
    EXPECT_TRUE(Constants::isPlayerInSafeZone) << "still invisible";
    EXPECT_FALSE(npc->playerChased);

    // He goes back in first, because only an exit made while visible clears isPlayerInSafeZone;
    // ending the invisibility outside would leave it set.
    Step(w, *w.player, {10, 0, 10});
    Constants::isPlayerInvisible = false;
    Step(w, *w.player, {0, 0, 5});
    EXPECT_FALSE(Constants::isPlayerInSafeZone);
    w.Frames(2);
    EXPECT_TRUE(npc->playerChased) << "seen again once out in the open";
}

// The road protects from each kind that is not chasing and has not chased since its anger
// last calmed; a Bull's chase costs the Hagwen's protection.
TEST(SafeAreaRoad, GrantsPerKindAndTheAngerReset) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* hagwen = w.Npc(Kind::Hagwen, {-15, 0, -15});
    ZombieBehaviour* brumlok = w.Npc(Kind::Brumlok, {15, 0, -15});
    ZombieBehaviour* dog = w.Npc(Kind::Dog, {15, 0, 15}, 180);
    // With the search off no chase starts, so the grants below depend on the allow flags alone.
    for (auto* n : {hagwen, brumlok, dog})
        n->findPlayer = false;
    auto* roadObject = w.Box("Road", {0, 1, 0}, {4, 2, 4}, true);
    auto* road = roadObject->AddComponent<SafeAreaRoad>();
    road->hagwen.Reset(hagwen);
    road->brumlok.Reset(brumlok);
    road->dog.Reset(dog);
    auto* calm = w.Box("Calm", {-15, 1, 10}, {2, 2, 2}, true);
    auto* reset = calm->AddComponent<AngerReset>();
    reset->player.Reset(w.player->GetComponent<engine::Collider>());
    reset->roadCollider.Reset(road);
    w.PlacePlayer({0, 0, 0}, 19, 90);
    w.Frames(1);
    EXPECT_TRUE(SafeAreaRoad::allowHagwenSafe) << "a new road starts every kind allowed";

    // Set only after the road exists, since its Awake puts the allow flags back to true.
    SafeAreaRoad::allowHagwenSafe = false; // a Bull has chased
    Step(w, *w.player, {0, 0, 0});
    EXPECT_FALSE(Constants::isSafeFromHagwen);
    EXPECT_TRUE(Constants::isSafeFromBrumlok);
    EXPECT_TRUE(Constants::isSafeFromDog);

    // The Hagwen's root reaches the anger reset: the player, still on the road, is safe anew.
    hagwen->_agent->Warp({-15, 0, 10});
    // Agent and transform are moved to the same point, so the two do not disagree about where the
    // Hagwen is.
    Step(w, hagwen->gameObject(), {-15, 0, 10});
    EXPECT_TRUE(SafeAreaRoad::allowHagwenSafe);
    EXPECT_TRUE(Constants::isSafeFromHagwen);

    // The Hagwen now searches again from four metres away, so what holds it back is
    // isSafeFromHagwen.
    hagwen->findPlayer = true;
    hagwen->_agent->Warp({0, 0, -4});
    hagwen->transform().SetPosition({0, 0, -4});
    w.Frames(2);
    EXPECT_FALSE(hagwen->playerChased) << "the Hagwen ignores a player it may not take on the road";

    Step(w, *w.player, {0, 0, 10});
    EXPECT_FALSE(Constants::isSafeFromHagwen);
    EXPECT_FALSE(Constants::isSafeFromBrumlok);
    EXPECT_FALSE(Constants::isSafeFromDog);
}

TEST(SafeAreaRoad, NoGrantWhileTheDogChasesAndNoneForAnAntagonistOnTheRoad) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* dog = w.Npc(Kind::Dog, {0, 0, -8});
    auto* roadObject = w.Box("Road", {0, 1, 0}, {4, 2, 4}, true);
    auto* road = roadObject->AddComponent<SafeAreaRoad>();
    road->dog.Reset(dog);
    auto* calm = w.Box("Calm", {-15, 1, 10}, {2, 2, 2}, true);
    auto* reset = calm->AddComponent<AngerReset>();
    reset->player.Reset(w.player->GetComponent<engine::Collider>());
    reset->roadCollider.Reset(road);

    // Puts the player at (0, 0, -3), a metre short of the road's edge at z = -2, so the chase
    // begins before he enters.
    w.PlacePlayer({0, 0, -8}, 5, 0);
    w.Frames(2);
    ASSERT_TRUE(dog->playerChased);
    Step(w, *w.player, {0, 0, 0});
    EXPECT_FALSE(Constants::isSafeFromDog);
    // No Brumlok is wired to this road and its allow flag is true, so it would be granted on its
    // own; a chasing dog makes OnTriggerEnter refuse the whole entry.
    EXPECT_FALSE(Constants::isSafeFromBrumlok);

    // An antagonist crossing the road does not mark it as held by the player: a later anger
    // reset grants nothing to a player elsewhere.
    NpcWorld v;
    // The first world is still alive, but building this one cleared the shared flags, and creating
    // its road below resets the road's statics.
    v.BuildNavMesh();
    ZombieBehaviour* walker = v.Npc(Kind::Dog, {10, 0, 10});
    walker->findPlayer = false;
    auto* road2 = v.Box("Road", {0, 1, 0}, {4, 2, 4}, true)->AddComponent<SafeAreaRoad>();
    road2->dog.Reset(walker);
    auto* calm2 = v.Box("Calm", {-15, 1, 10}, {2, 2, 2}, true)->AddComponent<AngerReset>();
    calm2->player.Reset(v.player->GetComponent<engine::Collider>());
    calm2->roadCollider.Reset(road2);
    v.PlacePlayer({0, 0, 0}, 19, 90);
    walker->_agent->Warp({0, 0, 0});
    Step(v, walker->gameObject(), {0, 0, 0});
    EXPECT_FALSE(SafeAreaRoad::inSafeCOllider);
    walker->_agent->Warp({-15, 0, 10});
    // The player stays at (19, 0, 0) throughout, so a grant here could come only from the reset.
    Step(v, walker->gameObject(), {-15, 0, 10});
    EXPECT_FALSE(Constants::isSafeFromDog);
}

// The alarm hands the player to the Hagwen anywhere, walls and distance notwithstanding, but
// not into a safe area; other kinds do not hear it.
TEST(SecurityAlerm, TheHagwenFindsThePlayerAnywhere) {
    NpcWorld w;
    w.Box("Wall", {0, 1, -5}, {20, 2, 0.3f});
    w.BuildNavMesh();
    // Both antagonists look towards -z, away from the player, who is 36 metres off at z = 18 with
    // the wall at z = -5 in between.
    ZombieBehaviour* hagwen = w.Npc(Kind::Hagwen, {0, 0, -18}, 180);
    ZombieBehaviour* brumlok = w.Npc(Kind::Brumlok, {3, 0, -18}, 180);
    auto* alarm = w.Box("Alarm", {0, 1, 18}, {3, 2, 3}, true);
    alarm->AddComponent<SecurityAlerm>();
    w.PlacePlayer({0, 0, 0}, 18, 0);
    w.Frames(3);
    EXPECT_TRUE(Constants::isAlarmOn);
    EXPECT_TRUE(hagwen->playerChased);
    EXPECT_FALSE(brumlok->playerChased);

    // The flag is set directly and the player stays in the alarm volume, so only the safe zone can
    // end the chase.
    Constants::isPlayerInSafeZone = true;
    w.Frames(1);
    EXPECT_FALSE(hagwen->playerChased) << "the safe area still wins";
    Constants::isPlayerInSafeZone = false;
    Step(w, *w.player, {10, 0, 10});
    EXPECT_FALSE(Constants::isAlarmOn);
}

TEST(TrapGauge, FleshIsSnappedToTheCentre) {
    NpcWorld w;
    w.BuildNavMesh();
    auto* trap = w.Box("Trap", {5, 1, 5}, {2, 2, 2}, true)->AddComponent<TrapGauge>();
    auto* centre = engine::GameObject::Create("Centre");
    centre->transform().SetPosition({5, 0, 6});
    trap->centerPosition.Reset(&centre->transform());
    auto* crate = w.Box("Crate", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    crate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* meat = w.Box("Meat", {0, 1, 2}, {0.5f, 0.5f, 0.5f});
    meat->SetTag("Flesh");
    meat->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    w.Frames(1);
    // Crate and meat are built alike apart from the tag, so the tag alone decides which of them
    // the trap moves.
    Step(w, *crate, {5, 1, 5});
    Step(w, *meat, {5, 1, 4.5f});
    EXPECT_NEAR(glm::distance(meat->transform().Position(), Vector3(5, 0, 6)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(crate->transform().Position(), Vector3(5, 1, 5)), 0, 0.01f);
}

// Safety the player had when the last scene ended (he stood on a road or in a hiding place)
// does not follow him into the next: the play scene's start clears it, and he is seen again.
TEST(SafeAreaRoad, SafetyFromTheSceneBeforeIsClearedAtThePlaySceneStart) {
    NpcWorld w;
    w.BuildNavMesh();
    // Set after the world is built, which clears these flags, and before the game manager exists,
    // whose start has to clear them.
    Constants::isSafeFromHagwen = Constants::isSafeFromBrumlok = Constants::isSafeFromDog = true;
    Constants::isStandingInSafeZone = true;
    engine::GameObject::Create("GameManager")->AddComponent<Vrex_GameManager>()->Player = w.player;
    ZombieBehaviour* brumlok = w.Npc(Kind::Brumlok, {0, 0, 0});
    w.PlacePlayer({0, 0, 0}, 5, 0);
    w.Frames(2);
    EXPECT_FALSE(Constants::isSafeFromHagwen || Constants::isSafeFromBrumlok || Constants::isSafeFromDog);
    EXPECT_FALSE(Constants::isStandingInSafeZone);
    EXPECT_TRUE(brumlok->playerChased) << "a Brumlok in plain view finds him";
}
