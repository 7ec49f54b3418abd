#pragma once

#include <deque>
#include <mutex>

#include "net/socket/Messages.h"

namespace zorva::net {

/// The payload of one answer, from the receive thread until the main thread decodes it.
class CJsonVO : public Object {
public:
    static constexpr size_t standardSize = 102400;

    /// Throws when the payload is compressed and does not inflate.
    void Init(int newDest, int newCmd, ByteSpan payload, bool isCompressed);
    /// JSON becomes a Lua table, anything else a bool, an int32, a double or a text. Main thread only. What JSON
    /// builds was counted and bounded as the answer was read.
    Value DoHandler() const;
    int byteLength() const { return static_cast<int>(bytes.size()); }
    ByteSpan Bytes() const { return bytes; }

    static bool CheckIsJson(ByteSpan bytes) { return !bytes.empty() && (bytes[0] == '{' || bytes[0] == '['); }

    bool isPool = true;

private:
    int dest = 0;
    int cmd = 0;
    ByteArray bytes;
};

/// Idle objects, which the receive thread takes and the main thread gives back.
template <class T, size_t capacity>
class SharedPool {
public:
    std::shared_ptr<T> GetVO() {
        const std::lock_guard lock(mutex);
        if (idle.empty()) return std::make_shared<T>();
        std::shared_ptr<T> oldest = std::move(idle.front());
        idle.pop_front();
        return oldest;
    }

    /// One that somebody else still holds, as a script may, is left to them.
    void AddVO(std::shared_ptr<T> data) {
        if (data.use_count() != 1 || !data->isPool) return;
        if constexpr (requires { data->Dispose(); }) data->Dispose();
        const std::lock_guard lock(mutex);
        if (idle.size() < capacity) idle.push_back(std::move(data));
    }

private:
    std::mutex mutex;
    std::deque<std::shared_ptr<T>> idle;
};

using SocketResponsePool = SharedPool<Response, 51>;
using CJsonPool = SharedPool<CJsonVO, 21>;

/// The bytes that stand for a request's value: a stream's buffer, else JSON text, and none for no value.
ByteArray EncodePayload(const Value& value);

/// JSON as native tables and lists, in which numbers beyond int32 are text. A null is logged, and absent.
Value ParseJsonString(std::string_view jsonStr, int dest, int cmd);
/// The text in a Base64-encoded zlib stream.
std::string DecompressCustomObjectByString(std::string_view targetString);

}  // namespace zorva::net
