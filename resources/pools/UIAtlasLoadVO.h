#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"

namespace zorva {

/// One request to the UI atlas manager. The records are shared, and a few spare ones are kept for reuse.
class UIAtlasLoadVO : public Object {
public:
    static std::shared_ptr<UIAtlasLoadVO> CreateVO(std::string path, Callback callBack, Value texture, Value param);
    static void RecoverVO(const std::shared_ptr<UIAtlasLoadVO>& record);
    /// Drops the spare records.
    static void Clear();

    void init(std::string newPath, Callback newCallBack, Value texture, Value newParam);
    void recover() { init({}, {}, {}, {}); }

    Value targetObject;
    Value param;
    Callback callBack;
    std::string path;
};

}  // namespace zorva
