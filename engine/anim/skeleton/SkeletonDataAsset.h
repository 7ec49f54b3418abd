#pragma once

#include <functional>
#include <memory>

#include "engine/assets/TextAsset.h"
#include "engine/render/Material.h"

namespace zorva::engine {

struct SkeletonData;

/// A skeleton file with the material of its atlas. The file is parsed when a skeleton is first built from it.
class SkeletonDataAsset final : public Asset {
public:
    /// Any thread may call it, also after the asset has gone. A missing or malformed file logs an error and gives null.
    using Loader = std::function<std::shared_ptr<const SkeletonData>()>;

    static void Describe(TypeBuilder<SkeletonDataAsset>& type);

    Loader GetLoader();

    Handle<TextAsset> skeletonJSON;
    Handle<Material> atlasMaterial;
    /// World units per pixel. In a canvas a pixel is always one unit.
    float scale = 0.01f;
    /// Seconds that one animation takes to fade into the next.
    float defaultMix = 0;

private:
    class Source;

    std::shared_ptr<Source> source;
};

}  // namespace zorva::engine
