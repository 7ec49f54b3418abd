/*
 * Enters the core's types in the type registry, under the names by which scripts and templates
 * find them. The base types go first, then the core's own and last the dictionaries. A type's
 * members come from a describing function, which is either passed along, as for JSON nodes, or
 * belongs to the type itself.
 */
#include "core/CoreTypes.h"

#include "base/TypeBuilder.h"
#include "core/PredefineUtil.h"
#include "core/collections/SerializableDictionary.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "core/events/EventManager.h"
#include "core/events/GameEventType.h"
#include "core/files/PersistentFileUtil.h"
#include "core/files/StreamingFileUtil.h"
#include "core/log/LogManager.h"
#include "core/log/TestLogManager.h"
#include "core/store/LocalData.h"

namespace zorva {
namespace {

/// Scripts can't make nodes, but they are handed some.
void DescribeJSONNode(TypeBuilder<JSONNode>& type) {
    type.Property("Count", &JSONNode::Count)
        .Property("Value", &JSONNode::Value)
        .Method("ToString", Overload<>(&JSONNode::ToString))
        .Method("ToString", Overload<int>(&JSONNode::ToString));
}

// The dictionaries that hold other dictionaries come after the plain ones.
void RegisterDictionaries() {
    Register<DictionaryKIntVString>("DictionaryKIntVString");
    Register<DictionaryKStringVBool>("DictionaryKStringVBool");
    Register<DictionaryKStringVFloat>("DictionaryKStringVFloat");
    Register<DictionaryKStringVString>("DictionaryKStringVString");
    Register<DictionaryKStringVDictionaryKIntVString>("DictionaryKStringVDictionaryKIntVString");
    Register<DictionaryKStringVDictionaryKStringVBool>("DictionaryKStringVDictionaryKStringVBool");
}

}  // namespace

void RegisterCoreTypes() {
    RegisterBaseTypes();
    Register<PredefineUtil>("PredefineUtil");
    Register<JSONNode>("JSONNode", DescribeJSONNode);
    Register<GameEventType>("GameEventType");
    // The prefix is part of the registered name only; the C++ types live in `zorva`. Scripts and
    // templates go by these strings, so renaming a class must leave its string alone.
    Register<EventManager>("GameFrameWork.EventManager");
    Register<EventData>("GameFrameWork.EventData");
    Register<LocalData>("GameFrameWork.LocalData");
    Register<PersistentFileUtil>("GameFrameWork.PersistentFileUtil");
    Register<StreamingFileUtil>("GameFrameWork.StreamingFileUtil");
    Register<SamePropertyObjectUtil>("GameFrameWork.SamePropertyObjectUtil");
    Register<LogVO>("GameFrameWork.LogVO");
    Register<Logger>("GameFrameWork.Logger");
    Register<LogManager>("GameFrameWork.LogManager");
    Register<TestLogManager>("GameFrameWork.TestLogManager");
    RegisterDictionaries();
}

}  // namespace zorva
