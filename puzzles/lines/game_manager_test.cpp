/*
 * Plays the line game on a small board loaded from JSON and checks the grid, the drawing rules,
 * level progress, pointer handling, visuals and the timer. The Board fixture loads the scene
 * afresh for each test and finds its GameManager. Tests of the rules send text moves through Play
 * straight to CellHit and Release, and can read a line back as text with Path; one test drives the
 * input system instead. The grid, the lines, the level table and the timer are static, so state
 * can pass from one test to the next unless the fixture resets it or the test clears it.
 */
#include "puzzles/lines/game_manager.h"

#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/json.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/rect_point.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "puzzles/lines/data_manager.h"
#include "puzzles/lines/grid_cell.h"
#include "puzzles/lines/levels_table.h"
#include "puzzles/lines/line.h"
#include "puzzles/lines/table_level.h"
#include "puzzles/lines/timer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Weftpath {
namespace {

// A board of 4 rows and 3 columns, 3 × 4 units:
//    0  1  2      pair A joins 0 and 2
//    3  4  5
//    6  7  8      pair B joins 6 and 8
//    9 [10] 11    10 is blocked
engine::Json BoardScene() {
    // Strings such as "@m" refer to the object with that id, so an id and its references must
    // change together. The two pivots span 3 by 4 units, which over 3 columns and 4 rows gives
    // cells one unit wide and high. BlockIndex is read by row, then column: the 1 in row 3, column
    // 1 blocks cell 3 × 3 + 1 = 10. The expected indices and positions in the tests below rest on
    // these numbers.
    return engine::Json::parse(R"({ "objects": [
      { "id": "m", "name": "Mission-1", "tag": "Mission", "components": [
        { "type": "Mission" },
        { "type": "LevelsManager", "fields": { "numberOfRows": 4, "numberOfCols": 3, "levels": [
          { "dotsPairs": [ { "firstDot": { "index": 0 }, "secondDot": { "index": 2 } },
                           { "firstDot": { "index": 6 }, "secondDot": { "index": 8 } } ] },
          { "dotsPairs": [ { "firstDot": { "index": 0 }, "secondDot": { "index": 11 } } ] } ] } } ] },
      { "name": "DataManager", "components": [ { "type": "DataManager" } ] },
      { "name": "TimeText", "components": [ { "type": "Text" }, { "type": "Timer" } ] },
      { "id": "l", "name": "Level-1", "components": [ { "type": "TableLevel", "fields": { "ID": 1 } } ] },
      { "name": "GridTopPivot", "position": [0, 4, 0] },
      { "name": "GridBottomPivot", "position": [3, 0, 0] },
      { "name": "Grid", "children": [ { "name": "Contents" } ] },
      { "name": "GridLines" },
      { "name": "BoardCamera", "tag": "MainCamera", "position": [1.5, 2, -10], "components": [
        { "type": "Camera", "fields": { "orthographic": true, "orthographicSize": 2 } } ] },
      { "id": "cell", "name": "CellTemplate", "active": false, "components": [ { "type": "GridCell" } ],
        "children": [ { "name": "background", "components": [ { "type": "SpriteRenderer", "enabled": false } ] } ] },
      { "name": "GameScene", "components": [ { "type": "GameManager", "fields": {
        "Missions": "@m", "level": "@l", "gridCellTemplate": "@cell",
        "BlockIndex": [ { "intArray": [0, 0, 0] }, { "intArray": [0, 0, 0] }, { "intArray": [0, 0, 0] },
                        { "intArray": [0, 1, 0] } ] } } ] } ] })");
}

// GoogleTest builds a new Board for each test, so gm and the scene are never shared between tests,
// while the static members of the game's classes are.
struct Board : ::testing::Test {
    engine::testing::SceneFixture f;
    GameManager* gm = nullptr;

    // The static data is reset before the scene loads, so that loading doesn't start from an
    // earlier test's progress or time. One frame then runs, after which the grid is built and the
    // tests can use gm and the cells.
    Board() {
        DataManager::Reset();
        Timer::timeInSeconds = 0;
        f.rt->LoadSceneFromJson(BoardScene(), "Game", "Game.json");
        f.Frames(1);
        gm = engine::FindObjectOfType<GameManager>();
    }

