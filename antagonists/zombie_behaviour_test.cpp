/*
 * Runs real antagonists in small physics and navigation worlds and checks what they see, chase,
 * hear, patrol and save. A test builds a world and its nav mesh, adds antagonists, places the
 * player, then steps frames and reads public fields, animator flags and log lines. Attack events,
 * interactions and load calls are made directly, so they take effect without waiting for a clip or
 * an item. The safe-zone and road flags are static and outlive a world, so a value set in one test
 * is still there in the next unless something resets it.
 */
#include "antagonists/npc_test_support.h"
#include "antagonists/patrol_point.h"
#include "antagonists/safe_area_road.h"
#include "antagonists/waypoint_group.h"
#include "engine/core/log.h"
#include "framework/vrex_game_manager.h"
#include "world/impact_effect.h"

#include <gtest/gtest.h>

using engine::Vector3;
using Kind = ZombieBehaviour::NpcType;

namespace {

// One row of the sight table: the player's posture and place, and whether the antagonist should
// end up chasing him.
struct SightCase {
    // Copied to the posture: 0 upright, 1 crouching, 2 prone. Running is state 0 with run set.
    int state;
    bool run;
    float distance;
    float degrees; // off the antagonist's nose
    bool seen;
};

} // namespace

// The view is worked out from the player's posture and tested on a real antagonist, with its
// line of sight cast through the physics world.
TEST(ZombieBehaviourSight, FieldOfViewByPostureDistanceAndAngle) {
    // Rows come in pairs just either side of a limit. The reach quoted for an angle fits acos(1 -
    // angle / 180): 130 gives acos(0.278), or 73.9 degrees, and 220 gives acos(-0.222), or 102.8.
    // At 360 the bound is -1, the cosine of straight behind, and the rows at 180 degrees expect
    // that one direction to stay unseen.
    const SightCase cases[] = {
        {1, false, 1.9f, 170, true},                               // crouching inside 2 m: 360 degrees
        {1, false, 1.9f, 180, false},                              // ... but never straight behind
        {1, false, 2.1f, 73, true},                                // outside: 130 reaches 73.9 degrees
        {1, false, 2.1f, 76, false},  {0, false, 7.9f, 150, true}, // walking inside 8 m
        {0, false, 7.9f, 180, false}, {0, false, 8.1f, 89, true},  // outside: 180 reaches 90 degrees
        {0, false, 8.1f, 95, false},  {0, true, 9.9f, 170, true},  // running inside 10 m
        {0, true, 10.1f, 102, true},                               // outside: 220 reaches 102.8 degrees
        {0, true, 10.1f, 106, false}, {2, false, 1.0f, 62, true},  // prone: always 100, 63.6 degrees
        {2, false, 1.0f, 66, false},  {2, false, 1.0f, 180, false},
        {0, false, 15.5f, 0, false}, // beyond seeDistance
    };
    // A new world for each row, so that a chase begun in one row cannot pass for a sighting in the
    // next.
    for (const SightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " run " << c.run << " at " << c.distance
                                        << " m, " << c.degrees << " degrees");
        NpcWorld w;
        w.BuildNavMesh();
        // Both at the height the agent holds the antagonist at over the floor, so that straight
        // behind is straight behind.
        const Vector3 at{0, 0.1f, 0};
        ZombieBehaviour* npc = w.Npc(Kind::Brumlok, at);
        w.posture->state = c.state;
        w.posture->run = c.run;
        // Distance and angle are measured from the same point the antagonist was put at, so the
        // row's numbers hold only while it neither moves nor turns.
        w.PlacePlayer(at, c.distance, c.degrees);
        // Held facing its start direction: the agent turns a standing body a little each frame.
        npc->_agent->angularSpeed = 0;
        w.Frames(2);
        // The chase flag stands in for the sighting, which works only for an antagonist that is
        // allowed to chase.
        EXPECT_EQ(npc->playerChased, c.seen);
    }
}

