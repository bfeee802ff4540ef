/*
 * Tests path queries, agents and baked meshes on one small level, built afresh for each test.
 * NavFixture starts a runtime, puts the level's boxes under a NavigationStatic parent and builds
 * the mesh, so a test body begins with a mesh to query. Path tests call NavMesh directly. Agent
 * tests add objects with a NavMeshAgent, then step the runtime by hand in frames of 0.02 s and
 * read positions back from the transforms.
 */
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_static.h"
#include "engine/physics/box_collider.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// A 20 x 20 floor with a wall across the middle, open at its x > 6 end, and a raised island
// that nothing climbs onto.
struct NavFixture {
    // Build runs last, once the boxes stand. The floor's top is y = 0 and it spans -10 to 10; the
    // wall spans x -10 to 6, leaving a gap 4 wide; the island's top is y = 3.
    NavFixture() {
        Log::SetConsoleEnabled(false);
        auto* level = GameObject::Create("Level");
        level->AddComponent<NavigationStatic>();
        Box(*level, "Floor", {0, -0.5f, 0}, {20, 1, 20});
        Box(*level, "Wall", {-2, 1, 0}, {16, 2, 0.5f});
        Box(*level, "Island", {7, 1.5f, -7}, {2, 3, 2});
        nav = rt.GetSystem<NavigationSystem>();
        // Kept for a test to assert, as the ASSERT macros return from their function and so cannot
        // be used in a constructor.
        built = nav->Build();
    }
    ~NavFixture() { Log::SetConsoleEnabled(true); }
    void Box(GameObject& parent, const char* name, const Vector3& p, const Vector3& size) {
        auto* go = GameObject::Create(name);
        go->transform().SetParent(&parent.transform());
        go->transform().SetPosition(p);
        go->AddComponent<BoxCollider>()->SetSize(size);
    }
    // Declared before the runtime, so it is constructed first and destroyed last, and spans the
    // runtime's whole life.
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    NavigationSystem* nav = nullptr;
    bool built = false;
};

} // namespace

TEST(NavMesh, PathsGoAroundTheWallAndReportTheirStatus) {
    NavFixture f;
    ASSERT_TRUE(f.built);
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the wall";
    float furthestX = -100;
    for (const Vector3& c : path.corners)
        furthestX = std::max(furthestX, c.x);
    EXPECT_GT(furthestX, 6) << "the path rounds the wall's open end";
    EXPECT_NEAR(path.corners.back().z, 5, 0.2f);

    // A true return does not mean the goal can be reached: a goal that is cut off still gives a
    // path, and the status tells the difference.
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {7, 3, -7}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial) << "the island's top is cut off";

    // The goal lies 90 units beyond the floor's edge. The path object is reused, so its status
    // must be overwritten, not left at PathPartial.
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, -5}, {100, 0, 100}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);

    NavMeshHit hit;
    // With a reach of 2, a point 1 above the floor finds it and a point 10 above does not.
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 1, -5}, hit, 2));
    EXPECT_NEAR(hit.position.y, 0, 0.2f);
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 10, -5}, hit, 2));
}

TEST(NavMeshAgent, ReachesItsDestinationAroundTheWall) {
    NavFixture f;
    ASSERT_TRUE(f.built);
    auto* npc = GameObject::Create("Npc");
    npc->transform().SetPosition({-5, 0, -5});
    auto* agent = npc->AddComponent<NavMeshAgent>();
    agent->speed = 4;
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({-5, 0, 5}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    float start = agent->remainingDistance();
    // Straight through the wall is 10 units. Round its end at x = 6, each half is 11 across and
    // about 5 along, so some 12, and the whole about 24.
    EXPECT_GT(start, 20) << "around the wall, not through it";
    f.rt.StepFrames(3, 0.02f);
    EXPECT_GT(glm::length(agent->velocity()), 0.1f) << "moving soon after the destination was set";
    float crossedAtX = -100;
    Vector3 before = npc->transform().Position();
    // Runs for 12 s at most, enough for 48 units at speed 4, about twice the way round. The 0.01
    // lets the loop end when the agent halts right at its stopping distance.
    for (int i = 0; i < 600 && agent->remainingDistance() > agent->stoppingDistance + 0.01f; ++i) {
        f.rt.Step(0.02f);
        Vector3 p = npc->transform().Position();
        // The step that takes z from negative to zero or more gives the x of the crossing. Without
        // one, the -100 stays and the check below fails.
        if (before.z < 0 && p.z >= 0) crossedAtX = p.x;
        before = p;
    }
    EXPECT_GT(crossedAtX, 6) << "crossed the wall's line beyond its end";
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance + 0.05f);
    EXPECT_LT(glm::distance(npc->transform().Position(), Vector3(-5, 0, 5)), 0.7f);
    f.rt.StepFrames(30, 0.02f);
    EXPECT_LT(glm::length(agent->velocity()), 0.05f) << "it stops";
}

