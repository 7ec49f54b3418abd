/*
 * Leaves the mesh empty when there is no texture and IsEmptyWhenNoTexture is set, and otherwise
 * draws as the engine does.
 */
#include "ui/widgets/graphics/RawImageEx.h"

#include "base/TypeBuilder.h"

namespace zorva::ui {

void RawImageEx::OnPopulateMesh(engine::MeshBuilder& mesh) {
    if (GetTexture() || !IsEmptyWhenNoTexture) RawImage::OnPopulateMesh(mesh);
}

void RawImageEx::Describe(TypeBuilder<RawImageEx>& type) {
    type.Base<RawImage>().Field("IsEmptyWhenNoTexture", &RawImageEx::IsEmptyWhenNoTexture);
}

}  // namespace zorva::ui