TEST(ZombieBehaviourSight, WallsHideThePlayerAndALineThatHitsNothingFindsHim) {
    NpcWorld w;
    // Halfway to the player, who is put 6 m straight ahead, so the line of sight has to cross it.
    w.Box("Wall", {0, 1, 3}, {6, 2, 0.3f});
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Hagwen, {0, 0, 0});
    w.PlacePlayer({0, 0, 0}, 6, 0);
    w.Frames(3);
    EXPECT_FALSE(npc->playerChased) << "seen through a wall";

    // Nothing on the line at all (the player's layer left out of the mask) still counts.
    NpcWorld open;
    open.BuildNavMesh();
    ZombieBehaviour* blind = open.Npc(Kind::Hagwen, {0, 0, 0});
    // With no layer in the mask the line cannot hit the player either, so the sighting below comes
    // purely from the empty result.
    blind->searchMask = 0;
    open.PlacePlayer({0, 0, 0}, 6, 0);
    open.Frames(2);
    EXPECT_TRUE(blind->playerChased);
    // True with nothing on the line, so this flag must not be read as a wall standing in the way.
    EXPECT_TRUE(blind->isBlocked);
}

// The player is 3 m straight ahead, well inside any posture's view, so only findPlayer can be what
// holds the chase back.
TEST(ZombieBehaviourSight, AnAntagonistThatMayNotChaseWalksPastAVisiblePlayer) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    npc->findPlayer = false;
    w.PlacePlayer({0, 0, 0}, 3, 0);
    w.Frames(3);
    EXPECT_FALSE(npc->playerChased);
    // Walking and standing both count as its own business; which one it is depends on where it is
    // in its routine.
    EXPECT_TRUE(Flag(*npc, "isWalking") || Flag(*npc, "Patrol"));
}

