/*
 * Keeps one rotation from 0 to 3 per tile in inGamePipesPositionList, and turns, saves and tests
 * the board from that list. A pick goes through PuzzleBehaviour to movePipes, which advances the
 * rotation and turns the tile object; CheckIfPuzzleSolved then builds a fresh wall grid from the
 * rotations and floods it from the start cell to the end cell. Loading and resetting both go
 * through initCurrentPosition, which fills an empty list and applies the angles. The list must be
 * filled before a flow test, since a tile without a rotation counts as closed on all sides.
 */
#include "puzzles/types/pipes_puzzle_jx.h"

#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/qv_check_tag_jx.h"

using engine::Log;
using P = PipesPuzzle_Jx;

VREX_REFLECT(PipesPuzzle_Jx::LinkPipes) {
    t.Field("_PipesList", &PipesPuzzle_Jx::LinkPipes::_PipesList);
}

VREX_REFLECT(PipesPuzzle_Jx) {
    ReflectPuzzleTypeCommon(t);
    t.Field("_Column", &P::_Column);
    t.Field("_NumberOfKey", &P::_NumberOfKey);
    t.Field("PipesTypeList", &P::PipesTypeList);
    t.Field("PipesPositionList", &P::PipesPositionList);
    t.Field("PipesSolutionList", &P::PipesSolutionList);
    t.Field("startTile", &P::startTile);
    t.Field("endTile", &P::endTile);
    t.Field("mazeStartTileX", &P::mazeStartTileX);
    t.Field("mazeStartTileY", &P::mazeStartTileY);
    t.Field("mazeEndTileX", &P::mazeEndTileX);
    t.Field("mazeEndTileY", &P::mazeEndTileY);
    t.Field("inGamePipesPositionList", &P::inGamePipesPositionList);
    t.Field("linkPipes", &P::linkPipes);
    t.Field("HowManyPipesPosition", &P::HowManyPipesPosition);
    t.Method("puzzleSolved", &P::puzzleSolved);
    t.Method("CheckIfPuzzleSolved", &P::CheckIfPuzzleSolved);
    t.Method("initCurrentPosition", &P::initCurrentPosition);
    t.Method("createPuzzleArray", &P::createPuzzleArray);
}

P::PipesPuzzle_Jx() {
    // Names this type in the error that IndexFromName logs.
    kind = "Pipes puzzle";
    _detectClick.raycastDistance = 5;
}

void P::Start() {
    PuzzleTypeCommon::Start();
    // The start and end tiles never turn, so the picker must never return them.
    for (int tile : {startTile, endTile}) {
        if (tile < 0 || static_cast<std::size_t>(tile) >= tilesList.size()) continue;
        engine::GameObject* t = tilesList[static_cast<std::size_t>(tile)].Get();
        // The tag goes on the tile's parent, because that is the transform PuzzleBehaviour
        // compares with the pick.
        engine::Transform* clicked = t ? t->transform().Parent() : nullptr;
        if (!clicked) continue;
        // A tile whose parent lacks the tag component still stays put, since movePipes refuses
        // both indexes itself.
        if (auto* tag = clicked->gameObject().GetComponent<Qv_CheckTag_Jx>()) tag->_Tag = "NoMove";
    }
}

// Shifts the kind's row of the table by the tile's rotation. A tile missing from either list, or
// with a kind or rotation out of range, gets no exits and so blocks the flow.
std::array<bool, 4> P::b_returnValidExitPosition(int tile) const {
    if (tile < 0 || static_cast<std::size_t>(tile) >= PipesTypeList.size() ||
        static_cast<std::size_t>(tile) >= inGamePipesPositionList.size())
        return {false, false, false, false};
    // Each kind's exits at rotation 0, up, right, down, left; a quarter turn moves each exit
    // one side clockwise.
    static const std::array<std::array<bool, 4>, 5> atZero{{
        {false, false, false, false},
        {true, false, true, false},
        {true, true, true, false},
        {true, true, false, false},
        {true, true, true, true},
    }};
    int kindOf = PipesTypeList[static_cast<std::size_t>(tile)];
    int r = inGamePipesPositionList[static_cast<std::size_t>(tile)];
    if (kindOf < 0 || kindOf > 4 || r < 0 || r > 3) return {false, false, false, false};
    std::array<bool, 4> exits{};
    // The sum wraps past left back to up: kind 3 opens sides 0 and 1, so at rotation 3 they land
    // on (0 + 3) % 4 = 3 and (1 + 3) % 4 = 0, left and up.
    for (int side = 0; side < 4; ++side)
        exits[static_cast<std::size_t>((side + r) % 4)] =
            atZero[static_cast<std::size_t>(kindOf)][static_cast<std::size_t>(side)];
    return exits;
}

