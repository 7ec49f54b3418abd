#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "base/OrderedMap.h"
#include "resources/pools/PoolData.h"

namespace zorva {

/// Named first-in-first-out pools of data objects. Main thread only; the engine owns it.
class PoolManager {
public:
    static constexpr size_t Capacity = 101;

    static PoolManager& instance();

    /// The pool's oldest object, or a new one; null when the pooled object is no T. No name means that of T.
    template <std::derived_from<PoolData> T>
    std::shared_ptr<T> GetData(std::optional<std::string_view> className = std::nullopt) {
        std::shared_ptr<PoolData> data = className ? TakeOldest(*className) : TakeOldest(ClassName(typeid(T)));
        if (!data) data = std::make_shared<T>();
        data->Init();
        return std::dynamic_pointer_cast<T>(std::move(data));
    }

    /// Gives an object back. An empty name means that of its class.
    void Add(const std::shared_ptr<PoolData>& data, std::string_view className = {});
    void ClearPool() { _dataDic.Clear(); }

private:
    std::shared_ptr<PoolData> TakeOldest(std::string_view className);

    OrderedMap<std::string, std::deque<std::shared_ptr<PoolData>>> _dataDic;
};

}  // namespace zorva