// The attack flag is on from 1.7 m, the run flag down to 1.5 m, and below that it stands and
// brakes; the attack event then hurts the player with the killer code of its kind.
TEST(ZombieBehaviourChase, AttackAndRunFlagsByDistanceAndTheHitsKillerCode) {
    struct Case {
        Kind kind;
        int killer;
    };
    for (Case c : {Case{Kind::Hagwen, 0}, Case{Kind::Brumlok, 1}, Case{Kind::Pig, -1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        NpcWorld w;
        w.BuildNavMesh();
        ZombieBehaviour* npc = w.Npc(c.kind, {0, 0, 0});
        // Between the two limits: 1.6 is under attackDistance (1.7) but over chaseAttackDistance
        // (1.5), so it attacks while still running.
        w.PlacePlayer({0, 0, 0}, 1.6f, 0);
        w.Frames(1);
        // The first frame may already have carried it forward. Putting it back makes the second
        // frame, the one checked, measure 1.6 m again.
        npc->transform().SetPosition({0, 0, 0});
        w.Frames(1);
        EXPECT_TRUE(Flag(*npc, "isAttacking"));
        EXPECT_TRUE(Flag(*npc, "isRunning"));
        EXPECT_FALSE(npc->_agent->isStopped);
        // It is attacking and running at this moment, so CurrentNpcState cannot be relied on to
        // tell what the antagonist is doing; the animator flags can.
        EXPECT_EQ(npc->CurrentNpcState, ZombieBehaviour::npcStates::Patrol)
            << "the last animator call names it";

        // Measured from where the body is now, not from the origin, because 1.4 m must fall below
        // the 1.5 m limit and a small drift would spoil that.
        w.PlacePlayer(npc->transform().Position(), 1.4f, 0);
        w.Frames(1);
        EXPECT_TRUE(Flag(*npc, "isAttacking"));
        EXPECT_TRUE(Flag(*npc, "Patrol"));
        EXPECT_FALSE(Flag(*npc, "isRunning"));
        EXPECT_TRUE(npc->_agent->isStopped);

        auto* killCam = engine::GameObject::Create("KillCam");
        npc->evillCam.Reset(killCam);
        // Called as the clip's event would call it. The hit costs 10, from 100 to 90, and carries
        // both the killer code and the camera.
        npc->AttackPlayer();
        EXPECT_FLOAT_EQ(w.health->Health, 90);
        EXPECT_EQ(w.health->killer, c.killer);
        EXPECT_EQ(w.health->killCamEvill.Get(), killCam) << "its own kill camera, handed over with the hit";
    }
}

// No frame runs between placing the player and the later attack calls, so reach and safety have to
// be judged at the moment of the event, not remembered from the last frame.
TEST(ZombieBehaviourChase, TheAttackMissesAPlayerOutOfReachOrSafe) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    npc->findPlayer = false;
    w.PlacePlayer({0, 0, 0}, 6, 0);
    w.Frames(1);
    npc->AttackPlayer();
    EXPECT_FLOAT_EQ(w.health->Health, 100) << "a late attack event hit a player 6 m away";
    w.PlacePlayer({0, 0, 0}, 1.2f, 0);
    // Same spot for the miss and the hit that follows, so the flag alone makes the difference.
    Constants::isPlayerInSafeZone = true;
    npc->AttackPlayer();
    EXPECT_FLOAT_EQ(w.health->Health, 100);
    Constants::isPlayerInSafeZone = false;
    npc->AttackPlayer();
    EXPECT_FLOAT_EQ(w.health->Health, 90);
}

// Chase frames take the road's protection away from the chasing kind; Bull and Pig take
// the Hagwen's.
TEST(ZombieBehaviourChase, EachChaseClearsTheRoadPermissionOfItsKind) {
    struct Case {
        Kind kind;
        // Points at the static flag itself, so it is read after the frames have run, not when the
        // table is made.
        bool* flag;
    };
    for (Case c :
         {Case{Kind::Dog, &SafeAreaRoad::allowDogSafe}, Case{Kind::Brumlok, &SafeAreaRoad::allowBrumlokSafe},
          Case{Kind::Hagwen, &SafeAreaRoad::allowHagwenSafe},
          Case{Kind::Bull, &SafeAreaRoad::allowHagwenSafe},
          Case{Kind::Pig, &SafeAreaRoad::allowHagwenSafe}}) {
        // All three start granted; otherwise a flag already cleared by the row before would be
        // counted against this one.
        SafeAreaRoad::allowDogSafe = SafeAreaRoad::allowBrumlokSafe = SafeAreaRoad::allowHagwenSafe = true;
        NpcWorld w;
        w.BuildNavMesh();
        w.Npc(c.kind, {0, 0, 0});
        w.PlacePlayer({0, 0, 0}, 5, 0);
        w.Frames(2);
        // Adds up the flags that are now false. Exactly 1 shows that the chase cleared its own
        // kind's flag and left the other two alone.
        int cleared =
            !SafeAreaRoad::allowDogSafe + !SafeAreaRoad::allowBrumlokSafe + !SafeAreaRoad::allowHagwenSafe;
        EXPECT_FALSE(*c.flag) << static_cast<int>(c.kind);
        EXPECT_EQ(cleared, 1) << static_cast<int>(c.kind);
    }
    // Granted again for whatever test runs next in this process.
    SafeAreaRoad::allowDogSafe = SafeAreaRoad::allowBrumlokSafe = SafeAreaRoad::allowHagwenSafe = true;
}

// Lost from view, it runs on to where it last saw him, and searches the patrol point that held
// him there.
TEST(ZombieBehaviourChase, LosingThePlayerLeadsToThePatrolPointSearch) {
    NpcWorld w;
    auto* pointObject = engine::GameObject::Create("PatrolPoint");
    // The player is placed 6 m ahead, on this point's centre, so its 1 m radius holds him when he
    // is lost.
    pointObject->transform().SetPosition({0, 0, 6});
    auto* point = pointObject->AddComponent<PatrolPoint>();
    point->radius = 1;
    w.BuildNavMesh();
    auto* routeObject = engine::GameObject::Create("Route");
    routeObject->AddComponent<WaypointGroup>();
    for (float x : {-6.0f, 6.0f}) {
        auto* p = engine::GameObject::Create("Waypoint");
        p->transform().SetParent(&routeObject->transform());
        p->transform().SetPosition({x, 0, 0});
    }
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    npc->intelligence = 1;
    npc->walkSpeed = 2;
    npc->Waypoints.Reset(routeObject->GetComponent<WaypointGroup>());
    w.PlacePlayer({0, 0, 0}, 6, 0);
    w.Frames(2);
    ASSERT_TRUE(npc->playerChased);

    // Put up after the nav mesh was built: it is there to cut the line of sight in mid-chase.
    w.Box("Screen", {0, 1, 3}, {8, 2, 0.2f});
    w.Frames(1);
    EXPECT_NEAR(npc->patrolPointPos.z, 6, 0.01f) << "the point that held him when he was lost";
    // At least 19 m from any place between the start and the patrol point, beyond the 15 m
    // seeDistance, so he cannot be sighted again during the search.
    w.player->transform().SetPosition({0, 0, -19}); // far off behind
    w.posture->state = 2;
    w.Seconds(4);
    // The log is matched by text, so rewording these messages in the component breaks the test.
    EXPECT_TRUE(w.f.log.Contains("Setting Destination to Patrol Point"));
    EXPECT_FALSE(npc->playerChased);
    EXPECT_TRUE(npc->patrol);
    EXPECT_TRUE(w.f.log.Contains("---detectioncomplete = FALSE"));
    w.Seconds(20);
    EXPECT_FALSE(npc->patrol) << "the search ends and the route goes on";
}

// Frames are stepped singly because the order matters: the chase has to end in the first frame
// after the flag is set, and ordinary behaviour has to be back in the second.
TEST(ZombieBehaviourChase, APlayerWhoReachesSafetyIsDroppedAtOnce) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    npc->intelligence = 1;
    w.PlacePlayer({0, 0, 0}, 5, 0);
    w.Frames(2);
    ASSERT_TRUE(npc->playerChased);
    Constants::isPlayerInSafeZone = true;
    w.Frames(1);
    EXPECT_FALSE(npc->playerChased);
    w.Frames(1);
    EXPECT_TRUE(Flag(*npc, "isWalking") || Flag(*npc, "Patrol")) << "back to its own business";
    // The contrast with a player lost from view, where patrol becomes true for the search.
    EXPECT_FALSE(npc->patrol) << "no patrol-point search for a player who was taken away";
}