// Starts with walls everywhere and opens only tile centres and exits, so tile corners and the
// outer border stay closed. A column or tile count of zero or less gives an empty grid.
P::Grid P::BuildGrid() const {
    Grid g;
    if (_Column <= 0 || _NumberOfKey <= 0) return g;
    // Only whole rows count: 10 tiles in 3 columns give 3 rows, and the tenth tile gets no cells.
    const int rows = _NumberOfKey / _Column;
    // Three cells per tile plus a border cell at both ends: 3 columns give width 11, with tiles on
    // 1 to 9 and walls at 0 and 10.
    g.width = 3 * _Column + 2;
    g.height = 3 * rows + 2;
    g.wall.assign(static_cast<std::size_t>(g.width * g.height), true);
    auto set = [&](int x, int y, bool wall) { g.wall[static_cast<std::size_t>(y * g.width + x)] = wall; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < _Column; ++c) {
            std::array<bool, 4> exits = b_returnValidExitPosition(r * _Column + c);
            // The first tile has its centre at (2, 2) and its right exit at (3, 2); the next has
            // its left exit at (4, 2) and its centre at (5, 2). The two exits touch, so both must
            // be open for water to pass.
            const int cx = 3 * c + 2, cy = 3 * r + 2;
            set(cx, cy, false);
            set(cx, cy - 1, !exits[0]);
            set(cx + 1, cy, !exits[1]);
            set(cx, cy + 1, !exits[2]);
            set(cx - 1, cy, !exits[3]);
        }
    return g;
}

// The caller passes visited with one false flag per grid cell. A start equal to the end returns
// true before the grid is read.
bool P::b_checkIfPuzzleCouldbeSolved(const Grid& grid, std::vector<bool>& visited, int x, int y, int endX,
                                     int endY) const {
    // A flood with its own stack: a board's cells can outnumber what a recursion may nest. The
    // order of the neighbours (up, down, left, right) and the end test before the wall test are
    // kept, so the end cell counts even on a wall.
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [cx, cy] = stack.back();
        stack.pop_back();
        if (cx == endX && cy == endY) return true;
        // Stops a start given outside the board before Wall turns it into an index; the pushes
        // below stay inside the grid.
        if (cx < 0 || cy < 0 || cx >= grid.width || cy >= grid.height) continue;
        if (grid.Wall(cx, cy)) continue;
        std::size_t at = static_cast<std::size_t>(cy * grid.width + cx);
        // Several neighbours can push the same cell before it is popped, so the mark is tested
        // here. It also ends the walk round a closed loop of pipes.
        if (visited[at]) continue;
        visited[at] = true;
        // Pushed in reverse, because the stack pops the last one first and up has to be tried
        // first.
        if (cx != grid.width - 1) stack.push_back({cx + 1, cy});
        if (cx > 0) stack.push_back({cx - 1, cy});
        if (cy != grid.height - 1) stack.push_back({cx, cy + 1});
        if (cy > 0) stack.push_back({cx, cy - 1});
    }
    return false;
}

// The grid is rebuilt on each call, so the answer follows the present rotations and no cached copy
// needs refreshing after a turn.
bool P::createPuzzleArray() {
    Grid grid = BuildGrid();
    std::vector<bool> visited(grid.wall.size(), false);
    return b_checkIfPuzzleCouldbeSolved(grid, visited, mazeStartTileX, mazeStartTileY, mazeEndTileX,
                                        mazeEndTileY);
}

// Sets an absolute angle from the stored rotation instead of adding a turn, so repeated calls
// agree: rotation 3 is -270 degrees.
void P::SetTileAngle(std::size_t tile) {
    if (tile >= tilesList.size() || tile >= inGamePipesPositionList.size()) return;
    if (engine::GameObject* t = tilesList[tile].Get())
        t->transform().SetLocalEulerAngles(
            {0, 0, -90.0f * static_cast<float>(inGamePipesPositionList[tile])});
}

void P::PuzzleBehaviour() {
    if (b_PuzzleSolved) return;
    engine::Transform* picked = Picked();
    if (!picked) return;
    for (auto& tile : tilesList) {
        engine::GameObject* t = tile.Get();
        // The pick is the tile's parent, and the index is the name of the pick's own parent: with
        // 3/Part/Tile, Part is picked and "3" is read.
        if (!t || t->transform().Parent() != picked) continue;
        Play(a_KeyPressed, a_KeyPressedVolume);
        int n = IndexFromName(picked->Parent(), "tile's holder");
        if (n < 0) continue;
        movePipes(picked, n);
        // The link table may be shorter than the board. Links go one step only, as movePipes does
        // not read the linked tile's list, so two tiles linked to each other do not turn forever.
        if (static_cast<std::size_t>(n) < linkPipes.size())
            for (int linked : linkPipes[static_cast<std::size_t>(n)]._PipesList)
                movePipes(picked, linked);
    }
    CheckIfPuzzleSolved();
}

