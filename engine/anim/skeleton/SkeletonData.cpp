/*
 * Reads a skeleton's JSON text into the tables that skeletons and animations work from, checking
 * it on the way. Parse takes bones, slots, skins and animations in that order, because each reader
 * turns names into indices by searching the lists filled so far. ReadClip passes each bone or slot
 * on to ReadTimelines, which looks its properties up in PropertyKinds and collects their keys. An
 * error leaves Parse as an exception, so a half-read skeleton is never returned.
 */
#include "engine/anim/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/assets/StrictJson.h"

namespace zorva::engine {
namespace {

using Property = SkeletonTimeline::Property;

struct PropertyKind {
    std::string_view key;
    Property property;
    bool isOfBone;
    int valueCount;
};

// The count leaves out the time that starts a key: `position` has 2, so [0.5, 10, 20] is a key at
// 0.5 seconds. For `attachment` it isn't used, as that key holds a name.
constexpr PropertyKind PropertyKinds[] = {{"position", Property::Position, true, 2},
                                          {"rotation", Property::Rotation, true, 1},
                                          {"scale", Property::Scale, true, 2},
                                          {"color", Property::Color, false, 4},
                                          {"attachment", Property::Attachment, false, 1}};

template <class Item>
int IndexByName(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class Item>
int RequireIndex(const std::vector<Item>& items, std::string_view name) {
    // Finds only what has been read already. For bones this puts each parent at a lower index than
    // its child, on which Skeleton::UpdateWorldTransform relies.
    const int index = IndexByName(items, name);
    if (index < 0) Throw<FormatError>("\"{}\" is not defined before its use", name);
    return index;
}

float ReadFloat(const JSONNode& node) {
    return static_cast<float>(ExpectNumber(node));
}

/// The `count` numbers with which an array ends, after `first` others.
Vector4 ReadNumbers(const JSONNode& array, int count, int first = 0) {
    // The length must match exactly. With `count` 2 and `first` 1 the array needs 3 entries, of
    // which the second and third go to x and y.
    if (ExpectArray(array).Count() != first + count) Throw<FormatError>("expected {} numbers", first + count);
    Vector4 numbers;
    for (int index = 0; index < count; ++index) numbers[index] = ReadFloat(array[first + index]);
    return numbers;
}

Vector2 AsVector2(Vector4 numbers) {
    return {numbers.x, numbers.y};
}

/// Calls `read` with each name and value of the object under `key`, if there is one.
template <class Read>
void ForEachIn(const JSONNode& parent, std::string_view key, Read read) {
    // A missing section counts as an empty one, so a file may leave out its skins or its
    // animations.
    if (!parent.HasKey(key)) return;
    const JSONNode object = parent[key];
    for (const auto& entry : ExpectObject(object).Linq()) Within(entry.first, [&] { read(entry.first, entry.second); });
}

PlanePose ReadPose(const JSONNode& node) {
    // What the node leaves out keeps its default, so an absent scale is one and not zero.
    PlanePose pose;
    if (node.HasKey("position")) pose.position = AsVector2(ReadNumbers(node["position"], 2));
    if (node.HasKey("rotation")) pose.rotation = ReadFloat(node["rotation"]);
    if (node.HasKey("scale")) pose.scale = AsVector2(ReadNumbers(node["scale"], 2));
    return pose;
}

SkeletonBone ReadBone(const SkeletonData& data, const std::string& name, const JSONNode& node) {
    ExpectObject(node, {"parent", "position", "rotation", "scale"});
    // The bone joins the list only after this returns, so it can't become its own parent.
    return {name, node.HasKey("parent") ? RequireIndex(data.bones, ExpectText(node["parent"])) : -1, ReadPose(node)};
}

SkeletonSlot ReadSlot(const SkeletonData& data, const std::string& name, const JSONNode& node) {
    ExpectObject(node, {"bone", "attachment", "color"});
    return {name, RequireIndex(data.bones, ExpectText(node["bone"])),
            node.HasKey("attachment") ? ExpectText(node["attachment"]) : "",
            node.HasKey("color") ? Color(ReadNumbers(node["color"], 4)) : Color::White};
}

SkeletonSkin ReadSkin(const SkeletonData& data, const JSONNode& node) {
    // Has a map for every slot, also for those the skin doesn't mention, so that
    // Skeleton::FindAttachment can index it by slot unchecked. The slots must therefore all be
    // read before the first skin.
    SkeletonSkin skin(data.slots.size());
    for (const std::string& slot : ExpectObject(node).Keys()) {
        auto& attachments = skin[RequireIndex(data.slots, slot)];
        ForEachIn(node, slot, [&](const std::string& name, const JSONNode& picture) {
            ExpectObject(picture, {"size", "uv", "position", "rotation", "scale"});
            attachments[name] = {ReadPose(picture), AsVector2(ReadNumbers(picture["size"], 2)),
                                 ReadNumbers(picture["uv"], 4)};
        });
    }
    return skin;
}

SkeletonTimeline ReadTimeline(const PropertyKind& kind, int target, const JSONNode& keys) {
    SkeletonTimeline timeline{kind.property, target};
    for (const JSONNode& key : ExpectArray(keys).Values()) {
        timeline.times.push_back(ReadFloat(ExpectArray(key)[0]));
        // Either `names` or `values` grows in step with `times`, so one key index serves both
        // lists.
        if (kind.property == Property::Attachment) {
            timeline.names.push_back(ExpectText(key[1]));
        } else {
            timeline.values.push_back(ReadNumbers(key, kind.valueCount, 1));
        }
    }
    // At least one key is needed, as ReadTimelines takes the last time and Skeleton::Apply the
    // first. Equal times are allowed: 0, 1, 1 passes, while 0, 2, 1 throws.
    if (timeline.times.empty() || !std::ranges::is_sorted(timeline.times))
        throw FormatError("expected keys in order of time");
    return timeline;
}

void ReadTimelines(SkeletonClip& clip, bool isOfBone, int target, const JSONNode& node) {
    for (const std::string& key : ExpectObject(node).Keys()) {
        const auto* kind = std::ranges::find(PropertyKinds, key, &PropertyKind::key);
        // A known property of the wrong kind of target, such as `color` under a bone, is refused
        // like an unknown one. The test for the end must come first, since `kind` then points at
        // no entry.
        if (kind == std::end(PropertyKinds) || kind->isOfBone != isOfBone) Throw<FormatError>("it has no \"{}\"", key);
        clip.timelines.push_back(ReadTimeline(*kind, target, node[key]));
        // The clip lasts until the latest key of all its timelines: if they end at 0.5 and 2, it
        // takes 2 seconds. Without timelines it stays at 0.
        clip.duration = math::Max(clip.duration, clip.timelines.back().times.back());
    }
}

SkeletonClip ReadClip(const SkeletonData& data, const std::string& name, const JSONNode& node) {
    ExpectObject(node, {"bones", "slots"});
    SkeletonClip clip{name};
    ForEachIn(node, "bones", [&](const std::string& bone, const JSONNode& timelines) {
        ReadTimelines(clip, true, RequireIndex(data.bones, bone), timelines);
    });
    ForEachIn(node, "slots", [&](const std::string& slot, const JSONNode& timelines) {
        ReadTimelines(clip, false, RequireIndex(data.slots, slot), timelines);
    });
    return clip;
}

}  // namespace

Matrix4x4 PlanePose::ToMatrix() const {
    // Scales first, then turns within the plane, then moves, so neither scale nor rotation affects
    // the pose's own position.
    return Matrix4x4::TRS(Vector3(position), Quaternion::AngleAxis(rotation, Vector3::Forward), Vector3(scale, 1));
}

bool SkeletonClip::Moves(const SkeletonTimeline& like) const {
    // Compares only what is driven, not the keys or their times.
    return std::ranges::any_of(timelines, [&](const SkeletonTimeline& timeline) {
        return timeline.property == like.property && timeline.target == like.target;
    });
}

SkeletonData SkeletonData::Parse(std::string_view json) {
    const JSONNode root = ParseStrictJson(json);
    ExpectObject(root, {"bones", "slots", "skins", "animations"});
    SkeletonData data;
    ForEachIn(root, "bones", [&](auto& name, auto& node) { data.bones.push_back(ReadBone(data, name, node)); });
    ForEachIn(root, "slots", [&](auto& name, auto& node) { data.slots.push_back(ReadSlot(data, name, node)); });
    ForEachIn(root, "skins", [&](auto& name, auto& node) { data.skins.Set(name, ReadSkin(data, node)); });
    ForEachIn(root, "animations",
              [&](auto& name, auto& node) { data.animations.Set(name, ReadClip(data, name, node)); });
    return data;
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(bones, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(slots, name);
}

}  // namespace zorva::engine
