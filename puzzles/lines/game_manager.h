#pragma once
// The line-drawing board: builds the selected level's grid and pairs and applies the drawing
// rules. Its own type, apart from the house's game manager.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "puzzles/lines/level.h"

#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class SpriteRenderer;
} // namespace engine

namespace Weftpath {

class GridCell;
class Line;

class GameManager : public engine::Behaviour {
public:
    enum class ClickType { Began = 0, Moved = 1, Ended = 2 };
    struct MultiDimensionalInt {
        std::vector<int> intArray;
    };
    using ObjectRef = engine::Handle<engine::GameObject>;

    ObjectRef gridCellTemplate;
    float gridCellZPosition = 0;
    float gridCellTopBackgroundAlpha = 0.5f;
    ObjectRef gridLineTemplate;
    float gridLineZPosition = -2;
    float gridLineWidthFactor = 0.5f;
    ObjectRef cellContentTemplate;
    float cellContentScaleFactor = 0.6f;
    float cellContentZPosition = -5;
    ObjectRef draggingElementTemplate;
    float draggingElementAlpha = 0.47f;
    float draggingElementZPosition = 0;
    float draggingElementScaleFactor = 1;
    ObjectRef grid;
    engine::Handle<engine::Transform> gridContentsTransform;
    engine::Handle<engine::Transform> gridTopPivotTransform;
    engine::Handle<engine::Transform> gridBottomPivotTransform;
    engine::Handle<engine::Transform> gridLinesTransfrom;
    engine::Handle<engine::AudioSource> effectsAudioSource;
    ObjectRef draggingElement;
    engine::Handle<engine::SpriteRenderer> draggingElementSpriteRenderer;
    engine::Handle<engine::AudioClip> waterBubbleSFX;
    engine::Handle<engine::AudioClip> connectedSFX;
    engine::Handle<engine::AudioClip> levelLockedSFX;
    std::vector<MultiDimensionalInt> BlockIndex;
    ObjectRef Missions;
    ObjectRef level;
    ObjectRef CameraObj;
    ObjectRef gatePath_2;
    ObjectRef canvasControll;

    bool isRunning = false;
    bool clickMoving = false;
    bool drawDraggingElement = false;
    engine::Handle<Line> currentLine;
    engine::Handle<GridCell> currentGridCell;
    engine::Handle<GridCell> previousGridCell;
    engine::Vector2 gridSize{0, 0};

    static std::vector<engine::Handle<GridCell>> gridCells;
    static std::vector<engine::Handle<Line>> gridLines;
    static int numberOfRows;
    static int numberOfColumns;
    static int movements;
    static const Level* currentLevel;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void RayCast(const engine::Vector3& pointer, ClickType type);

    void CreateNewLevel();
    void RefreshGrid();
    void NextLevel();
    void PreviousLevel();
    void CheckLevelComplete();
    engine::Routine LevelComplete();
    void Release(Line* line);
    void GridCellClickBegan();
    void GridCellClickMoved();
    // The cell whose square holds the screen point, or nothing.
    static GridCell* CellUnder(engine::Vector2 screen, const engine::Camera& camera);
    // What a hit test does once it found a cell under the pointer.
    void CellHit(GridCell& cell, ClickType type);
    void ResetGameContents();
    void BuildTheGrid();
    void SettingUpPairs();
    Line* CreateGridLine(float width, const engine::Color& color, const std::string& name, int pairIndex);
    void CreateDraggingElement(const engine::Color& color, const engine::Vector3& scale);
    void DrawDraggingElement(const engine::Vector3& pointer);
    void IncreaseMovements() { ++movements; }

    // The cell of an index, or nothing outside the grid.
    static GridCell* Cell(int index);
    static Line* LineOf(const GridCell& cell);

private:
    void LookUpSceneParts();
    void LevelRefused();
    void PlaySound(engine::AudioClip* clip);
    void ShowDraggingElement(bool shown);
    // The content of a dot and its number, scaled to the cell; returns the scale it took.
    float CreateCellContent(GridCell& dot, const Level::DotsPair& pair, int pairIndex, bool first);
    void ShowConnected(Line& line);
};

} // namespace Weftpath
