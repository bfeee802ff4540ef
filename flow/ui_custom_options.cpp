#include "flow/ui_custom_options.h"

#include "engine/core/reflect.h"

VREX_REFLECT(UICustomOptions) {
    t.Base<engine::Behaviour>();
    t.Field("ApplyButton", &UICustomOptions::ApplyButton);
    t.Field("BackButton", &UICustomOptions::BackButton);
    t.Field("DuplicateInputGo", &UICustomOptions::DuplicateInputGo);
    t.Field("RewriteKeycode", &UICustomOptions::RewriteKeycode);
}
