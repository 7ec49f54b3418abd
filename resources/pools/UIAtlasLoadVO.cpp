/*
 * Recycles request records: CreateVO takes the oldest spare one, or makes one when there is none,
 * and RecoverVO empties it and puts it back.
 */
#include "resources/pools/UIAtlasLoadVO.h"

#include <deque>

namespace zorva {
namespace {

constexpr size_t CacheCapacity = 51;

std::deque<std::shared_ptr<UIAtlasLoadVO>> _cache;

}  // namespace

std::shared_ptr<UIAtlasLoadVO> UIAtlasLoadVO::CreateVO(std::string path, Callback callBack, Value texture,
                                                       Value param) {
    if (_cache.empty()) _cache.push_back(std::make_shared<UIAtlasLoadVO>());
    std::shared_ptr<UIAtlasLoadVO> record = std::move(_cache.front());
    _cache.pop_front();
    record->init(std::move(path), std::move(callBack), std::move(texture), std::move(param));
    return record;
}

void UIAtlasLoadVO::RecoverVO(const std::shared_ptr<UIAtlasLoadVO>& record) {
    // Emptied at once, so that a spare record does not hold on to a callback or texture.
    Require(record).recover();
    // Beyond 51 spares the record is let go. Duplicates are not looked for, so give each back
    // once.
    if (_cache.size() < CacheCapacity) _cache.push_back(record);
}

void UIAtlasLoadVO::Clear() {
    _cache.clear();
}

void UIAtlasLoadVO::init(std::string newPath, Callback newCallBack, Value texture, Value newParam) {
    path = std::move(newPath);
    callBack = std::move(newCallBack);
    targetObject = std::move(texture);
    param = std::move(newParam);
}

}  // namespace zorva