    // "p3" presses cell 3, "m4" drags into cell 4, "r" lets go.
    void Play(const std::string& moves) {
        std::istringstream in(moves);
        for (std::string step; in >> step;) {
            // Letting go names no cell, so it is handled before the step's number is parsed;
            // std::stoi would throw on the empty rest of "r".
            if (step == "r") {
                gm->Release(gm->currentLine.Get());
                continue;
            }
            GridCell* cell = GameManager::Cell(std::stoi(step.substr(1)));
            // A fatal assertion in a helper leaves only Play, not the test that called it, so
            // later expectations still run after a bad cell number.
            ASSERT_NE(cell, nullptr) << step;
            gm->CellHit(*cell,
                        step[0] == 'p' ? GameManager::ClickType::Began : GameManager::ClickType::Moved);
        }
    }
    // Gives the path as cell indices in drawing order, such as "0 1 2 done" for a joined pair. An
    // erased line gives an empty string, which also proves that completedLine was cleared, since "
    // done" would otherwise remain.
    static std::string Path(int pair) {
        Line* line = GameManager::gridLines[std::size_t(pair)].Get();
        std::string text;
        for (int c : line->path)
            text += (text.empty() ? "" : " ") + std::to_string(c);
        return text + (line->completedLine ? " done" : "");
    }
};

TEST_F(Board, BuildsTheGridFromThePivotsWithNeighboursAndBlockedCells) {
    ASSERT_EQ(GameManager::gridCells.size(), 12u);
    GridCell* first = GameManager::Cell(0);
    EXPECT_EQ(first->gameObject().Name(), "GridCell-1");
    // The top pivot is at (0, 4) and cells are one unit, so the centre of cell 0 lies half a unit
    // right and half a unit down: (0.5, 3.5).
    EXPECT_EQ(first->transform().Position(), engine::Vector3(0.5f, 3.5f, 0));
    // Cell 4 is row 1, column 1, so all four neighbours exist. The order matters to this
    // comparison: right, left, up, down.
    EXPECT_EQ(GameManager::Cell(4)->adjacents, (std::vector<int>{5, 3, 1, 7}));
    EXPECT_TRUE(GameManager::Cell(10)->currentlyUsed);
    // Cell 2 is the second dot of pair A, and its target is the cell index of the other dot, 0.
    EXPECT_EQ(GameManager::Cell(2)->tragetIndex, 0);
    EXPECT_FALSE(GameManager::Cell(2)->isEmpty);
    EXPECT_TRUE(gm->isRunning);
    EXPECT_TRUE(f.log.Contains("Building the Grid 4x3"));
}

TEST_F(Board, DrawingRules) {
    // Moves are played on a new level, then a and b are compared with the paths of pairs 0 and 1.
    // In "p0 m3 m4 m1 m4" the path grows to 0 3 4 1, and coming back to 4 drops what follows it,
    // leaving 0 3 4.
    struct Case {
        const char* what;
        const char* moves;
        const char* a;
        const char* b;
    } cases[] = {
        {"a straight join", "p0 m1 m2 r", "0 1 2 done", ""},
        {"a diagonal adds nothing", "p0 m4 m1", "0 1", ""},
        {"a jump adds nothing", "p0 m2", "0", ""},
        {"dragging back cuts the path", "p0 m3 m4 m1 m4", "0 3 4", ""},
        {"letting go early erases", "p0 m1 r", "", ""},
        {"crossing erases the other line", "p6 m7 m8 p0 m3 m4 m7", "0 3 4 7", ""},
        {"another pair's dot is not entered", "p0 m3 m6", "0 3", ""},
        {"and its joined line is erased", "p6 m7 m8 p0 m3 m6", "0 3", ""},
        {"pressing a joined line erases it", "p0 m1 m2 p1", "", ""},
        {"a blocked cell cannot be entered", "p6 m9 m10", "", "6 9"},
        {"a blocked or empty cell cannot be pressed", "p10 m11 p4 m5", "", ""},
        {"a target reached from the other dot", "p8 m7 m6", "", "8 7 6 done"},
    };
    for (const auto& c : cases) {
        // Without a new level the lines left by one case would be on the board for the next.
        gm->CreateNewLevel();
        Play(c.moves);
        EXPECT_EQ(Path(0), c.a) << c.what;
        EXPECT_EQ(Path(1), c.b) << c.what;
        // Whatever the moves were, a cell must be marked used exactly when it lies on its line's
        // path, the blocked cell 10 excepted. This catches cells left marked after a cut, an
        // erased line or a refused step, which the path texts alone wouldn't show.
        for (int i = 0; i < 12; ++i) {
            GridCell* cell = GameManager::Cell(i);
            // A cell without a line gives a null owner, so the path is looked at only after that
            // check.
            Line* owner = GameManager::LineOf(*cell);
            bool onPath = owner && std::count(owner->path.begin(), owner->path.end(), i) > 0;
            EXPECT_EQ(cell->currentlyUsed, onPath || i == 10) << c.what << ": cell " << i;
        }
    }
}

TEST_F(Board, CountsMovesButNotIgnoredPresses) {
    // Cell 4 is empty, so pressing it starts no line and isn't counted; if it were, the total
    // would be 5.
    Play("p4 p0 m3 m4 m3");
    EXPECT_EQ(GameManager::movements, 4); // press, two growths, one cut
}

