/*
 * Gives scripts the calls of the iOS bridge, with fixed answers or no effect, and passes SDK calls
 * on by name to static methods registered on its own type.
 */
#include "platform/bridges/IosBright.h"

#include "base/TypeBuilder.h"
#include "core/convert/SamePropertyObjectUtil.h"
#include "engine/device/Console.h"

namespace zorva {

using engine::Console;

void IosBright::Describe(TypeBuilder<IosBright>& type) {
    type.Base<NativeMessageReceiver>()
        .StaticField("instance", &instance)
        .Method("CallSDKHandler", &IosBright::CallSDKHandler, {Value()})
        .Method("qoEventError", &IosBright::SDKEventError)
        .Method("GetLanguageAndCountry", &IosBright::GetLanguageAndCountry)
        .Method("GetAdId", &IosBright::GetAdId);
    // Scripts call these, and they do nothing in this build.
    for (const char* name : {"OpenAlbum", "SetTextToClipboard"}) type.Method(name, [](IosBright&, const Rest&) {});
}

void IosBright::CallSDKHandler(std::string_view funName, std::optional<std::string_view> data) {
    Console::Log(fmt::format("IosBright.CallSDKHandler:{}", funName));
    if (data) Console::Log(fmt::format("IosBright.CallSDKHandler:data{}", *data));

    const Type& type = TypeOf<IosBright>();
    const MethodInfo* method = type.FindMethod(funName);
    // Only a static method that this very type owns may be called. `GetAdId` is refused because it
    // needs an object, and a method that belongs to the base type is refused too.
    if (!method || !method->isStatic || method->owner != &type) {
        Console::Log(fmt::format("IosBright.CallSDKHandler 调用的方法不存在 funName : {}", funName));
        return;
    }
    Console::Log(fmt::format("IosBright.CallSDKHandler call funName : {}", funName));
    // Absent and empty data both lead to a call without arguments; only the log above tells them
    // apart.
    type.Invoke({}, funName, data.value_or("").empty() ? List() : List{*data});
}

std::string IosBright::GetLanguageAndCountry() const {
    return ObjectToJsonString(MakeTable({{"value", ""}, {"platform", "ios"}}));
}

}  // namespace zorva
