/*
 * Stores 1 under this object's own key and, once both act-4 puzzle flags read 1, invokes
 * OnComplete a second later.
 */
#include "world/activate_tobbo_ai.h"

#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"

VREX_REFLECT(ActivateTobboAI) {
    t.Base<engine::Behaviour>();
    t.Field("key", &ActivateTobboAI::key);
    t.Field("OnComplete", &ActivateTobboAI::OnComplete);
    t.Method("Try", &ActivateTobboAI::Try);
    t.Routine("WaitAndComplete", &ActivateTobboAI::WaitAndComplete);
}

void ActivateTobboAI::Try() {
    // Written before the reads: when key is one of the two puzzle names, this call can complete
    // the pair.
    engine::StoredSettings::SetInt(key, 1);
    if (engine::StoredSettings::GetInt("Act-4-tobbo-puzzle-1", 0) == 1 &&
        engine::StoredSettings::GetInt("Act-4-tobbo-puzzle-2", 0) == 1)
        StartCoroutine(WaitAndComplete());
}

engine::Routine ActivateTobboAI::WaitAndComplete() {
    co_await engine::WaitForSeconds(1);
    OnComplete.Invoke();
}