TEST_F(Board, AllPairsJoinedCompletesTheLevelWithEmptyCellsLeft) {
    Play("p0 m1 m2");
    EXPECT_TRUE(gm->isRunning);
    // There is no release in these moves: joining the second pair is enough to end the level.
    // Cells 3, 4, 5, 9 and 11 are still empty, so filling the board isn't required.
    Play("p6 m7 m8");
    EXPECT_FALSE(gm->isRunning);
    EXPECT_TRUE(f.log.Contains("You completed level 1"));
    // Without a house nothing absent is touched, and the grid goes away after half a second.
    f.Seconds(0.6f);
    EXPECT_FALSE(engine::Runtime::Current().Find("Grid/Contents"));
    EXPECT_EQ(f.log.Count(engine::LogLevel::Error), 0);
    // Three stars (6 moves and no time against 12 cells) and level 2 open, in the file.
    auto* mission = DataManager::FindMissionDataById(1, DataManager::filterdMissionsData);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->levelsData[0], (DataManager::LevelData{1, false, TableLevel::StarsNumber::THREE}));
    EXPECT_FALSE(mission->levelsData[1].isLocked);
    // Reading the file back and comparing it with the data in memory shows that the result was
    // saved, not just changed in memory.
    EXPECT_EQ(DataManager::LoadMissionsDataFromFile(), DataManager::filterdMissionsData);
    // The refresh button brings a finished board back.
    gm->RefreshGrid();
    EXPECT_TRUE(gm->isRunning);
    EXPECT_EQ(Path(0), "");
}

TEST_F(Board, NextLevelWaitsForTheLevelToBeOpenAndGoingBackIgnoresLocks) {
    // In the house there is no level table: the next button is refused quietly.
    gm->NextLevel();
    EXPECT_EQ(LevelsTable::currentLevelID, 1);
    auto* second = engine::Runtime::Current().CreateObject("Level-2")->AddComponent<TableLevel>();
    second->ID = 2;
    // Entries stand in level order, so level n is at position n - 1, as LevelsTable::CreateLevels
    // leaves them.
    LevelsTable::tableLevels = {TableLevel::wantedLevel, second};
    gm->NextLevel();
    EXPECT_EQ(LevelsTable::currentLevelID, 1) << "level 2 is still locked";
    // Completing level 1 is what unlocks level 2, so the same NextLevel call that was refused
    // above now goes through.
    Play("p0 m1 m2 p6 m7 m8");
    gm->NextLevel();
    EXPECT_EQ(LevelsTable::currentLevelID, 2);
    // Level 2 has the single pair 0 and 11, so the line count and the target of cell 11 show that
    // the board was rebuilt and not just renumbered.
    EXPECT_EQ(GameManager::gridLines.size(), 1u);
    EXPECT_EQ(GameManager::Cell(11)->tragetIndex, 0);
    gm->NextLevel(); // the last entry
    EXPECT_EQ(LevelsTable::currentLevelID, 2);
    gm->PreviousLevel();
    EXPECT_EQ(LevelsTable::currentLevelID, 1);
    EXPECT_EQ(GameManager::gridLines.size(), 2u);
    // Level 1 is the first entry, so going back from it leaves the number unchanged.
    gm->PreviousLevel();
    EXPECT_EQ(LevelsTable::currentLevelID, 1);
    // The table is static and this scene has no LevelsTable whose Awake would empty it, so the
    // handles added here would otherwise reach later tests.
    LevelsTable::tableLevels.clear();
}

TEST_F(Board, APointerDragAcrossTheCellsJoinsThePairs) {
    auto* in = engine::InputSystem::Current();
    // Goes from a cell's world position through the main camera to screen coordinates, so the game
    // has to find the cell again from the pointer alone.
    auto at = [&](int cell) {
        auto p = engine::Camera::Main()->WorldToScreenPoint(GameManager::Cell(cell)->transform().Position());
        in->MovePointer({p.x, p.y});
    };
    for (auto cells : {std::vector<int>{0, 1, 2}, std::vector<int>{6, 7, 8}}) {
        // The pointer is placed before the button goes down, so the frame that sees the press
        // finds it over the pair's first dot.
        at(cells[0]);
        in->PressKey(engine::KeyCode::Mouse0);
        f.Frames(1);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            at(cells[i]);
            // A frame after each move lets the game see the pointer in that cell. Two moves in one
            // frame would hide the middle cell, and a jump from 0 to 2 adds nothing.
            f.Frames(1);
        }
        in->ReleaseKey(engine::KeyCode::Mouse0);
        f.Frames(1);
    }
    EXPECT_EQ(Path(0), "0 1 2 done");
    EXPECT_EQ(Path(1), "6 7 8 done");
    EXPECT_FALSE(gm->isRunning);
}

