#pragma once
// One scene component whose state goes into slot files, and how.
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

class SaveableDataPair {
public:
    enum class DataBlockType { ISaveable = 0, Attribute = 1 };

    SaveableDataPair() = default;
    SaveableDataPair(DataBlockType blockType, std::string blockKey, engine::Component* instance,
                     std::vector<std::string> fieldData)
        : BlockType(blockType), BlockKey(std::move(blockKey)), Instance(instance),
          FieldData(std::move(fieldData)) {}

    DataBlockType BlockType = DataBlockType::ISaveable;
    // The block's top-level member, unique in the file.
    std::string BlockKey;
    engine::Handle<engine::Component> Instance;
    // Names of the instance's fields, for Attribute pairs.
    std::vector<std::string> FieldData;
    // Scene data names the instance by its object; on an object with several saveable
    // components this type name says which one the pair means.
    std::string InstanceType;
};
