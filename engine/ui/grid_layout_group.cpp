/*
 * Arranges the active children of an object in rows, left to right and top to bottom, in child
 * order. The grid is worked out again on every late update, and a child is written to only where
 * its anchors, size or position differ, so a settled grid changes nothing.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

VREX_REFLECT(engine::GridLayoutGroup) {
    t.Base<engine::Behaviour>();
    t.Field("cellSize", &engine::GridLayoutGroup::cellSize);
    t.Field("spacing", &engine::GridLayoutGroup::spacing);
    t.Field("constraintCount", &engine::GridLayoutGroup::constraintCount);
}

namespace engine {

void GridLayoutGroup::LateUpdate() {
    SetLayout();
}

void GridLayoutGroup::SetLayout() {
    auto* own = GetComponent<RectTransform>();
    if (!own) return;
    const Rect area = own->GetRect();
    // At least one column, since the count divides below.
    const int columns = std::max(constraintCount, 1);
    Transform& t = transform();
    // Counts placed children only, so skipped ones leave no gap.
    int at = 0;
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.ActiveSelf()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (!rect) continue;
        const int column = at % columns;
        const int row = at / columns;
        ++at;
        // Cells are placed from the parent's top-left corner; positions are from its centre.
        const Vector2 centre = area.Center();
        // With a 300 x 200 area centred on zero, three columns, 100 x 50 cells and spacing 10, the
        // fifth child (column 1, row 1) lands at (10, 15).
        const Vector2 place{area.x + cellSize.x / 2 + static_cast<float>(column) * (cellSize.x + spacing.x) -
                                centre.x,
                            area.y + area.height - cellSize.y / 2 -
                                static_cast<float>(row) * (cellSize.y + spacing.y) - centre.y};
        // With both anchors at the parent's centre, the size delta is the cell's full size.
        if (rect->anchorMin != Vector2(0.5f, 0.5f) || rect->anchorMax != Vector2(0.5f, 0.5f))
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        if (rect->SizeDelta() != cellSize) rect->SetSizeDelta(cellSize);
        if (rect->AnchoredPosition() != place) rect->SetAnchoredPosition(place);
    }
}

} // namespace engine