void P::movePipes(engine::Transform*, int number) {
    // Tested before the range and without an error, so a link list may name the fixed tiles.
    if (number == startTile || number == endTile) return;
    if (number < 0 || static_cast<std::size_t>(number) >= inGamePipesPositionList.size()) {
        Log::ErrorF("Pipes puzzle '{}': there is no tile {}", gameObject().Name(), number);
        return;
    }
    int& r = inGamePipesPositionList[static_cast<std::size_t>(number)];
    r = (r + 1) % 4;
    SetTileAngle(static_cast<std::size_t>(number));
}

void P::CheckIfPuzzleSolved() {
    if (createPuzzleArray() || CanvasD_Jx::AutoSolved()) puzzleSolved();
}

// The solved step sets b_PuzzleSolved, which makes PuzzleBehaviour return early from then on.
void P::puzzleSolved() {
    SolvedStep(true);
}

// The loader relies on this order, flag first and then rotations by tile: an unsolved board of 1,
// 0, 2 gives F_1_0_2_.
std::string P::ReturnSaveData() {
    std::string record = r_TrueFalse(b_PuzzleSolved) + "_";
    for (int r : inGamePipesPositionList)
        record += std::to_string(r) + "_";
    return record;
}

// The fixed tiles take their rotation from PipesSolutionList, since no click could correct a wrong
// one.
std::vector<int> P::StartRotations() const {
    std::vector<int> start = PipesPositionList;
    for (int tile : {startTile, endTile})
        if (tile >= 0 && static_cast<std::size_t>(tile) < start.size() &&
            static_cast<std::size_t>(tile) < PipesSolutionList.size())
            start[static_cast<std::size_t>(tile)] = PipesSolutionList[static_cast<std::size_t>(tile)];
    return start;
}

// An empty record leaves the present rotations alone, and initCurrentPosition fills them only if
// there are none. Otherwise the list is rebuilt at the size of PipesPositionList, so surplus parts
// of a record are ignored.
void P::saveSystemInitSceneObject(std::string s) {
    std::vector<std::string> parts = Split(s);
    std::string state = "SaveDoesntExist";
    if (!s.empty()) {
        inGamePipesPositionList = StartRotations();
        // A copy, because the loop overwrites the live list and the fixed tiles are put back from
        // this one afterwards.
        const std::vector<int> start = inGamePipesPositionList;
        for (std::size_t i = 0; i < inGamePipesPositionList.size(); ++i) {
            // A rotation indexes the exits table: outside 0 to 3 the tile keeps its start.
            int r = 0;
            // Part 0 is the solved flag, so tile i reads part i + 1.
            if (i + 1 < parts.size() && ParseInt(parts[i + 1], r) && r >= 0 && r <= 3) {
                inGamePipesPositionList[i] = r;
            } else {
                Log::WarningF(
                    "Pipes puzzle '{}': the record has no rotation for tile {}; it starts at its start",
                    gameObject().Name(), i);
                inGamePipesPositionList[i] = start[i];
            }
        }
        // The start and end tiles never turn, whatever a record says.
        for (int tile : {startTile, endTile})
            if (tile >= 0 && static_cast<std::size_t>(tile) < start.size())
                inGamePipesPositionList[static_cast<std::size_t>(tile)] =
                    start[static_cast<std::size_t>(tile)];
        state = "SaveExist";
    }
    // The angles are applied before FinishLoad, so a solved board already stands at its saved
    // rotations when the solved step runs.
    initCurrentPosition(state);
    FinishLoad(parts, true);
}

void P::initCurrentPosition(const std::string& state) {
    // Only "Reset" has an effect among the states: emptying the list makes the next line refill it
    // from the start rotations.
    if (state == "Reset") inGamePipesPositionList.clear();
    if (inGamePipesPositionList.empty()) inGamePipesPositionList = StartRotations();
    for (std::size_t i = 0; i < PipesPositionList.size(); ++i)
        SetTileAngle(i);
}

// Runs no flow test and leaves b_PuzzleSolved as it is.
void P::F_ResetPuzzle() {
    Play(a_Reset, a_ResetVolume);
    initCurrentPosition("Reset");
}
