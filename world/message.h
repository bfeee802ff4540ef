#pragma once
// A stand-alone message on a usable object; the interaction shows it.

#include "engine/core/behaviour.h"

#include <string>

class Message : public engine::Behaviour {
public:
    enum class MessageType { Hint = 0, PickupHint = 1, Message = 2, ItemName = 3 };

    MessageType messageType = MessageType::Message;
    // The interaction writes the text back with the key names filled in.
    std::string message;
    // Seconds a hint shows.
    float messageTime = 3;
};
