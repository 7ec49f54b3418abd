#pragma once

#include <deque>

#include "resources/download/DownLoadResComponent.h"

namespace zorva {

/// The download groups that wait, the next to fetch first. The engine owns the list that the components share.
class WaitingGroups {
public:
    using GroupPtr = std::shared_ptr<DownLoadResVOGroup>;

    static WaitingGroups& Shared();

    // These give the path's waiting group, which they make if there is none.
    /// A new one goes to the front; a background one becomes a front group where it stands.
    DownLoadResVOGroup& ForFront(const std::string& path);
    /// An index below 1 goes to the front. Any other goes after those with no higher index, but never first.
    DownLoadResVOGroup& ForBackground(const std::string& path, int index);
    /// A new one goes to the end.
    DownLoadResVOGroup& ForBackground(const std::string& path);

    void Append(GroupPtr group) { _waitDownLoadGroup.push_back(std::move(group)); }
    /// Takes the first group of that class out; null when there is none.
    GroupPtr TakeNext(DownLoadResComponent::DownLoadType type);
    GroupPtr Find(std::string_view path) const;
    void Clear() { _waitDownLoadGroup.clear(); }

private:
    size_t PlaceFor(int index) const;

    std::deque<GroupPtr> _waitDownLoadGroup;
};

}  // namespace zorva
