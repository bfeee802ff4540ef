/*
 * Keeps an object's title in step with a field of another component. Start checks once that the
 * field exists, and Update then reads it every frame, parses its text as a bool and picks
 * trueTitle or falseTitle. With a preset title or changeUseText, Start leaves early, fieldFound
 * stays false and Update does no more than upper-case.
 */
#include "framework/ui_object_info.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "framework/parser.h"
#include "framework/tools.h"

#include <algorithm>
#include <cctype>

VREX_REFLECT(UIObjectInfo) {
    using U = UIObjectInfo;
    t.Base<engine::Behaviour>();
    t.Field("objectTitle", &U::objectTitle);
    t.Field("Script", &U::Script);
    t.Field("FieldName", &U::FieldName);
    t.Field("useText", &U::useText);
    t.Field("trueTitle", &U::trueTitle);
    t.Field("falseTitle", &U::falseTitle);
    t.Field("changeUseText", &U::changeUseText);
    t.Field("isUppercased", &U::isUppercased);
}

void UIObjectInfo::Start() {
    if (!objectTitle.empty() || changeUseText) return;
    engine::Component* script = Script.Get();
    if (!script) {
        engine::Log::Error("Please assign which script you want to use!");
        return;
    }
    if (FieldName.empty()) engine::Log::Error("Please assign TitleParameter!");
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Of(*script);
    fieldFound = type && !FieldName.empty() && type->FindField(FieldName) != nullptr;
    if (!fieldFound)
        engine::Log::Error("[" + Brackwell::Utility::Tools::ObjectPath(gameObject()) +
                           "] Unable to find Title Parameter or Title Parameter field is private!");
}

void UIObjectInfo::Update() {
    if (fieldFound) {
        engine::Component* script = Script.Get();
        // The script may have gone since Start; the parser then gets an empty text.
        auto value = script ? engine::GetFieldJson(*script, FieldName) : std::nullopt;
        // A string is taken without its JSON quotes, while a bool dumps as true or false.
        std::string text = !value               ? std::string()
                           : value->is_string() ? value->get<std::string>()
                                                : value->dump();
        if (auto parsed = Brackwell::Helpers::Parser::Convert<bool>(text))
            objectTitle = parsed.Value() ? trueTitle : falseTitle;
        else
            engine::Log::Info(parsed.Error());
    }
    // Repeated each frame because the title above is written afresh each frame. The unsigned char
    // matters: toupper is undefined for negative values.
    if (isUppercased && !objectTitle.empty())
        std::transform(objectTitle.begin(), objectTitle.end(), objectTitle.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}