TEST(NavMeshAgent, SimulatesWithoutMovingAndTakesDirectMovesAsWarps) {
    NavFixture f;
    auto* npc = GameObject::Create("Npc");
    npc->transform().SetPosition({-5, 0, -5});
    auto* agent = npc->AddComponent<NavMeshAgent>();
    // The agent now walks in its simulation alone: nextPosition advances while the object stays
    // where it is.
    agent->updatePosition = false;
    agent->SetDestination({-5, 0, -1});
    f.rt.StepFrames(20, 0.02f);
    EXPECT_NEAR(npc->transform().Position().z, -5, 1e-4f);
    EXPECT_GT(agent->nextPosition().z, -4.9f);

    agent->updatePosition = true;
    agent->Warp({5, 0, 5});
    EXPECT_NEAR(npc->transform().Position().x, 5, 1e-3f);
    EXPECT_FALSE(agent->hasPath());
    npc->transform().SetPosition({-8, 0, 8}); // a pose set by the game
    // The agent must take over the new pose; holding on to its own would pull the object back to x
    // = 5.
    f.rt.Step(0.02f);
    EXPECT_NEAR(npc->transform().Position().x, -8, 0.05f);
    EXPECT_NEAR(agent->nextPosition().x, -8, 0.05f);
}

TEST(NavMesh, ABakedMeshReadsBackAndADamagedOneIsRefused) {
    NavFixture f;
    ASSERT_TRUE(f.built);
    auto dir = std::filesystem::temp_directory_path() / "vrex_nav_test";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "level.navmesh").string();
    ASSERT_TRUE(f.nav->SaveBaked(file));
    ASSERT_TRUE(f.nav->LoadBaked(file));
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas, path));

    // Cut short, the file must be refused with a false return and a logged error, which the
    // capture gets although the console is off.
    std::filesystem::resize_file(file, 40);
    EXPECT_FALSE(f.nav->LoadBaked(file));
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "damaged"));
    std::filesystem::remove_all(dir);
}

// An agent walks only while it is enabled on an active object (enabling it again starts it
// afresh, without a path), and its removal at any point leaves the others walking.
TEST(NavMeshAgent, WalksOnlyWhileEnabledOnAnActiveObject) {
    NavFixture f;
    ASSERT_TRUE(f.built);
    auto* group = GameObject::Create("Group");
    auto spawn = [&](const char* name, float x) {
        auto* npc = GameObject::Create(name);
        npc->transform().SetParent(&group->transform());
        npc->transform().SetPosition({x, 0, -8});
        return npc->AddComponent<NavMeshAgent>();
    };
    NavMeshAgent* a = spawn("A", -6);
    NavMeshAgent* b = spawn("B", -3);
    // Steps the whole runtime for 0.1 s, so the other agent moves on too if it is enabled and has
    // a path.
    auto walks = [&](NavMeshAgent* agent) {
        float before = agent->transform().Position().z;
        f.rt.StepFrames(5, 0.02f);
        return agent->transform().Position().z > before + 0.01f;
    };
    auto send = [](NavMeshAgent* agent) {
        return agent->SetDestination(agent->transform().Position() + Vector3(0, 0, 6));
    };
    ASSERT_TRUE(send(a) && send(b));
    EXPECT_TRUE(walks(a));
    a->SetEnabled(false);
    EXPECT_FALSE(walks(a));
    a->SetEnabled(true);
    ASSERT_TRUE(send(a));
    EXPECT_TRUE(walks(a));
    group->SetActive(false);
    EXPECT_FALSE(walks(a));
    EXPECT_FALSE(walks(b));
    group->SetActive(true);
    // B lost its path when the group was switched off, so it needs a new destination before it can
    // walk again.
    ASSERT_TRUE(send(b));
    EXPECT_TRUE(walks(b));
    GameObject* aObject = &a->gameObject();
    Destroy(a);
    f.rt.Step(0.02f);
    EXPECT_EQ(aObject->GetComponent<NavMeshAgent>(), nullptr);
    EXPECT_TRUE(walks(b));
    Destroy(&b->gameObject());
    // With both agents gone, these frames just have to run; nothing is asserted after them.
    f.rt.StepFrames(3, 0.02f);
}

