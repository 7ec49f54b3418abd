/*
 * Keeps what players of the same animation and material share: the matrix texture, the material
 * variants, a clock and the culling group. The manager finds or makes a set in `Register` and
 * takes it apart when `Unregister` removes its last component. Players call `Update`, which
 * refreshes their bounds; the culling group reports back through `OnCullingStateChanged`, which
 * sets a player's mesh and visibility. `players`, `cullingBounds` and the group's states run in
 * parallel, so one index must mean the same component in all three.
 */
#include "world/skinning/GPUSkinningPlayerResources.h"

#include "engine/render/Camera.h"
#include "world/skinning/GPUSkinningPlayerMono.h"

namespace zorva {

using namespace engine;

namespace {

/// In the order of MaterialState.
constexpr std::array<std::string_view, 6> keywords = {
    "ROOTON_BLENDOFF",  "ROOTON_BLENDON_CROSSFADEROOTON",  "ROOTON_BLENDON_CROSSFADEROOTOFF",
    "ROOTOFF_BLENDOFF", "ROOTOFF_BLENDON_CROSSFADEROOTON", "ROOTOFF_BLENDON_CROSSFADEROOTOFF"};

}  // namespace

void GPUSkinningMaterial::Destroy() {
    engine::Destroy(std::exchange(material, nullptr).get());
}

Texture2D* GPUSkinningUtil::CreateTexture2D(const TextAsset* textureRawData, const GPUSkinningAnimation* anim) {
    if (!textureRawData || !anim) return nullptr;
    auto texture = std::make_unique<Texture2D>(anim->textureWidth, anim->textureHeight, TextureFormat::RGBAHalf);
    texture->SetName("GPUSkinningTextureMatrix");
    // Neighbouring pixels hold separate matrix data, so blending them by a smoother filter would
    // give false matrices.
    texture->filterMode = FilterMode::Point;
    // The bytes must fit the format, four half floats or 8 bytes a pixel: a texture of 512 by 512
    // takes 2,097,152 bytes.
    texture->LoadRawTextureData(textureRawData->GetBytes());
    texture->Apply();
    return static_cast<Texture2D*>(AdoptAsset(std::move(texture)));
}

GPUSkinningPlayerResources::GPUSkinningPlayerResources(GPUSkinningAnimation& anim, Mesh* mesh, Material& material,
                                                       const TextAsset& textureRawData)
    : anim(&anim), mesh(mesh), texture(GPUSkinningUtil::CreateTexture2D(&textureRawData, &anim)) {
    // Runs in the body because `GiveTexture` needs `anim` and `texture` to be set.
    InitMaterial(material);
}

void GPUSkinningPlayerResources::InitMaterial(Material& material) {
    _originalMaterial = &material;
    for (size_t state = 0; state < mtrls.size(); ++state) {
        Material* variant = material.Clone();
        variant->SetName(std::string(keywords[state]));
        // The clone may bring keywords from the template material, so all of them go off before
        // the variant's own goes on.
        for (const std::string_view keyword : keywords) variant->DisableKeyword(keyword);
        variant->EnableKeyword(keywords[state]);
        GiveTexture(*variant);  // A player may be drawn before the culling group has seen it.
        mtrls[state].material = variant;
    }
}

void GPUSkinningPlayerResources::GiveTexture(Material& material) const {
    static const PropertyId matrices("_GPUSkinning_TextureMatrix");
    static const PropertyId layout("_GPUSkinning_TextureSize_NumPixelsPerFrame");
    material.SetTexture(matrices, texture.get());
    // The third number is the pixels that one frame takes: 40 joints at 3 pixels each make 120.
    material.SetVector(layout, {static_cast<float>(anim->textureWidth), static_cast<float>(anim->textureHeight),
                                static_cast<float>(anim->totalBonesNum) * GPUSkinningAnimation::PixelsPerBone, 0});
}

// The mesh and the raw texture data are not compared, so those of the first component registered
// serve all that join the set later. The material must be the very same object, while the
// animation need only have the same GUID.
bool GPUSkinningPlayerResources::IsFor(const GPUSkinningAnimation& animation, const Material& material) const {
    return anim && anim->guid == animation.guid && _originalMaterial == &material;
}

void GPUSkinningPlayerResources::AddPlayer(GPUSkinningPlayerMono& mono) {
    if (std::ranges::count(players, &mono) > 0) return;
    players.push_back(&mono);
    AddCullingBounds();
}

bool GPUSkinningPlayerResources::RemovePlayer(const GPUSkinningPlayerMono& mono) {
    const auto found = std::ranges::find(players, &mono);
    if (found == players.end()) return false;
    // The bounds go while the index still holds. Later entries then move down in all three lists:
    // when the second of A, B and C leaves, C has index 1 everywhere.
    RemoveCullingBounds(static_cast<int>(found - players.begin()));
    players.erase(found);
    return true;
}

void GPUSkinningPlayerResources::AddCullingBounds() {
    if (!cullingGroup) {
        Camera* camera = Camera::Main();
        cullingGroup.emplace();
        cullingGroup->targetCamera = camera;
        cullingGroup->distanceReferencePoint = camera ? camera->GetTransform() : nullptr;
        cullingGroup->boundingDistances = anim->lodDistances;
        // The callback holds a plain `this`, so the group must not outlive the set's contents;
        // `Destroy` resets it.
        cullingGroup->onStateChanged = [this](const CullingGroupEvent& change) { OnCullingStateChanged(change); };
    }
    cullingBounds.Add({});
    // Handed over again after each change, since the count is new and `Add` may have moved the
    // array.
    cullingGroup->SetBoundingSpheres(cullingBounds.Used());
}

void GPUSkinningPlayerResources::RemoveCullingBounds(int index) {
    cullingBounds.RemoveAt(index);
    cullingGroup->EraseState(index);
    cullingGroup->SetBoundingSpheres(cullingBounds.Used());
}

void GPUSkinningPlayerResources::Destroy() {
    anim.reset();
    mesh.reset();
    // The group goes before the bounds, because it was given a span over their array.
    cullingGroup.reset();
    cullingBounds.Release();
    for (GPUSkinningMaterial& variant : mtrls) variant.Destroy();
    DestroyImmediate(std::exchange(texture, nullptr).get());
    players.clear();
}

void GPUSkinningPlayerResources::Update(float deltaTime, GPUSkinningMaterial& variant) {
    // The first player to call in a frame does this for the whole set, and the clock moves by that
    // player's own step, pace included. The texture below is handed out once for each variant in
    // use: thirty players on two variants cause one refresh of the bounds and two of the texture.
    if (executeOncePerFrame.CanBeExecute()) {
        executeOncePerFrame.MarkAsExecuted();
        time += deltaTime;
        UpdateCullingBounds();
    }
    if (variant.executeOncePerFrame.CanBeExecute()) {
        variant.executeOncePerFrame.MarkAsExecuted();
        GiveTexture(*variant.material);
    }
}

void GPUSkinningPlayerResources::UpdateCullingBounds() {
    const float radius = anim->sphereRadius;
    for (int index = 0; index < std::ssize(players); ++index) {
        const GPUSkinningPlayerMono& mono = *players[index];
        // A destroyed component keeps its slot until it is unregistered, so that the indices stay
        // aligned; its sphere rests at the origin and its transform is not asked for.
        cullingBounds[index] = {mono.IsDestroyed() ? Vector3::Zero : mono.GetTransform()->GetPosition(), radius};
    }
}

void GPUSkinningPlayerResources::UpdatePlayingData(ShaderProperties& block, const GPUSkinningClip& clip, int frameIndex,
                                                   const GPUSkinningFrame& frame, bool hasRootMotion) const {
    static const PropertyId place("_GPUSkinning_FrameIndex_PixelSegmentation");
    static const PropertyId rootMotion("_GPUSkinning_RootMotion");
    block.SetVector(place, {static_cast<float>(frameIndex), static_cast<float>(clip.pixelSegmentation), 0, 0});
    // Without root motion nothing is written here, and the player uses the variant for root motion
    // off.
    if (hasRootMotion) block.SetMatrix(rootMotion, frame.RootMotionInv(anim->rootBoneIndex));
}

void GPUSkinningPlayerResources::OnCullingStateChanged(const CullingGroupEvent& change) {
    GPUSkinningPlayer* player = At(players, change.index)->GetPlayer();
    // A component is listed before its player is made and until after it is dropped, so a change
    // can arrive with no player to take it.
    if (!player) return;
    if (change.isVisible) player->SetLODMesh(MeshOfBand(change.currentDistance));
    player->SetVisible(change.isVisible);
}

void GPUSkinningPlayerResources::LODSettingChanged(GPUSkinningPlayer& player) {
    const auto found = std::ranges::find(players, &player, &GPUSkinningPlayerMono::GetPlayer);
    if (found == players.end()) return;
    player.SetLODMesh(MeshOfBand(cullingGroup->GetDistance(static_cast<int>(found - players.begin()))));
}

Mesh* GPUSkinningPlayerResources::MeshOfBand(int band) const {
    if (band == 0 || !anim || anim->lodMeshes.empty()) return nullptr;
    // With two meshes, band 1 gives index 0, and bands 2 and 5 both give index 1.
    return anim->lodMeshes[std::min<size_t>(band, anim->lodMeshes.size()) - 1].get();
}

std::shared_ptr<GPUSkinningPlayerResources> GPUSkinningPlayerMonoManager::Register(GPUSkinningAnimation* anim,
                                                                                   Mesh* mesh, Material* material,
                                                                                   const TextAsset* textureRawData,
                                                                                   GPUSkinningPlayerMono* mono) {
    // `mesh` is not checked here; `Init` has done so before it calls.
    if (!anim || !material || !textureRawData || !mono) return nullptr;
    auto set = std::ranges::find_if(items, [&](const auto& item) { return item->IsFor(*anim, *material); });
    if (set == items.end())
        set = items.insert(set, std::make_shared<GPUSkinningPlayerResources>(*anim, mesh, *material, *textureRawData));
    (*set)->AddPlayer(*mono);
    return *set;
}

void GPUSkinningPlayerMonoManager::Unregister(const GPUSkinningPlayerMono* mono) {
    if (!mono) return;
    for (auto set = items.begin(); set != items.end(); ++set) {
        // `RemovePlayer` is both the search and the removal: false means that the component is not
        // in this set. An emptied set is destroyed explicitly, because a player in the middle of
        // an update may still hold a reference to it.
        if (!(*set)->RemovePlayer(*mono)) continue;
        if ((*set)->HasPlayers()) return;
        (*set)->Destroy();
        items.erase(set);
        return;
    }
}

}  // namespace zorva
