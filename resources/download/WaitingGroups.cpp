/*
 * Keeps the waiting download groups in one ordered list, in which ForFront and ForBackground find
 * or make a path's group. TakeNext removes the first group whose class matches, so position
 * decides the order within a class.
 */
#include "resources/download/WaitingGroups.h"

#include <algorithm>

#include "engine/Engine.h"

namespace zorva {
namespace {

using DownLoadType = DownLoadResComponent::DownLoadType;

DownLoadType ClassOf(const WaitingGroups::GroupPtr& group) {
    if (!group->isBackground) return DownLoadType::front;
    return group->sortIndex < DownLoadResComponent::BIG_BACK_INDEX ? DownLoadType::back : DownLoadType::big_back;
}

WaitingGroups::GroupPtr MakeBackgroundGroup(const std::string& path, int index) {
    return std::make_shared<DownLoadResVOGroup>(
        DownLoadResVOGroup{.sortIndex = index, .pathName = path, .isBackground = true});
}

}  // namespace

WaitingGroups& WaitingGroups::Shared() {
    return engine::Engine::Get<WaitingGroups>();
}

DownLoadResVOGroup& WaitingGroups::ForFront(const std::string& path) {
    if (const GroupPtr group = Find(path)) {
        // Clearing the flag is enough to change the class, as ClassOf reads it anew at each
        // search.
        group->isBackground = false;
        return *group;
    }
    return *_waitDownLoadGroup.emplace_front(
        std::make_shared<DownLoadResVOGroup>(DownLoadResVOGroup{.pathName = path, .errorRetryTime = 1}));
}

DownLoadResVOGroup& WaitingGroups::ForBackground(const std::string& path, int index) {
    GroupPtr group = Find(path);
    if (group && index >= 1) return *group;
    if (group) {
        // The waiting group moves to the front but keeps its own sortIndex; the argument sets that
        // of a new group only.
        std::erase(_waitDownLoadGroup, group);
    } else {
        group = MakeBackgroundGroup(path, index);
    }
    _waitDownLoadGroup.insert(_waitDownLoadGroup.begin() + PlaceFor(index), group);
    return *group;
}

DownLoadResVOGroup& WaitingGroups::ForBackground(const std::string& path) {
    const GroupPtr group = Find(path);
    return group ? *group : *_waitDownLoadGroup.emplace_back(MakeBackgroundGroup(path, 0));
}

size_t WaitingGroups::PlaceFor(int index) const {
    if (index < 1) return 0;
    // With sort indexes 0, 2 and 5, index 3 starts at place 3, steps over the 5 and stops at place
    // 2. In a list that is not empty, place 0 is left to indexes below 1.
    size_t place = _waitDownLoadGroup.size();
    while (place > 1 && _waitDownLoadGroup[place - 1]->sortIndex > index) --place;
    return place;
}

WaitingGroups::GroupPtr WaitingGroups::TakeNext(DownLoadType type) {
    const auto next = std::ranges::find(_waitDownLoadGroup, type, ClassOf);
    if (next == _waitDownLoadGroup.end()) return nullptr;
    GroupPtr group = std::move(*next);
    _waitDownLoadGroup.erase(next);
    return group;
}

WaitingGroups::GroupPtr WaitingGroups::Find(std::string_view path) const {
    const auto found = std::ranges::find(_waitDownLoadGroup, path, &DownLoadResVOGroup::pathName);
    return found == _waitDownLoadGroup.end() ? nullptr : *found;
}

}  // namespace zorva
