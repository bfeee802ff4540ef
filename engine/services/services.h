#pragma once
// Everything the platform clients keep for the whole process, put back as a new game finds it:
// the simulated network (settings, records, pending answers), the ad client (start-up, request
// configuration, adapter flags), the analytics events in memory and the opened web links.
// Each new runtime does this; a test fixture may call it too, so that no test depends on what
// an earlier one left behind.

namespace engine {

class Services {
public:
    static void Reset();
};

} // namespace engine
