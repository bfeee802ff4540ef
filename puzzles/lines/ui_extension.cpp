/*
 * Splits a size change between the two corner offsets by pivot: growing 40 wide at pivot 0.25
 * moves the minimum by -10 and the maximum by +30.
 */
#include "puzzles/lines/ui_extension.h"

#include "engine/ui/rect_transform.h"

namespace Weftpath {

void UIExtension::SetSize(engine::RectTransform& rect, engine::Vector2 size) {
    engine::Vector2 d = size - rect.GetRect().Size();
    engine::Vector2 pivot = rect.Pivot();
    rect.SetOffsetMin(rect.OffsetMin() - d * pivot);
    rect.SetOffsetMax(rect.OffsetMax() + d * (engine::Vector2(1, 1) - pivot));
}

} // namespace Weftpath