// A noise within hearing sends a clever antagonist to look: it turns, goes, looks, turns at
// random, looks again and goes back to its route.
TEST(ZombieBehaviourHearing, ANoiseIsInvestigatedAndTheRouteResumes) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    // The lowest intelligence that reacts to noises; the second half of the test shows 1 ignoring
    // the same one.
    npc->intelligence = 2;
    npc->findPlayer = false;
    EXPECT_FLOAT_EQ(npc->attractionDistance, 15);
    // Past the 15 m seeDistance and off to the side, so that sight plays no part.
    w.PlacePlayer({0, 0, 0}, 18, 90);
    w.Frames(2);
    auto* can = engine::GameObject::Create("Can");
    // Directly behind, which forces a real turn before it can set off, and 5 m away, well within
    // hearing.
    can->transform().SetPosition({0, 0, -5});
    // Written straight into the field, as a noise source would do it. The antagonist empties it
    // when it reacts, so one noise starts one investigation.
    npc->LastSoundObject.Reset(can);
    w.Frames(1);
    EXPECT_FALSE(npc->LastSoundObject) << "taken once";
    EXPECT_TRUE(npc->isAttracted);
    EXPECT_TRUE(npc->patrol);
    EXPECT_TRUE(npc->turn) << "the turn starts at once";
    w.Seconds(1.2f);
    EXPECT_FALSE(npc->turn);
    EXPECT_TRUE(Flag(*npc, "isWalking")) << "from a standstill it walks";
    w.Seconds(20);
    // It stops short of its target, so within 1.5 m counts as having arrived.
    EXPECT_LT(glm::distance(npc->transform().Position(), Vector3(0, 0, -5)), 1.5f);
    // Time for both looks and the random turn between them, after which both flags must be clear
    // for the route to go on.
    w.Seconds(12);
    EXPECT_FALSE(npc->isAttracted);
    EXPECT_FALSE(npc->patrol);

    // Deaf below intelligence 2.
    NpcWorld dull;
    dull.BuildNavMesh();
    ZombieBehaviour* other = dull.Npc(Kind::Brumlok, {0, 0, 0});
    other->intelligence = 1;
    auto* can2 = engine::GameObject::Create("Can");
    can2->transform().SetPosition({0, 0, -5});
    other->LastSoundObject.Reset(can2);
    dull.Frames(3);
    EXPECT_FALSE(other->isAttracted);
}

TEST(ZombieBehaviourHearing, ANoiseCuttingAnInteractionShortLeavesItOpenToAbilities) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    npc->intelligence = 2;
    w.PlacePlayer({0, 0, 0}, 18, 90);
    w.Frames(2);
    // Ten seconds is far longer than the one frame stepped below, so the interaction cannot have
    // ended by itself and the cleared flag must be the noise's doing.
    npc->StartInteracting(ZombieBehaviour::npcStates::stun, 10, nullptr, nullptr);
    EXPECT_TRUE(npc->DetectionComplete);
    auto* can = engine::GameObject::Create("Can");
    can->transform().SetPosition({0, 0, 4});
    npc->LastSoundObject.Reset(can);
    w.Frames(1);
    EXPECT_TRUE(npc->isAttracted);
    EXPECT_FALSE(npc->DetectionComplete) << "the interaction's end never comes to clear it";
}

