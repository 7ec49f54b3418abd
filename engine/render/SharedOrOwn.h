#pragma once

#include "engine/assets/Asset.h"

namespace zorva::engine {

/// A component's reference to a material or a mesh, which is shared until the component asks for one of its own.
/// An asset of its own is destroyed when the component lets go of it, unless another handle still refers to it.
template <class T>
class SharedOrOwn {
public:
    SharedOrOwn() = default;
    SharedOrOwn(SharedOrOwn&&) noexcept = default;
    ~SharedOrOwn() { Share(nullptr); }

    T* get() const { return asset.get(); }

    void Share(T* value) {
        T* old = get();
        if (value == old && old) return;
        if (old && isMadeHere && old->HandleCount() == 1) Destroy(old);
        asset = value;
        isOwn = isMadeHere = false;
    }

    /// Takes the caller's asset as its own, and leaves its lifetime to the caller.
    void Adopt(T* value) {
        Share(value);
        isOwn = true;
    }

    /// A copy of the shared asset, or a new one if there is none; from then on always the same.
    T* GetOwn() {
        if (asset && isOwn) return get();
        Adopt(asset ? asset->Clone() : NewAsset<T>());
        isMadeHere = true;
        return get();
    }

private:
    Handle<T> asset;
    bool isOwn = false;
    bool isMadeHere = false;
};

}  // namespace zorva::engine