// Two agents sent along one line toward each other step round each other, and both arrive.
TEST(NavMeshAgent, AgentsWalkingHeadOnPassWithoutOverlapping) {
    NavFixture f;
    ASSERT_TRUE(f.built);
    auto make = [](const char* name, const Vector3& from) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition(from);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->speed = 3;
        agent->radius = 0.4f;
        agent->stoppingDistance = 0.2f;
        return agent;
    };
    NavMeshAgent* a = make("A", {-7, 0, -5});
    NavMeshAgent* b = make("B", {7, 0, -5});
    ASSERT_TRUE(a->SetDestination({7, 0, -5}));
    ASSERT_TRUE(b->SetDestination({-7, 0, -5}));
    float closest = 100;
    // Runs the full 12 s with no early end, while 14 units at speed 3 take under 5 s, so the
    // positions below are settled ones. The two radii add up to 0.8; the check on the closest
    // approach allows 0.1 of squeeze.
    for (int i = 0; i < 600; ++i) {
        f.rt.Step(0.02f);
        Vector3 d = a->transform().Position() - b->transform().Position();
        closest = std::min(closest, glm::length(Vector3(d.x, 0, d.z)));
    }
    EXPECT_GT(closest, 0.7f) << "they walked through each other";
    EXPECT_LT(glm::distance(a->transform().Position(), Vector3(7, 0, -5)), 0.5f);
    EXPECT_LT(glm::distance(b->transform().Position(), Vector3(-7, 0, -5)), 0.5f);
}

// Agents put down on one spot, or walked onto one that another stands on, end up side by side.
TEST(NavMeshAgent, AgentsOnOneSpotArePushedApart) {
    NavFixture f;
    ASSERT_TRUE(f.built);
    std::vector<NavMeshAgent*> agents;
    // The three start with no offset between them, so their positions alone give no direction to
    // part along.
    for (const char* name : {"A", "B", "C"}) {
        auto* go = GameObject::Create(name);
        go->transform().SetPosition({-4, 0, -5});
        agents.push_back(go->AddComponent<NavMeshAgent>());
        agents.back()->radius = 0.5f;
    }
    auto* walker = GameObject::Create("Walker");
    walker->transform().SetPosition({-4, 0, -8});
    agents.push_back(walker->AddComponent<NavMeshAgent>());
    agents.back()->SetDestination({-4, 0, -5});
    f.rt.StepFrames(200, 0.02f);
    for (std::size_t i = 0; i < agents.size(); ++i)
        for (std::size_t j = i + 1; j < agents.size(); ++j) {
            Vector3 d = agents[i]->transform().Position() - agents[j]->transform().Position();
            EXPECT_GT(glm::length(Vector3(d.x, 0, d.z)), 0.8f) << i << " and " << j << " overlap";
        }
}

// The push-apart passes by pairs that are out of reach on one axis; the reach is the sum of
// both radii, so a small agent standing well inside a large one's room is still pushed out.
TEST(NavMeshAgent, AgentsOfDifferentSizesKeepTheLargerOnesRoom) {
    NavFixture f;
    ASSERT_TRUE(f.built);
    struct Placed {
        const char* name;
        Vector3 at;
        float radius;
    };
    std::vector<NavMeshAgent*> agents;
    // Each small agent starts 1 away from the large one, on x or on z, well within their reach of
    // 1.7. Twice the small radius is just 0.4, so judging by that would pass them by. None has a
    // destination: the push alone moves them.
    for (const Placed& p : {Placed{"Large", {-4, 0, -5}, 1.5f}, Placed{"SmallAside", {-3, 0, -5}, 0.2f},
                            Placed{"SmallAhead", {-4, 0, -6}, 0.2f}}) {
        auto* go = GameObject::Create(p.name);
        go->transform().SetPosition(p.at);
        agents.push_back(go->AddComponent<NavMeshAgent>());
        agents.back()->radius = p.radius;
    }
    f.rt.StepFrames(200, 0.02f);
    for (std::size_t i = 0; i < agents.size(); ++i)
        for (std::size_t j = i + 1; j < agents.size(); ++j) {
            Vector3 d = agents[i]->transform().Position() - agents[j]->transform().Position();
            float reach = agents[i]->radius + agents[j]->radius;
            EXPECT_GT(glm::length(Vector3(d.x, 0, d.z)), reach - 0.05f)
                << agents[i]->Name() << " and " << agents[j]->Name() << " overlap";
        }
}
