#pragma once

#include <cstdint>

namespace zorva {

/// Hands out the serial numbers 0, 1, 2, ..., each once in the life of the process. Main thread only.
class SnManager {
public:
    static SnManager& instance() {
        static SnManager manager;
        return manager;
    }

    int32_t GetSn() { return nextSn++; }
    /// A serial is never handed out again, so there is nothing to give back.
    void DisposeSn(int32_t /*sn*/) {}

private:
    int32_t nextSn = 0;
};

}  // namespace zorva
