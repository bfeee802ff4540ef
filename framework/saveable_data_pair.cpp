/*
 * Makes the pair's fields and block type names known to reflection, under the names that scene
 * data uses.
 */
#include "framework/saveable_data_pair.h"

#include "engine/core/reflect.h"

VREX_REFLECT(SaveableDataPair) {
    using P = SaveableDataPair;
    t.Field("BlockType", &P::BlockType);
    t.Field("BlockKey", &P::BlockKey);
    t.Field("Instance", &P::Instance);
    t.Field("FieldData", &P::FieldData);
    t.Field("InstanceType", &P::InstanceType);
}

// The variable exists for its initialiser, which registers the names at start-up.
[[maybe_unused]] static const bool registeredBlockTypes =
    engine::RegisterEnum<SaveableDataPair::DataBlockType>(
        {{"ISaveable", SaveableDataPair::DataBlockType::ISaveable},
         {"Attribute", SaveableDataPair::DataBlockType::Attribute}});
