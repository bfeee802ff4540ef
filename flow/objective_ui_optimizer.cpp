/*
 * Gives each row that enters the volume this volume's one fixed state, so hiding and showing need
 * two volumes with opposite flags.
 */
#include "flow/objective_ui_optimizer.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "flow/objective_notification.h"

VREX_REFLECT(ObjectiveUIOptimizer) {
    t.Base<engine::Behaviour>();
    t.Field("onTriggerEnterStatus", &ObjectiveUIOptimizer::onTriggerEnterStatus);
}

void ObjectiveUIOptimizer::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& row = other.gameObject();
    // A case-sensitive substring match: "ObjectiveRow" goes on, "Panel" stops here.
    if (row.Name().find("Objective") == std::string::npos) return;
    if (auto* notification = row.GetComponent<ObjectiveNotification>())
        notification->SetDataStatus(onTriggerEnterStatus);
}
