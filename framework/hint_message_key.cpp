/*
 * Registers the hint row's base class and its three object references for reflection by name.
 */
#include "framework/hint_message_key.h"

#include "engine/core/reflect.h"
#include "engine/ui/text.h"

VREX_REFLECT(HintMessageKey) {
    t.Base<engine::Behaviour>();
    t.Field("NormalKey", &HintMessageKey::NormalKey);
    t.Field("MouseKey", &HintMessageKey::MouseKey);
    t.Field("MessageText", &HintMessageKey::MessageText);
}
