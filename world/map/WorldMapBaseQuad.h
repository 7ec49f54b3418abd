#pragma once

#include <optional>
#include <vector>

#include "base/Value.h"
#include "engine/scene/Behaviour.h"

namespace zorva {

/// The base of what the map shows as one small picture. The animated ones are stepped by WorldMapUpdateManager.
class WorldMapBaseQuad : public engine::Behaviour {
public:
    static void Describe(TypeBuilder<WorldMapBaseQuad>& type);

    /// The atlas descriptions by material name. The soft restart empties it; scripts may replace it.
    static inline TablePtr configTable = MakeTable();

    /// Adds the description in each text file under the name at the same index. A known name throws.
    static void LoadPackConfig(const List& urlList, const List& nameList);

    virtual void UpdateHandler() {}

protected:
    void OnDestroy() override;

private:
    friend class WorldMapUpdateManager;

    std::optional<size_t> updateSlot;
};

/// The animated quads, in the order they joined. Its list lasts as long as the engine.
class WorldMapUpdateManager {
public:
    /// Both may be repeated.
    static void AddItem(WorldMapBaseQuad& behaviour);
    static void RemoveItem(WorldMapBaseQuad& behaviour);
    /// Steps the quads on active objects. The root calls it once a frame.
    static void Update();

private:
    void CloseGaps();

    /// Who leaves, leaves a gap until the next pass: a map of thousands is torn down in one frame.
    std::vector<Handle<WorldMapBaseQuad>> behaviourList;
};

}  // namespace zorva
