// The main thread's half of SocketConnection: handing out what its threads have queued.

#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "net/NetSettings.h"
#include "net/commands/AppFrame.h"
#include "net/commands/GameCommandBase.h"
#include "net/socket/SocketConnection.h"
#include "net/wire/Frames.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/LuaSvr.h"
#include "scripting/lua/LuaState.h"

namespace zorva::net {
namespace {

/// Null for a state that raises no event.
const char* DescriptionOf(int8_t state) {
    switch (state) {
        case ResponseType::RESPONSE_CODE_ERROR: return "ERROR(程序异常)";
        case ResponseType::RESPONSE_CODE_RESOLVE_ERROR: return "命令解析错误";
        case ResponseType::RESPONSE_CODE_NO_RIGHT: return "没有权限";
        case ResponseType::RESPONSE_CODE_AUTH_CODE_ERROR: return "验证码错";
        case ResponseType::RESPONSE_CODE_SERVER_CLOSED: return "服务器维护";
        case ResponseType::RESPONSE_CODE_TIME_OUT: return "超时";
        case ResponseType::UNKNOWN_CMD: return "命令未定义";
        case ResponseType::UNKNOWN_SERVER: return "找不到服务器";
        case ResponseType::NETWORK_ERROR: return "网络异常";
        default: return nullptr;
    }
}

}  // namespace

void SocketConnection::DispatchResponse() {
    threads.JoinFinished();
    std::optional<std::string> lastAnswer;  // Not the answer itself, which would keep its tables from the collector.
    const auto begun = std::chrono::steady_clock::now();
    // The hand-out and then the collector take their time from one share of the main thread's.
    const auto until =
        std::max(begun + NetSettings::leastHandOutTime,
                 LuaManager::luaSvr ? LuaManager::luaSvr->State().Pacer().HostTime().Begin(begun) : begun);
    try {
        for (int taken = 0; taken < MAX_RESPONSE_HANDLE_NUM; ++taken) {
            // One large answer is all that a frame decodes: a second would wait a whole decode more.
            if (taken > 0 && std::chrono::steady_clock::now() >= until) break;
            Item item = TakeItem();
            if (!item) break;
            if (const auto* response = dynamic_cast<const Response*>(item.get())) {
                lastAnswer = response->instruction ? std::optional(response->instruction->Address()) : std::nullopt;
                DoResponse(std::static_pointer_cast<Response>(std::move(item)));
            } else {
                DispatchEvent(std::move(item));
            }
        }
        // In every call, for all that the calls before let go of too. After a failure, in the next call.
        if (LuaManager::luaSvr) {
            std::optional<CollectorPacer::Wait> wait = HeapWaitedFor();
            if (wait) wait->until = until;
            LuaManager::luaSvr->State().Pacer().Step(std::exchange(decodedLetGo, 0), wait);
        } else {
            decodedLetGo = 0;  // A VM that closed freed all.
        }
    } catch (const std::exception& error) {
        const std::string head = lastAnswer ? fmt::format("【Socket 派发消息错误】:{},解析出现问题 请检查", *lastAnswer)
                                            : "Socket 派发消息错误: ";
        LogManager::instance().LogWarning(fmt::format("{}{},{}", head, error.what(), ErrorTrace(error)));
    }
    if (LuaManager::luaSvr) LuaManager::luaSvr->State().Pacer().HostTime().End();
    PublishHeap();
}

SocketConnection::Item SocketConnection::TakeItem() {
    std::vector<Item> released;
    const std::lock_guard lock(mutex);
    released.swap(discarded);
    if (_responses.empty()) return nullptr;
    Item oldest = std::move(_responses.front());
    _responses.pop_front();
    size_t cost = 0;
    if (auto* response = dynamic_cast<Response*>(oldest.get())) {
        cost = std::exchange(response->queuedBytes, 0);
    } else if (auto* error = dynamic_cast<ProtocolEvent*>(oldest.get())) {
        cost = std::exchange(error->queuedBytes, 0);
    }
    queuedBytes -= cost;
    handedOutBytes += cost;
    return oldest;
}

std::optional<CollectorPacer::Wait> SocketConnection::HeapWaitedFor() const {
    const std::lock_guard lock(mutex);
    if (!isReadingPaused || queuedBytes > NetSettings::ResumeQueuedBytes()) return std::nullopt;
    return CollectorPacer::Wait{.pendingBytes = queuedBytes, .headroom = NetSettings::maxQueuedBytes};
}

void SocketConnection::PublishHeap() {
    HeapMeasure measure;
    if (LuaManager::luaSvr) {
        CollectorPacer& pacer = LuaManager::luaSvr->State().Pacer();
        measure = {.heap = LuaManager::luaSvr->State().HeapBytes(),
                   .goal = pacer.Goal(NetSettings::maxQueuedBytes),
                   .resumeGoal = pacer.ResumeGoal(NetSettings::maxQueuedBytes),
                   .uncollected = decodedLetGo + pacer.UncollectedBytes()};
    }
    const std::lock_guard lock(mutex);
    heapMeasure = measure;
    handedOutBytes = 0;
}

void SocketConnection::DispatchEvent(Item item) {
    GameCommandBase::ClearWait();
    const auto* protocolError = dynamic_cast<const ProtocolEvent*>(item.get());
    if (protocolError && protocolError->response) LetGoOfDecoded(*protocolError->response);
    const Callback handler = protocolError ? protocolEventHandler : _socketEventHandler;  // It may replace itself.
    if (!handler) return;
    handler(item);
    if (!protocolError) return;

    std::shared_ptr<Response> response = protocolError->response;
    item.reset();
    responsePool.AddVO(std::move(response));
}

void SocketConnection::DoResponse(std::shared_ptr<Response> response) {
    if (Require(response).instruction) DecodeAnswer(*response);
    if (response->stateCode == ResponseType::RESPONSE_CODE_SUCCESS) {
        LetGoOfDecoded(*response);
        AppFrame::instance().SendSocketInstruction(Require(InstructionPtr(response->instruction)));
        return responsePool.AddVO(std::move(response));
    }
    const char* description = DescriptionOf(response->stateCode);
    if (!description || !protocolEventHandler) return LetGoOfDecoded(*response);
    auto error = std::make_shared<ProtocolEvent>(ProtocolEvent::PROTOCOL_STATE_ERROR, response->stateCode, description,
                                                 response);
    // It waits behind all that came before it, decoded, and so it counts as its answer did.
    error->queuedBytes = QueueCost(*response);
    const std::lock_guard lock(mutex);
    queuedBytes += error->queuedBytes;
    _responses.push_back(std::move(error));
}

void SocketConnection::LetGoOfDecoded(const Response& response) {
    decodedLetGo += response.builtBytes;
}

void SocketConnection::DecodeAnswer(Response& response) {
    Instruction& answer = *response.instruction;
    if (const auto request = std::exchange(response.client, nullptr)) {
        answer.Client().clientData = request->clientData;
        answer.Client().isShowLoading = request->isShowLoading;
        answer.Client().clientSendTime = request->clientSendTime;
    }
    if (auto payload = SharedFrom(answer.serverData.TryAs<CJsonVO>())) {
        // What the scripts let go of later is what this built, measured: the count made as it was read is its most,
        // and may be twice as much. A large answer's is measured with the collector held, since a sweep meanwhile
        // could hide much of it; a small one's may be short by no more than itself.
        if (LuaManager::luaSvr) {
            response.builtBytes =
                LuaManager::luaSvr->State().HeapGrowthOf([&] { answer.serverData = payload->DoHandler(); },
                                                         response.decodedBytes >= CollectorPacer::LargeLetGoBytes);
        } else {
            answer.serverData = payload->DoHandler();
        }
        answer.byteLength = payload->byteLength();
        payloadPool.AddVO(std::move(payload));
    }
}

void SocketConnection::SocketSendError(int errorId) {
    if (const Callback handler = _socketEventHandler)
        handler(std::make_shared<SocketEvent>(SocketEvent::SEND_ERROR, errorId));
}

}  // namespace zorva::net
