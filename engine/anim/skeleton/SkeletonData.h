#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace zorva::engine {

/// A place in the xy plane, in pixels and anticlockwise degrees.
struct PlanePose {
    Matrix4x4 ToMatrix() const;

    Vector2 position;
    float rotation = 0;
    Vector2 scale = Vector2::One;
};

/// A bone of the setup pose.
struct SkeletonBone {
    std::string name;
    /// An earlier bone, or -1.
    int parent = -1;
    PlanePose pose;
};

/// A place in the drawing order, which shows one attachment on one bone.
struct SkeletonSlot {
    std::string name;
    int bone = 0;
    std::string attachment;
    Color color = Color::White;
};

/// A picture from the atlas, centred on its pose.
struct SkeletonAttachment {
    PlanePose pose;
    Vector2 size;
    /// (uMin, vMin, uMax, vMax).
    Vector4 uv;
};

/// For each slot, its attachments by name.
using SkeletonSkin = std::vector<OrderedMap<std::string, SkeletonAttachment>>;

/// The keys of one property of a bone, or of a slot.
struct SkeletonTimeline {
    enum class Property { Position, Rotation, Scale, Color, Attachment };

    Property property;
    int target = 0;
    std::vector<float> times;
    std::vector<Vector4> values;
    /// In place of the values, for `Attachment`.
    std::vector<std::string> names;
};

/// A named animation: timelines over a duration in seconds.
struct SkeletonClip {
    bool Moves(const SkeletonTimeline& like) const;

    std::string name;
    float duration = 0;
    std::vector<SkeletonTimeline> timelines;
};

/// A parsed skeleton file (see docs/animation.md). It never changes, so skeletons on any thread share it.
struct SkeletonData {
    static constexpr std::string_view DefaultSkin = "default";

    /// Throws FormatError.
    static SkeletonData Parse(std::string_view json);

    /// Each gives -1 for an unknown name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;

    std::vector<SkeletonBone> bones;
    /// From back to front.
    std::vector<SkeletonSlot> slots;
    OrderedMap<std::string, SkeletonSkin> skins;
    OrderedMap<std::string, SkeletonClip> animations;
};

}  // namespace zorva::engine
