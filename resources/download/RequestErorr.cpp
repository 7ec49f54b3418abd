/*
 * Turns a failed on-demand download into a statistics event and a line of text, and keeps a
 * running failure count in the local store.
 */
#include "resources/download/RequestErorr.h"

#include "base/Numbers.h"
#include "core/log/ErrorTrace.h"
#include "core/store/LocalData.h"
#include "engine/device/Console.h"
#include "platform/telemetry/BigDataManager.h"
#include "resources/version/ResVO.h"

namespace zorva {

int RequestErorr::SetOverTimeCount() {
    constexpr char key[] = "DownOverTimeCount";
    LocalData& store = LocalData::instance();
    try {
        // The first call finds no key and stores 0, the second stores 1, so a result of 2 means
        // that two failures came earlier.
        const int count = store.Judge(key) ? WrappingAdd(store.GetData(key).AsInt32(), 1) : 0;
        store.SetData(key, count);
        return count;
    } catch (const Error& failure) {
        engine::Console::Log(fmt::format("{},{}", failure.what(), ErrorTrace(failure)));
        return 0;
    }
}

void RequestErorr::SendStatistics(const ResVO& record, std::string_view url) const {
    // Building the event raises the stored count, so call this once for each failure.
    BigDataManager::instance().Send({{"type", BigDataType::DYNAMIC_DOWN_ERROR},
                                     {"fileName", record.name},
                                     {"url", url},
                                     {"error", error()},
                                     {"overCount", SetOverTimeCount()}});
}

std::string RequestErorr::Message(const ResVO& record, std::string_view url) const {
    return fmt::format("动态资源下载失败：error:{},name:{},url:{}", error(), record.name, url);
}

}  // namespace zorva