// Interaction ends wait under one name: a newer one cancels every one still waiting.
TEST(ZombieBehaviourRoutines, AnInteractionEndCancelsTheOnesStillWaiting) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    w.PlacePlayer({0, 0, 0}, 18, 90);
    w.Frames(2);
    // Leaves an end waiting at 5 s.
    npc->StartInteracting(ZombieBehaviour::npcStates::stun, 5, nullptr, nullptr);
    EXPECT_TRUE(npc->isInteracting);
    EXPECT_TRUE(Flag(*npc, "isStunned"));
    w.Seconds(1);
    // One second in, this asks for an end at 2 s and has to cancel the one at 5 s.
    npc->StopInteractingMethod(1);
    w.Seconds(1.5f);
    EXPECT_EQ(LogCount(w.f.log, "Stopping Time Ended, Starting normal Patrol"), 1);
    EXPECT_FALSE(npc->isInteracting);
    // About 6.5 s in, past the 5 s mark. A first end still waiting would have logged its line a
    // second time.
    w.Seconds(4);
    EXPECT_EQ(LogCount(w.f.log, "Stopping Time Ended, Starting normal Patrol"), 1)
        << "the first end still fired";
}

TEST(ZombieBehaviourRoutines, InteractionsRefusedWhileBusy) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    w.Frames(1);
    // Set by hand, with no frame stepped before the check, so no update can change it.
    npc->playerChased = true;
    EXPECT_FALSE(npc->CanInteract(0)) << "a chasing antagonist takes no chair";
    npc->playerChased = false;
    npc->StartInteracting(ZombieBehaviour::npcStates::stun, 5, nullptr, nullptr);
    // Item 3 asks for the state it is already in and is refused; item 4 asks for a different one
    // and may replace it.
    EXPECT_FALSE(npc->CanInteract(3)) << "already stunned";
    EXPECT_TRUE(npc->CanInteract(4)) << "a fart ends the stun";
}

TEST(ZombieBehaviourRoutines, RouteInOrderAndAGroupThatChanges) {
    NpcWorld w;
    w.BuildNavMesh();
    auto* routeObject = engine::GameObject::Create("Route");
    auto* group = routeObject->AddComponent<WaypointGroup>();
    std::vector<engine::GameObject*> points;
    for (float x : {-5.0f, 0.0f, 5.0f}) {
        auto* p = engine::GameObject::Create("Waypoint");
        p->transform().SetParent(&routeObject->transform());
        p->transform().SetPosition({x, 0, 5});
        points.push_back(p);
    }
    // The group lists its child points only once it has run, so the size is checked after a frame.
    w.Frames(1);
    ASSERT_EQ(group->Waypoints.size(), 3u);
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    npc->Waypoints.Reset(group);
    std::vector<int> order;
    // The index starts at 0 and moves on before it is returned, so the first answer is 1; after 2,
    // the last of three points, it wraps to 0.
    for (int i = 0; i < 4; ++i)
        order.push_back(npc->NextWaypoint());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));

    engine::Destroy(engine::Handle<engine::GameObject>(points[2]));
    w.Frames(2);
    EXPECT_EQ(group->Waypoints.size(), 2u) << "cleared and refilled in the same frame";
    // Far past the two points left. The answer must be a valid index, 0, and not 6.
    npc->waypoint = 5; // a route swapped for a shorter one
    EXPECT_EQ(npc->NextWaypoint(), 0);
}

