/*
 * Keeps the current pose of one skeleton and turns it into matrices and quads. Timelines are
 * blended into the local poses of the bones and slots, UpdateWorldTransform multiplies the bones'
 * poses down the hierarchy, and BuildMesh places each slot's picture with the result. Changing a
 * pose leaves the matrices as they were, so UpdateWorldTransform has to run between a change and
 * BuildMesh.
 */
#include "engine/anim/skeleton/Skeleton.h"

#include "base/TypeBuilder.h"
#include "engine/anim/clips/Keys.h"
#include "engine/ui/mesh/MeshBuilder.h"

namespace zorva::engine {

// The sizes come from members set just before, so the header must go on declaring `data` before
// `bones`, and `bones` before `boneMatrices`.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> shared)
    : data(std::move(shared)), bones(data->bones.size()), boneMatrices(bones.size()), slots(data->slots.size()) {
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetSkin(const std::string& name) {
    if (!data->skins.Contains(name)) Throw<ArgumentError>("The skeleton has no skin \"{}\"", name);
    skinName = name;
}

void Skeleton::SetToSetupPose() {
    std::ranges::transform(data->bones, bones.begin(), &SkeletonBone::pose);
    std::ranges::transform(data->slots, slots.begin(), [](const SkeletonSlot& slot) {
        return SlotPose{slot.attachment, slot.color};
    });
}

void Skeleton::Apply(const SkeletonTimeline& timeline, float time, float weight) {
    using Property = SkeletonTimeline::Property;
    const KeySpan keys(timeline.times, time);
    if (timeline.property == Property::Attachment) {
        // Names can't be blended, so the new one takes over from half weight on, and not before
        // the first key. The slot only views the timeline's string, which must outlive that use.
        const bool takesOver = weight >= 0.5f && time >= timeline.times.front();
        if (takesOver) At(slots, timeline.target).attachment = timeline.names[keys.from];
        return;
    }
    const Vector4 value =
        keys.Sample(timeline.values, [](Vector4 from, Vector4 to, float t) { return from + (to - from) * t; });
    if (timeline.property == Property::Color) {
        Color& slotColor = At(slots, timeline.target).color;
        slotColor = Color::Lerp(slotColor, Color(value), weight);
    } else if (PlanePose& bone = At(bones, timeline.target); timeline.property == Property::Rotation) {
        bone.rotation = math::LerpAngle(bone.rotation, value.x, weight);
    } else {
        // Blends from the present pose, so timelines applied in turn build on one another: an x of
        // 10 and a value of 30 at weight 0.25 give 15.
        Vector2& pair = timeline.property == Property::Position ? bone.position : bone.scale;
        pair = Vector2::Lerp(pair, {value.x, value.y}, weight);
    }
}

void Skeleton::UpdateWorldTransform() {
    const Matrix4x4 mirror = Matrix4x4::Scale({scaleX, scaleY, 1});
    // Parents come before their children in the data, so a parent's matrix is ready when it is
    // needed. Only roots take the mirror, and children inherit it.
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        const int parent = data->bones[bone].parent;
        boneMatrices[bone] = (parent < 0 ? mirror : boneMatrices[parent]) * bones[bone].ToMatrix();
    }
}

const SkeletonAttachment* Skeleton::FindAttachment(size_t slot) const {
    for (const std::string_view name : {std::string_view(skinName), SkeletonData::DefaultSkin}) {
        const SkeletonSkin* skin = data->skins.Find(name);
        if (const auto* attachment = skin ? (*skin)[slot].Find(slots[slot].attachment) : nullptr) return attachment;
    }
    return nullptr;
}

void Skeleton::BuildMesh(MeshBuilder& mesh, Color tint) const {
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const SkeletonAttachment* picture = FindAttachment(slot);
        if (!picture) continue;
        const Vector4 uv = picture->uv;
        mesh.AddQuad(picture->size * -0.5f, picture->size * 0.5f, slots[slot].color * color * tint, {uv.x, uv.y},
                     {uv.z, uv.w});

        const Matrix4x4 place = boneMatrices[data->slots[slot].bone] * picture->pose.ToMatrix();
        const std::span<Vertex> corners = mesh.GetVertices().last(4);
        for (Vertex& corner : corners) corner.position = place.MultiplyPoint3x4(corner.position);
        // A negative determinant means one flip, as with a scaleX of -1 alone, which turns the
        // winding round. Reversing the corners restores it. Flips on both axes cancel out.
        const bool isMirrored = place(0, 0) * place(1, 1) < place(0, 1) * place(1, 0);
        if (isMirrored) std::ranges::reverse(corners);
    }
}

void Skeleton::Describe(TypeBuilder<Skeleton>& type) {
    type.Field("scaleX", &Skeleton::scaleX)
        .Field("scaleY", &Skeleton::scaleY)
        .Field("color", &Skeleton::color)
        .Property("skinName", &Skeleton::GetSkinName)
        .Method("SetSkin", &Skeleton::SetSkin)
        .Method("SetToSetupPose", &Skeleton::SetToSetupPose);
}

}  // namespace zorva::engine
