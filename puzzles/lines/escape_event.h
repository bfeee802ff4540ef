#pragma once
// The back key of a line game screen: the exit dialog on the main menu, the screen before
// elsewhere.

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

#include <memory>
#include <string>

namespace engine {
class AsyncOperation;
}

namespace Weftpath {

class EscapeEvent : public engine::Behaviour {
public:
    std::string sceneName;
    bool leaveTheApplication = false;
    std::shared_ptr<engine::AsyncOperation> async;

    void Update() override;
    void OnClick();
    engine::Routine LoadSceneAsync(std::string scene);
};

} // namespace Weftpath
