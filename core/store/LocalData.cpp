/*
 * Passes store calls on to a `LocalFile` that exists only after `InitData`; until then writes and
 * removals do nothing and reads give an empty `Value`. `instance` hands out one store for the
 * process, and scripts reach that same object as `instance` and as `data`.
 */
#include "core/store/LocalData.h"

#include "base/TypeBuilder.h"

namespace zorva {
namespace {

LocalData::ScriptTableMaker scriptTableMaker = nullptr;

}  // namespace

void LocalData::Describe(TypeBuilder<LocalData>& type) {
    type.Constructor<>()
        .StaticMethod("instance", &instance)
        .StaticProperty("data", &instance)
        .Method("InitData", &LocalData::InitData)
        .Method("SetData", &LocalData::SetData)
        .Named("key", "value")
        .Method("GetData", &LocalData::GetData)
        .Named("key")
        .Indexer(&LocalData::GetData, &LocalData::SetData)
        .Method("Judge", &LocalData::Judge)
        .Named("key")
        .Method("RemoveKey", &LocalData::RemoveKey)
        .Named("key")
        .Method("ClearAll", &LocalData::ClearAll)
        .Method("GetDataLua", &LocalData::GetDataLua)
        .Named("value");
}

LocalData& LocalData::instance() {
    static auto* data = new LocalData;  // Never destroyed: threads may outlast static destructors.
    return *data;
}

void LocalData::SetScriptTableMaker(ScriptTableMaker maker) {
    scriptTableMaker = maker;
}

void LocalData::InitData() {
    // Made here and not in the constructor, because `LocalFile` asks for the persistent path as it
    // is built.
    if (!_localFile) _localFile.emplace();
}

void LocalData::SetData(std::string_view key, const Value& value) {
    if (_localFile) _localFile->SetData(key, value);
}

Value LocalData::GetData(std::string_view key) {
    return _localFile ? _localFile->GetData(key) : Value();
}

void LocalData::RemoveKey(std::string_view key) {
    if (_localFile) _localFile->RemoveKey(key);
}

void LocalData::ClearAll() {
    if (_localFile) _localFile->ClearAll();
}

Value LocalData::GetDataLua(const Value& value) const {
    // Asks for an open store although it only converts; without a maker, too, the result is an
    // empty `Value`.
    return _localFile && scriptTableMaker ? scriptTableMaker(value) : Value();
}

}  // namespace zorva
