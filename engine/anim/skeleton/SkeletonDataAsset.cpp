/*
 * Gives out loaders that share one parsed skeleton. The first GetLoader copies the name and text
 * into a Source, and each loader owns a share of it, so it needs nothing of the asset when it
 * runs. Threads that load at once wait on the Source's lock, and those after a successful parse
 * get the same data.
 */
#include "engine/anim/skeleton/SkeletonDataAsset.h"

#include <mutex>

#include "base/TypeBuilder.h"
#include "engine/anim/skeleton/SkeletonData.h"
#include "engine/device/Console.h"

namespace zorva::engine {

/// A copy of the file's text, which the first thread that asks parses for all.
class SkeletonDataAsset::Source {
public:
    Source(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}

    std::shared_ptr<const SkeletonData> Load() {
        const std::lock_guard guard(lock);
        if (data) return data;
        try {
            data = std::make_shared<const SkeletonData>(SkeletonData::Parse(text));
            // Reached only if parsing succeeded. After a failure the text stays, so the next call
            // tries again and logs again.
            text = std::string();
        } catch (const Error& error) {
            Console::LogError(fmt::format("The skeleton \"{}\" can't be read: {}", name, error.what()));
        }
        return data;
    }

private:
    std::mutex lock;
    std::string name;
    std::string text;
    std::shared_ptr<const SkeletonData> data;
};

SkeletonDataAsset::Loader SkeletonDataAsset::GetLoader() {
    if (!source) source = std::make_shared<Source>(GetName(), skeletonJSON ? skeletonJSON->GetText() : "");
    return [shared = source] { return shared->Load(); };
}

void SkeletonDataAsset::Describe(TypeBuilder<SkeletonDataAsset>& type) {
    type.Base<Asset>();
    type.Field("skeletonJSON", &SkeletonDataAsset::skeletonJSON).Hidden();
    type.Field("atlasMaterial", &SkeletonDataAsset::atlasMaterial)
        .Field("scale", &SkeletonDataAsset::scale)
        .Field("defaultMix", &SkeletonDataAsset::defaultMix);
}

}  // namespace zorva::engine
