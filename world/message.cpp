/*
 * Registers the message component's fields and the names of its message types with reflection.
 */
#include "world/message.h"

#include "engine/core/reflect.h"

VREX_REFLECT(Message) {
    t.Base<engine::Behaviour>();
    t.Field("messageType", &Message::messageType);
    t.Field("message", &Message::message);
    t.Field("messageTime", &Message::messageTime);
}

// Nothing reads this constant: initialising it is what runs the registration. A new message type
// needs its own name here too.
[[maybe_unused]] static const bool registeredMessageType =
    engine::RegisterEnum<Message::MessageType>({{"Hint", Message::MessageType::Hint},
                                                {"PickupHint", Message::MessageType::PickupHint},
                                                {"Message", Message::MessageType::Message},
                                                {"ItemName", Message::MessageType::ItemName}});