// The cell found from the board's rows and columns is the one a test of every cell's square
// finds, over the whole view and off the board's edges, straight on and seen at a slant.
TEST_F(Board, ThePointersCellIsTheOneWhoseSquareHoldsIt) {
    // The slow reference answer: it tests the unit square centred on each cell in turn and returns
    // the first that holds the point, or null off the board.
    auto scan = [](engine::Vector2 at, const engine::Camera& camera) -> GridCell* {
        for (auto& handle : GameManager::gridCells)
            if (GridCell* cell = handle.Get();
                cell &&
                engine::RectangleContainsScreenPoint(cell->transform(), {-0.5f, -0.5f, 1, 1}, at, &camera))
                return cell;
        return nullptr;
    };
    engine::Camera* camera = engine::Camera::Main();
    struct View {
        const char* name;
        bool orthographic;
        engine::Vector3 position, angles;
    };
    for (const View& view : {View{"straight on", true, {1.5f, 2, -10}, {0, 0, 0}},
                             View{"at a slant", false, {-2, 5, -6}, {30, 25, 10}}}) {
        camera->orthographic = view.orthographic;
        camera->transform().SetPosition(view.position);
        camera->transform().SetEulerAngles(view.angles);
        int onBoard = 0;
        // Steps of 1/97 and 1/89 of the view give thousands of sample points for each camera,
        // among them points off the board where both searches must return null.
        for (float x = 0; x <= 1; x += 1.0f / 97)
            for (float y = 0; y <= 1; y += 1.0f / 89) {
                engine::Vector2 at{x * camera->PixelWidth(), y * camera->PixelHeight()};
                GridCell* expected = scan(at, *camera);
                onBoard += expected != nullptr;
                ASSERT_EQ(GameManager::CellUnder(at, *camera), expected)
                    << view.name << " at " << at.x << ", " << at.y;
            }
        // If the camera missed the board, both searches would return null everywhere and the
        // comparison would pass without testing a cell.
        EXPECT_GT(onBoard, 100) << view.name << ": the board is in view";
    }
}

TEST_F(Board, APathIsDrawnAndShownAndAClearedOneLeavesNothingBehind) {
    auto background = [](int cell) {
        return GameManager::Cell(cell)
            ->transform()
            .Find("background")
            ->gameObject()
            .GetComponent<engine::SpriteRenderer>();
    };
    Line* line = GameManager::gridLines[0].Get();
    Play("p0 m1");
    // The dragging element is looked up after a frame has run with the line still unfinished.
    f.Frames(1);
    engine::GameObject* finger = engine::Runtime::Current().Find("DraggingElement");
    ASSERT_NE(finger, nullptr) << "the dragging element shows while drawing";
    // Two cells give one segment and three give two: a path has one segment fewer than it has
    // points.
    EXPECT_EQ(line->linePieces.size(), 1u);
    Play("m2");
    EXPECT_EQ(engine::Runtime::Current().Find("DraggingElement"), nullptr)
        << "and goes when the pair is joined";
    EXPECT_EQ(line->linePieces.size(), 2u);
    for (int cell : {0, 1, 2}) {
        EXPECT_TRUE(background(cell)->Enabled()) << cell;
        EXPECT_FLOAT_EQ(background(cell)->color.a, 0.5f) << cell;
    }
    EXPECT_FALSE(background(3)->Enabled());
    // Each segment reaches half a width past its cells, so the bends are closed.
    auto* first = line->linePieces[0].Get();
    // Cells 0 and 1 have their centres at x = 0.5 and 1.5, so the segment starts half a width left
    // of the first and ends half a width right of the second.
    EXPECT_FLOAT_EQ(first->GetPosition(0).x, 0.5f - line->lineWidth / 2);
    EXPECT_FLOAT_EQ(first->GetPosition(1).x, 1.5f + line->lineWidth / 2);
    Play("p1");
    // Erasing empties linePieces at once, while the segment objects go through engine::Destroy, so
    // a frame passes before the line's children are counted.
    f.Frames(1);
    EXPECT_TRUE(line->linePieces.empty());
    EXPECT_EQ(line->gameObject().transform().Children().size(), 0u) << "the segments are gone";
    for (int cell : {0, 1, 2})
        EXPECT_FALSE(background(cell)->Enabled()) << cell;
}

TEST_F(Board, TheTimerCountsFromOneAndRestartsWithEachLevel) {
    auto* text = engine::Runtime::Current().Find("TimeText")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "Time : 1");
    // Counting starts at 1, so three whole seconds give 4; the extra hundredth carries the clock
    // past the third second.
    f.Seconds(3.01f);
    EXPECT_EQ(Timer::timeInSeconds, 4);
    gm->CreateNewLevel();
    EXPECT_EQ(Timer::timeInSeconds, 1);
    EXPECT_EQ(text->text, "Time : 1");
}

} // namespace
} // namespace Weftpath
