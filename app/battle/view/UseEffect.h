#pragma once

#include <string>

#include "engine/scene/GameObject.h"

namespace zorva {

/// Notes where an effect is to be shown. Its user makes the effect's object.
struct UseEffect {
    void Init(engine::Transform* parent, std::string url) {
        m_parent = parent;
        m_url = std::move(url);
        if (m_effectGo) m_effectGo->GetTransform()->SetParent(parent);
    }
    void StartPlay() {}
    void LoadComplete() {}
    void Dispose() { *this = {}; }

    Handle<engine::Transform> m_parent;
    std::string m_url;
    Handle<engine::GameObject> m_effectGo;
};

}  // namespace zorva