TEST(ZombieBehaviourRoutines, PausesAreWholeSecondsAndTheWalkGoesOn) {
    NpcWorld w;
    w.BuildNavMesh();
    auto* routeObject = engine::GameObject::Create("Route");
    auto* group = routeObject->AddComponent<WaypointGroup>();
    for (float x : {-3.0f, 3.0f}) {
        auto* p = engine::GameObject::Create("Waypoint");
        p->transform().SetParent(&routeObject->transform());
        p->transform().SetPosition({x, 0, 0});
    }
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    npc->Waypoints.Reset(group);
    npc->waypointPatrol = true;
    npc->walkSpeed = 2;
    // Out of sight, so that no chase breaks into the walk and its pauses.
    w.PlacePlayer({0, 0, 0}, 18, 90);
    int pauses = 0;
    bool wasPaused = false;
    Vector3 start = npc->transform().Position();
    float furthest = 0;
    for (int i = 0; i < 1000; ++i) {
        w.Frames(1);
        // Counts only the change from walking to pausing, so a pause lasting many frames adds one.
        if (npc->patrol && !wasPaused) ++pauses;
        wasPaused = npc->patrol;
        // Keeps the greatest distance, not the last one, because the route runs back and forth
        // past the start between points 3 m either side.
        furthest = std::max(furthest, glm::distance(start, npc->transform().Position()));
    }
    EXPECT_GE(pauses, 2);
    EXPECT_GT(furthest, 2) << "it walks its route";
}

// ---- save record

TEST(ZombieBehaviourSave, TheRecordHoldsItsTwelveKeysAndReadsBack) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {2, 0, 3}, 90);
    w.Frames(1);
    npc->npcHealth->Health = 40;
    npc->waypoint = 0;
    // OnSave returns an optional; a living antagonist is expected to give a record here.
    engine::Json record = *npc->OnSave();
    for (const char* key : {"position", "patrolPointPos", "lastSeenPos", "rotation", "isDead", "npcHealth",
                            "isAttracted", "path", "patrolPending", "patrol", "playerChased", "turn"})
        EXPECT_TRUE(record.contains(key)) << key;
    // Together with the loop this pins the exact set: a key added to the record fails here even
    // though all the listed ones are present.
    EXPECT_EQ(record.size(), 12u);
    EXPECT_EQ(record["npcHealth"], 40);
    EXPECT_NEAR(record["position"]["x"].get<float>(), 2, 0.2f);

    NpcWorld again;
    again.BuildNavMesh();
    // Starts at the origin facing 0 degrees, so the 90 checked below can only have come from the
    // record.
    ZombieBehaviour* copy = again.Npc(Kind::Brumlok, {0, 0, 0});
    again.Frames(1);
    copy->OnLoad(record);
    EXPECT_EQ(copy->npcHealth->Health, 40);
    EXPECT_NEAR(copy->transform().EulerAngles().y, 90, 0.5f);
}

TEST(ZombieBehaviourSave, BadValuesAreRefusedAndADeadOneIsRemoved) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    w.Frames(1);
    engine::Json record = *npc->OnSave();
    // This antagonist has no route, so 99 can name no waypoint. A refused value leaves the current
    // one standing: waypoint 0 here, and health 100 for the negative one.
    record["path"] = 99;
    record["npcHealth"] = -5;
    record["position"] = {{"x", "left"}, {"y", 0}, {"z", 0}};
    record["turn"] = true;
    // Loaded as it is, unlike the turn, so the antagonist has to work its way out of it; the nine
    // seconds below give it the time.
    record["isAttracted"] = true;
    npc->OnLoad(record);
    EXPECT_EQ(npc->waypoint, 0);
    EXPECT_EQ(npc->npcHealth->Health, 100);
    EXPECT_FALSE(npc->turn) << "a turn no routine finishes would hold it still";
    EXPECT_TRUE(w.f.log.Contains("\"path\" is missing or out of range"));
    EXPECT_TRUE(w.f.log.Contains("\"npcHealth\" is missing or out of range"));
    w.Seconds(9);
    EXPECT_FALSE(npc->isAttracted) << "an attracted antagonist loaded mid-turn goes on";

    // A handle goes empty when its object is destroyed, so it can be tested where the plain
    // pointer could not.
    engine::Handle<engine::GameObject> handle(&npc->gameObject());
    record = *npc->OnSave();
    record["isDead"] = true;
    npc->OnLoad(record);
    w.Frames(1);
    EXPECT_FALSE(handle);
}

