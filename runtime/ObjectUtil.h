#pragma once

#include "base/Value.h"

namespace zorva {

namespace engine {
class GameObject;
}

/// Reads an object's members by name, for callers that follow dotted paths.
struct ObjectUtil {
    /// The value of a public field or property of the object's registered class. An unknown name throws KeyError.
    static Value GetFiled(const Value& obj, std::string_view name);
};

/// The script host adds `GetHash`, which writes the same mapping into a script's table.
class EngineObjectUtil : public Object {
public:
    static void Describe(TypeBuilder<EngineObjectUtil>& type);

    /// The root and all its descendants, inactive ones too, by name. Of namesakes the last, depth first, wins.
    static TablePtr GetNameObjHash(engine::GameObject& root);
};

/// Number conversion by the general rules of a Value.
struct MathUtil {
    static float ToFloat(const Value& obj) { return obj.ToFloat(); }
};

/// A tween's record. Times are in seconds.
struct MotionData {
    Value srcValue;
    Value targetValue;
    float needTime = 0;
    float motionStartTime = 0;
};

/// Where a message goes.
struct Destination {
    static constexpr int16_t SERVER = 2;
};

}  // namespace zorva
