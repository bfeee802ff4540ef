/*
 * Runs an exit prompt that can pick a random description whenever it is enabled; yes quits the
 * runtime, while no deactivates the object, so that showing it again picks anew.
 */
#include "flow/popup_exit.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"

#include <random>

using namespace engine;

void popupExit::OnEnable() {
    if (!showRandomDescriptions || descritions.empty()) return;
    static std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive: three descriptions give 0 to 2. An empty list would wrap size() -
    // 1 to a huge index, hence the early return.
    std::uniform_int_distribution<std::size_t> pick(0, descritions.size() - 1);
    if (engine::Text* t = descriptionText.Get()) t->SetText(descritions[pick(generator)]);
}

void popupExit::btnYes() {
    Runtime::Current().Quit();
}

void popupExit::btnNo() {
    gameObject().SetActive(false);
}

VREX_REFLECT(popupExit) {
    t.Base<Behaviour>();
    t.Field("descritions", &popupExit::descritions);
    t.Field("showRandomDescriptions", &popupExit::showRandomDescriptions);
    t.Field("descriptionText", &popupExit::descriptionText);
    t.Method("btnYes", &popupExit::btnYes);
    t.Method("btnNo", &popupExit::btnNo);
}
