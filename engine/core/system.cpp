/*
 * Collects system factories in one process-wide list, kept in registration order.
 */
#include "engine/core/system.h"

#include <vector>

namespace engine {
namespace {
std::vector<SystemFactory>& Factories() {
    // Built on first use, so a factory can register during static initialisation of another source
    // file.
    static std::vector<SystemFactory> list;
    return list;
}
} // namespace

bool SystemRegistry::Register(SystemFactory factory) {
    Factories().push_back(std::move(factory));
    return true;
}

const std::vector<SystemFactory>& SystemRegistry::All() {
    return Factories();
}

} // namespace engine
