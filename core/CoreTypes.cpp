#include "app/core/CoreTypes.h"

#include "app/core/PredefineUtil.h"
#include "app/core/collections/SerializableDictionary.h"
#include "app/core/convert/SamePropertyObjectUtil.h"
#include "app/core/events/EventManager.h"
#include "app/core/events/GameEventType.h"
#include "app/core/files/PersistentFileUtil.h"
#include "app/core/files/StreamingFileUtil.h"
#include "app/core/log/LogManager.h"
#include "app/core/log/TestLogManager.h"
#include "app/core/store/LocalData.h"
#include "base/TypeBuilder.h"

namespace zorva {
namespace {

/// Scripts can't make nodes, but they are handed some.
void DescribeJSONNode(TypeBuilder<JSONNode>& type) {
    type.Property("Count", &JSONNode::Count)
        .Property("Value", &JSONNode::Value)
        .Method("ToString", Overload<>(&JSONNode::ToString))
        .Method("ToString", Overload<int>(&JSONNode::ToString));
}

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
