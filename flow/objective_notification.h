#pragma once
// One row of the objective list: its tick, and its inner parts that the list hides while the
// row scrolls out of view.

#include "engine/core/behaviour.h"

namespace engine {
class Image;
}

class ObjectiveNotification : public engine::Behaviour {
public:
    engine::Handle<engine::Image> checkbox;

    void CompleteObjective();
    void SetDataStatus(bool status);
};