// The dog's bite is a noise that draws the antagonists listed with the game manager, and
// hurts no one.
TEST(ZombieBehaviourChase, TheDogsAttackMakesANoiseAndNoDamage) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* dog = w.Npc(Kind::Dog, {0, 0, 0});
    dog->findPlayer = false;
    // The noise source that the bite sets off.
    dog->gameObject().AddComponent<ImpactEffect>();
    ZombieBehaviour* listener = w.Npc(Kind::Brumlok, {8, 0, 0});
    ZombieBehaviour* faraway = w.Npc(Kind::Brumlok, {-18, 0, 0});
    for (auto* n : {listener, faraway}) {
        n->intelligence = 2;
        n->findPlayer = false;
    }
    auto* gm = engine::GameObject::Create("GameManager")->AddComponent<Vrex_GameManager>();
    // The two listeners differ only in distance, 8 m and 18 m, either side of the 15 m hearing
    // range.
    gm->Npc = {engine::Handle<ZombieBehaviour>(listener), engine::Handle<ZombieBehaviour>(faraway)};
    // At 1.2 m a Brumlok's attack does land, so the untouched health is down to the dog's kind of
    // attack and not to reach.
    w.PlacePlayer({0, 0, 0}, 1.2f, 0);
    w.Seconds(1.2f); // the noise source arms itself a second after it starts
    dog->AttackPlayerDog();
    EXPECT_FLOAT_EQ(w.health->Health, 100);
    EXPECT_EQ(listener->LastSoundObject.Get(), &dog->gameObject());
    EXPECT_FALSE(faraway->LastSoundObject) << "18 m is beyond the 15 m hearing range";
    w.Frames(1);
    EXPECT_TRUE(listener->isAttracted);
    EXPECT_FALSE(faraway->isAttracted);
}

// Walking on its clips, the body goes where the root motion takes it, at the height of the
// agent's simulated position, and the agent is held close behind it.
TEST(ZombieBehaviourRoutines, RootMotionMovesTheBodyAndHoldsTheAgentClose) {
    NpcWorld w;
    w.BuildNavMesh();
    auto* routeObject = engine::GameObject::Create("Route");
    auto* group = routeObject->AddComponent<WaypointGroup>();
    // The route is taken up at its second point, so the walk starts towards z 8, straight ahead.
    for (float z : {-8.0f, 8.0f}) {
        auto* p = engine::GameObject::Create("Waypoint");
        p->transform().SetParent(&routeObject->transform());
        p->transform().SetPosition({0, 0, z});
    }
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    npc->findPlayer = false;
    npc->walkInPlace = false;
    npc->Waypoints.Reset(group);
    w.Frames(1);
    Vector3 start = npc->transform().Position();
    w.Seconds(2);
    Vector3 now = npc->transform().Position();
    // Two seconds at 1 m/s make 2 m. The default walkSpeed of 0.4 would give only 0.8 m, well
    // outside the tolerance.
    EXPECT_NEAR(now.z - start.z, 2, 0.3f) << "the clip's 1 m/s, not the agent's walking speed";
    EXPECT_NEAR(now.y, npc->_agent->nextPosition().y, 0.05f);
    EXPECT_LT(glm::distance(now, npc->_agent->nextPosition()), 0.5f);
}

// Only the Hagwen turns on whoever hurt it, and not while the player is safe from it.
TEST(ZombieBehaviourHearing, TheHagwenTurnsOnDamage) {
    struct Case {
        Kind kind;
        bool safe;
        bool reacts;
    };
    for (Case c : {Case{Kind::Hagwen, false, true}, Case{Kind::Hagwen, true, false},
                   Case{Kind::Brumlok, false, false}}) {
        NpcWorld w;
        w.BuildNavMesh();
        ZombieBehaviour* npc = w.Npc(c.kind, {0, 0, 0});
        // Too low to react to noises, so being attracted here must come from the damage.
        npc->intelligence = 1;
        npc->findPlayer = false;
        // Behind its back, so that answering the damage needs a turn.
        w.PlacePlayer({0, 0, 0}, 5, 180);
        w.Frames(1);
        // Set for each case before the damage; the last case leaves it false for later tests.
        Constants::isSafeFromHagwen = c.safe;
        // Sent to the hips, a part of the body, so the damage has to find its way from there to
        // the antagonist.
        npc->npcHealth->Hips->gameObject().SendMessage("ApplyDamage", engine::Value(5));
        w.Frames(1);
        EXPECT_EQ(npc->isAttracted, c.reacts) << static_cast<int>(c.kind) << " safe " << c.safe;
        EXPECT_EQ(npc->turn, c.reacts);
    }
}
