#pragma once
// The path of one pair: the cells it runs through, from its starting dot, its points and the
// two-point segments drawn between them.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <vector>

namespace engine {
class LineRenderer;
class Material;
class Texture;
} // namespace engine

namespace Weftpath {

class GridCell;

class Line : public engine::Behaviour {
public:
    float lineWidth = 0;
    engine::Handle<engine::Material> lineMaterial;
    engine::Handle<engine::Texture> lineTexture;
    std::vector<engine::Vector3> points;
    std::vector<engine::Handle<engine::LineRenderer>> linePieces;
    int numberOfPoints = 0;
    std::vector<int> path;
    bool completedLine = false;
    int index = 0;
    engine::Handle<engine::GameObject> linePieceTemplate;

    void AddPoint(const engine::Vector3& point);
    void SetColor(const engine::Color& color);
    void SetWidth(float width);
    int GetFirstPathElement() const;
    int GetLastPathElement() const;
    void ClearPath();
    void RemoveElements(int cellIndex);
    static void ResetGridCell(GridCell& cell);

private:
    engine::LineRenderer* CreatePiece(int first, int second);
};

} // namespace Weftpath
