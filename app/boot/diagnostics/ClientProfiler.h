#pragma once

#include <map>
#include <string>

#include "base/Object.h"

namespace zorva {

/// Takes the scripts' profiling calls. It measures nothing, and only keeps their names and nesting.
class ClientProfiler {
public:
    static void Describe(TypeBuilder<ClientProfiler>& type);

    static void BeginSample() { ++_sampleDepth; }
    static void BeginSample(int id, std::string name);
    static void EndSample();
    static int64_t Depth() { return _sampleDepth; }

private:
    static inline int64_t _sampleDepth = 0;
    static inline std::map<int, std::string> _showNames;
};

/// Scripts read its `instance`; it has no state.
class CSUpdateManager : public Object {
public:
    static void Describe(TypeBuilder<CSUpdateManager>& type);
    static CSUpdateManager& instance();
};

}  // namespace zorva
