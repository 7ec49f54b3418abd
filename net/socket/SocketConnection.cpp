/*
 * Runs the connection to a server and turns its outcomes and answers into one queue. Connect puts
 * a new Link in place and a thread waits for it in OnConnect, which starts the socket's threads;
 * their chunks pass through TryParse, Parse and Receive into `_responses`. `mutex` guards the
 * queue and `link`, and callbacks of a Link that has been replaced find that out under it and
 * change nothing. Where both locks are held, readerMutex is taken first. What a disconnect drops
 * is parked in `discarded` until Disconnect releases it.
 */
#include "net/socket/SocketConnection.h"

#include "base/TypeBuilder.h"
#include "core/json/JSONCensus.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"
#include "engine/device/Console.h"
#include "net/NetSettings.h"
#include "net/socket/SocketThread.h"
#include "net/wire/Frames.h"
#include "scripting/host/ScriptData.h"

namespace zorva::net {
namespace {

constexpr int _connectMaxTimes = 3;

// Gives 0 for errors that did not come from a socket call, as they carry no system code.
int CodeOf(const std::exception& error) {
    const auto* socketError = dynamic_cast<const SocketError*>(&error);
    return socketError ? socketError->code : 0;
}

/// What the records of one queued answer take besides its payload: the response, its instruction, the request's record
/// and the payload holder, each with the heads that the shared pointer and the allocator give it.
constexpr size_t recordBytes =
    sizeof(Response) + sizeof(Instruction) + sizeof(SocketClientVO) + sizeof(CJsonVO) + 4 * 32;

ByteSpan Filled(ByteSpan bytes, int count) {
    // The bound is one past the size because a completely filled buffer is valid: for 4096 bytes,
    // counts from 0 to 4096 pass.
    return bytes.first(CheckIndex(count, bytes.size() + 1));
}

/// What decoding a payload will build for the scripts: tables for JSON, else a text. Throws past the limit.
size_t DecodedBytesOf(const CJsonVO& payload) {
    // A plain text adds nothing here, since QueueCost already counts the payload's own bytes.
    if (!CJsonVO::CheckIsJson(payload.Bytes())) return 0;
    const std::string_view text = AsText(payload.Bytes());
    const JSONCensus census = JSONCensus::Of(text);
    if (census.isCut) {
        Throw<FormatError>("The answer of {} bytes nests deeper than {} levels", text.size(), JSONCensus::DeepestRead);
    }
    const size_t decoded = ScriptData::DecodedBytes(text.size(), census);
    if (decoded > NetSettings::MaxDecodedBytes()) {
        Throw<FormatError>("The answer of {} bytes would decode to {} bytes of tables, above the limit of {} bytes",
                           text.size(), decoded, NetSettings::MaxDecodedBytes());
    }
    return decoded;
}

}  // namespace

// The reader lives in the link, so half a frame left from an old connection cannot run into the
// first bytes of a new one.
struct SocketConnection::Link {
    /// Null while idle: there is a link all the same, so that a script can have bytes parsed.
    std::shared_ptr<Socket> _socket;
    // Weak because the callbacks given to the thread hold this link; a strong pointer back could
    // keep both alive for good.
    std::weak_ptr<SocketThread> _socketThread;

    std::string peer;  ///< Address and port, for the log.

    std::mutex readerMutex;  // Taken before the connection's.
    FrameReader reader;
};

void SocketConnection::Describe(TypeBuilder<SocketConnection>& type) {
    using Self = SocketConnection;
    // Copies under the lock, because the receive thread may push into the queue while a script
    // walks the list.
    const auto queued = [](Self& self) {
        const std::lock_guard lock(self.mutex);
        return List(self._responses.begin(), self._responses.end());
    };
    // The scripts' OnDisconnect is bound to Disconnect, which takes the lock itself. The private
    // method of that name expects the lock to be held already.
    type.StaticProperty("instance", &instance)
        .Constant("MAX_RESPONSE_HANDLE_NUM", MAX_RESPONSE_HANDLE_NUM)
        .Constant("STREAM_BUF_LEN", STREAM_BUF_LEN)
        .Method("Connect", &Self::Connect)
        .Method("Disconnect", &Self::Disconnect)
        .Method("OnDisconnect", &Self::Disconnect)
        .Method("SendMsg", &Self::SendMsg)
        .Method("WriteToSocket", &Self::WriteToSocket)
        .Method("ParseResponse", &Self::ParseResponse)
        .Method("OnResponse", &Self::OnResponse)
        .Method("DispatchResponse", &Self::DispatchResponse)
        .Method("DoResponse", &Self::DoResponse)
        .Method("SocketSendError", &Self::SocketSendError)
        .Method("ClearEvent", &Self::ClearEvent)
        .Method("isMainThread", &Self::isMainThread)
        .Method("ParseJsonString",
                [](Self&, std::string_view json, int dest, int cmd) { return ParseJsonString(json, dest, cmd); })
        .Method("DecompressCustomObjectByString",
                [](Self&, std::string_view text) { return DecompressCustomObjectByString(text); })
        .Property(
            "socketEventHandler", [](Self& self) { return self._socketEventHandler; }, &Self::SetSocketEventHandler)
        .Field("protocolEventHandler", &Self::protocolEventHandler)
        .Field("serverRealIP", &Self::serverRealIP)
        .Property("socket", [](Self& self) { return self.CurrentLink()->_socket; })
        .Property("connected", &Self::connected)
        .Property("responese", queued)
        .Property("GetResponsesCount", &Self::GetResponsesCount)
        .Property(
            "backType", [](Self& self) { return self.backType.load(); },
            [](Self& self, bool isBack) { self.backType = isBack; });
}

SocketConnection& SocketConnection::instance() {
    static SocketConnection connection;
    return connection;
}

SocketConnection::SocketConnection() : link(std::make_shared<Link>()) {
    LogManager::instance();  // Made first, it outlasts the threads.
}

SocketConnection::~SocketConnection() {
    Shutdown();
}

void SocketConnection::Connect(const std::string& serIp, int serPort) {
    threads.JoinFinished();
    // The lock made in the condition covers both branches. An attempt under way goes through
    // DropLink alone, since OnDisconnect would count it as failed and queue an event for it.
    if (const std::lock_guard lock(mutex); _connected) {
        OnDisconnect(false, true, SocketEvent::SOCKET_ERROR_CONNECT_CHECK);
    } else {
        DropLink();
    }
    std::string label = fmt::format("[{}:{}]", serIp, serPort);
    engine::Console::Log(fmt::format("CONNECTING {} ...", label));

    // The lookup can block for long, so it runs without the lock that the network threads need.
    const std::optional<IpAddress> address = FindAddress(serIp);
    if (!address) {
        const std::lock_guard lock(mutex);
        // A failed lookup is queued directly and leaves the count of failed attempts as it was.
        return QueueEvent(SocketEvent::CONNECT_FAIL, SocketEvent::SOCKET_CONNECT_GET_DNS_FAIL);
    }
    try {
        BeginAttempt(*address, serPort, std::move(label));
    } catch (const std::exception& error) {
        engine::Console::Log(fmt::format("Socket开始Connect错误: {}{}", error.what(), ErrorTrace(error)));
        const std::lock_guard lock(mutex);
        CountFailedAttempt(CodeOf(error));
    }
}

// Tries the name first and then the literal in serverRealIP. Each failure is only logged; an empty
// result leaves it to Connect to queue the event.
std::optional<IpAddress> SocketConnection::FindAddress(const std::string& serIp) const {
    try {
        return IpAddress::Resolve(serIp).at(0);
    } catch (const IoError& error) {
        LogManager::instance().LogNormal(
            fmt::format("SokcetConnection.Connect,DNS获取ip地址错误{},{}", error.what(), ErrorTrace(error)));
    }
    try {
        if (!serverRealIP.empty()) return IpAddress::Parse(serverRealIP);
    } catch (const IoError& error) {
        LogManager::instance().LogNormal(
            fmt::format("SokcetConnection.Connect,serverRealIP 修改:{},{}", error.what(), ErrorTrace(error)));
    }
    return std::nullopt;
}

void SocketConnection::BeginAttempt(const IpAddress& address, int port, std::string label) {
    LogManager::instance().LogNormal(fmt::format(
        "{}{}:{}] ...", address.IsV6() ? "ipv6 CONNECTING [" : "ipv4 CONNECTING [", address.ToString(), port));
    const LinkPtr attempt = std::make_shared<Link>();
    attempt->_socket = std::make_shared<Socket>(address.WithPort(port));
    // An IPv6 address contains colons itself, so brackets set it off from the port, as in
    // [::1]:80.
    attempt->peer = address.IsV6() ? fmt::format("[{}]:{}", address.ToString(), port)
                                   : fmt::format("{}:{}", address.ToString(), port);

    // Held from starting the thread until `link` is set. Otherwise a quick connect could compare
    // `link` too early, take itself for stale and give up without an event.
    const std::lock_guard lock(mutex);
    threads.Start([this, attempt, label = std::move(label)] { OnConnect(attempt, label); });
    link = attempt;
}

void SocketConnection::OnConnect(const LinkPtr& attempt, const std::string& label) {
    try {
        // Waits without the lock, so that the main thread can still drop the attempt, which shuts
        // the socket down and ends the wait.
        attempt->_socket->FinishConnect();
        // The threads can queue nothing until this lock is released, so CONNECT comes first.
        const std::lock_guard lock(mutex);
        // The attempt was dropped or replaced during the wait, so its outcome must not touch the
        // state of the one that followed.
        if (link != attempt) return;
        StartThreads(attempt);
        _currentConnectedTime = 0;
        _connected = true;
        QueueEvent(SocketEvent::CONNECT, 0);
        engine::Console::Log(fmt::format("SERVER {} CONNECTED SUCCESS...", label));
    } catch (const std::exception& error) {
        // Unwinding has already released the lock taken in the try block, so taking it again does
        // not deadlock.
        const std::lock_guard lock(mutex);
        if (link != attempt) return;
        // Puts an idle link in place, so that a later disconnect finds no socket and does not
        // count the same attempt a second time.
        DropLink();
        CountFailedAttempt(CodeOf(error));
        engine::Console::Log(fmt::format("Socket回调Connect后错误: {}{}", error.what(), ErrorTrace(error)));
    }
}

void SocketConnection::StartThreads(const LinkPtr& established) {
    // Runs on behalf of the socket's threads. The check keeps an error of an old connection from
    // ending the current one.
    const auto disconnect = [this, established](int errorId) {
        const std::lock_guard lock(mutex);
        if (link == established) OnDisconnect(true, true, errorId);
    };
    const SocketThread::Owner owner{
        .mayRead = [this, established] { return MayRead(*established); },
        .parse = [this, established](ByteSpan chunk) { return TryParse(*established, chunk, false); },
        .disconnect = disconnect,
        .isInBackground = [this] { return backType.load(); }};
    const auto socketThread = std::make_shared<SocketThread>(established->_socket, owner, backgroundLimitSeconds);
    established->_socketThread = socketThread;
    socketThread->Start(threads);
}

// The returned pointer owns the link, so it stays valid while the caller parses even if the
// connection is replaced meanwhile.
SocketConnection::LinkPtr SocketConnection::CurrentLink() const {
    const std::lock_guard lock(mutex);
    return link;
}

void SocketConnection::CountFailedAttempt(int errorCode) {
    // The count wraps at 3: the first and second failure in a row queue CONNECT_FAIL, the third
    // brings it to 0 and queues RE_CONECT_FAIL, and counting starts over. A successful connect
    // also resets it.
    _currentConnectedTime = (_currentConnectedTime + 1) % _connectMaxTimes;
    QueueEvent(_currentConnectedTime == 0 ? SocketEvent::RE_CONECT_FAIL : SocketEvent::CONNECT_FAIL, errorCode);
}

void SocketConnection::QueueEvent(const char* type, int errorId) {
    if (hasSocketHandler) _responses.push_back(std::make_shared<SocketEvent>(type, errorId));
}

void SocketConnection::Disconnect(bool isDispathEvent, bool isClearBufResponses, int errorId) {
    // Declared before the lock and so destroyed after it is released. Letting go of the items may
    // run code that needs the mutex, which must not be locked twice by one thread.
    std::vector<Item> released;
    const std::lock_guard lock(mutex);
    OnDisconnect(isDispathEvent, isClearBufResponses, errorId);
    released.swap(discarded);
}

void SocketConnection::Shutdown() {
    // The order matters: without a handler no further event is queued, the disconnect then shuts
    // the socket so that blocked threads come back, and the join waits without the lock, which
    // those threads may need in order to finish.
    ClearEvent();
    Disconnect(false, true, 0);
    threads.JoinAll();
}

void SocketConnection::OnDisconnect(bool isDispathEvent, bool isClearBufResponses, int errorId) {
    // The queue is cleared only when asked for; otherwise a new event is added behind what is
    // there.
    const bool hasDisconnectEvent = isClearBufResponses && ClearQueue(isDispathEvent);
    // Read before the lines below reset `_connected` and replace the link, after which an attempt
    // could no longer be told from an idle state.
    const bool wasAttempt = !_connected && link->_socket;
    if (_connected.exchange(false)) LogManager::instance().LogNormal(fmt::format("Socket连接断开 errorId:{}", errorId));
    _messageSn = 0;
    // The records are moved, not destroyed, because this may run on a network thread, and only the
    // main thread may let go of them.
    for (auto& [sn, client] : std::exchange(_clientDataTable, {})) discarded.push_back(std::move(client));

    // When ClearQueue kept an earlier event of a lost connection, no second one is added, so the
    // handler hears of the loss once.
    if (isDispathEvent && !hasDisconnectEvent) QueueEvent(SocketEvent::DISCONNECT, errorId);
    DropLink();
    // Queues a connect failure, provided a handler is set, even if isDispathEvent is false.
    if (wasAttempt) CountFailedAttempt(0);
}

/// Tells whether it kept the event of a lost connection.
bool SocketConnection::ClearQueue(bool keepsEvents) {
    // The first item of each kind is kept as a second reference while the queue itself moves to
    // `discarded`. The protocol error goes back ahead of the disconnect, whichever came first.
    Item protocolError, disconnect;
    for (Item& item : _responses) {
        const auto* event = dynamic_cast<const SocketEvent*>(item.get());
        if (!disconnect && event && event->IsDisconnect()) disconnect = item;
        if (!protocolError && dynamic_cast<const ProtocolEvent*>(item.get())) protocolError = item;
        discarded.push_back(std::move(item));
    }
    _responses.clear();
    queuedBytes = 0;
    if (!keepsEvents) return false;
    if (protocolError) {
        // The error carries over the cost it was queued with. Without this, the total would be too
        // low once the error is taken out and its cost subtracted.
        queuedBytes = static_cast<const ProtocolEvent&>(*protocolError).queuedBytes;
        _responses.push_back(protocolError);
    }
    if (disconnect) _responses.push_back(disconnect);
    return disconnect != nullptr;
}

void SocketConnection::DropLink() {
    // `link` is never left null, since other methods use it unchecked. Replacing it marks the old
    // link stale; its threads are told to end but not waited for here.
    const LinkPtr dropped = std::exchange(link, std::make_shared<Link>());
    if (const auto socketThread = dropped->_socketThread.lock()) socketThread->Destroy();
    if (dropped->_socket) dropped->_socket->Shutdown();
}

void SocketConnection::SendMsg(const Instruction& instruction) {
    Request request;
    request.dest = instruction.moduleId;
    request.cmd = instruction.cmd;
    request.value = instruction.serverData;
    {
        const std::lock_guard lock(mutex);
        if (!_connected) return;
        request.sn = _messageSn = NextSequenceNumber(_messageSn);
        // Recorded before the request is written, so that even an immediate answer finds its
        // client in Receive.
        _clientDataTable[request.sn] = SharedFrom(&instruction.Client());
    }
    // The lock was free for a moment. If the connection was lost in it, WriteToSocket would queue
    // another DISCONNECT event.
    if (_connected) WriteToSocket(request);
}

void SocketConnection::WriteToSocket(const Request& request) {
    if (const std::lock_guard lock(mutex); !_connected) {
        return _responses.push_back(
            std::make_shared<SocketEvent>(SocketEvent::DISCONNECT, SocketEvent::SOCKET_ERROR_SYSTEM_DISCONNECT));
    }
    // Names the step under way, so that the one handler below can log whether encoding or sending
    // failed.
    const char* failure = "Socket 发送消息错误: ";
    try {
        // Encoded without the lock, so that a large request does not hold up the receive thread.
        BytesPtr frame = EncodeRequest(request.sn, request.dest, request.cmd, EncodePayload(request.value));
        failure = "Socket  _socketThread 执行发送出现异常: ";
        const std::lock_guard lock(mutex);
        // Checked again because the connection may have ended during the encoding.
        if (!_connected) return;
        const auto socketThread = link->_socketThread.lock();
        // A thread that is already gone counts as a send error, and any nonzero code ends the
        // connection with an event.
        const int errorId =
            socketThread ? socketThread->SendToSocketAync(std::move(frame)) : SocketEvent::SOCKET_SEND_THREAD_ERROR;
        if (errorId != 0) OnDisconnect(true, true, errorId);
    } catch (const std::exception& error) {
        LogManager::instance().LogWarning(fmt::format("{}{}{}", failure, error.what(), ErrorTrace(error)));
    }
}

void SocketConnection::ParseResponse(ByteSpan srcBytes, int dataAvailable, int& dest, int& cmd) {
    // CurrentLink has released `mutex` before readerMutex is taken. The calls below take `mutex`
    // again inside it, which keeps the order of the two locks.
    const LinkPtr from = CurrentLink();
    const std::lock_guard lock(from->readerMutex);
    RequireRoomInQueue();
    Parse(*from, Filled(srcBytes, dataAvailable));
    dest = from->reader.dest;
    cmd = from->reader.cmd;
}

bool SocketConnection::OnResponse(const SocketStream& stream) {
    return !TryParse(*CurrentLink(), Filled(stream.Bytes(), stream.position), true);
}

// Needs the link's readerMutex, as the reader carries an unfinished frame over from one chunk to
// the next. Receive runs once for each frame completed.
void SocketConnection::Parse(Link& from, ByteSpan chunk) {
    from.reader.Read(chunk, [&](const ResponseFrame& frame) { Receive(from, frame); });
}

bool SocketConnection::TryParse(Link& from, ByteSpan chunk, bool isScripts) {
    const std::lock_guard lock(from.readerMutex);
    try {
        // The receive thread is held back by MayRead before it reads. Refusing its chunk here
        // would lose bytes already taken from the socket.
        if (isScripts) RequireRoomInQueue();
        Parse(from, chunk);
        return true;
    } catch (const std::exception& error) {
        LogManager::instance().LogError(
            fmt::format("Socket解析发送过来的数据包错误  包大小={}  dest={}  cmd={} : {},{}  peer={}", chunk.size(),
                        from.reader.dest, from.reader.cmd, error.what(), ErrorTrace(error), from.peer));
        return false;
    }
}

void SocketConnection::Receive(const Link& from, const ResponseFrame& frame) {
    std::shared_ptr<Response> response = responsePool.GetVO();
    response->dest = frame.dest;
    response->cmd = frame.cmd;
    response->sn = frame.sn;
    response->stateCode = frame.state;
    // Other states get no instruction: their payload is not read, and the request's record stays
    // in the table.
    if (frame.state == ResponseType::RESPONSE_CODE_SUCCESS ||
        frame.state == ResponseType::RESPONSE_CODE_SERVER_CLOSED) {
        std::shared_ptr<CJsonVO> payload;
        if (!frame.payload.empty()) {
            // Only payloads up to standardSize use a pooled holder; a larger one gets a holder of
            // its own.
            payload = frame.payload.size() > CJsonVO::standardSize ? std::make_shared<CJsonVO>() : payloadPool.GetVO();
            payload->Init(frame.dest, frame.cmd, frame.payload, frame.isCompressed);
            // May throw on depth or size. That happens before the queue and the client table are
            // touched, so a refused answer leaves both as they were.
            response->decodedBytes = DecodedBytesOf(*payload);
        }
        response->instruction = std::make_shared<Instruction>(frame.dest, frame.cmd, payload,
                                                              InstructionType::TYPE_RESIVE, 0, nullptr, false, -1, "");
        response->instruction->requestServerTime = frame.requestServerTime;
        response->instruction->serverDoTime = frame.serverDoTime;
        response->instruction->backType = backType;
    }

    // Stored with the answer, so that exactly the amount added to the total can be taken off
    // later.
    response->queuedBytes = QueueCost(*response);

    const std::lock_guard lock(mutex);
    // The connection was replaced while this frame was being decoded, so the answer belongs to
    // nobody and is dropped.
    if (link.get() != &from) return;
    if (response->instruction) {
        // Finding the record also removes it, so one request is matched once. A number without a
        // record leaves the client untouched.
        if (auto record = _clientDataTable.extract(frame.sn)) response->client = std::move(record.mapped());
    }
    queuedBytes += response->queuedBytes;
    _responses.push_back(std::move(response));
}

// Decides with two marks, so that reading does not flip on and off around one value. With a limit
// of 100 and a resume mark of 50, a queue of 101 pauses reading, 70 keeps it paused, and 50 lets
// it go on if the heap allows it.
bool SocketConnection::MayRead(Link& from) {
    const std::lock_guard readerLock(from.readerMutex);
    const std::lock_guard lock(mutex);
    const bool isQueueFull =
        queuedBytes > (isReadingPaused ? NetSettings::ResumeQueuedBytes() : NetSettings::maxQueuedBytes);
    const size_t goal = isReadingPaused ? heapMeasure.resumeGoal : heapMeasure.goal;
    // The heap was measured after the last hand-out, so what has been taken since and what still
    // waits are added to it. While the goal is SIZE_MAX, its starting value, this part never
    // pauses reading.
    isReadingPaused = isQueueFull || heapMeasure.heap + handedOutBytes + queuedBytes > goal;
    // Even when paused, a frame that still misses 10000 bytes is read further, while one that
    // misses 4096 or fewer waits, because the next read could complete it and add to the queue.
    return !isReadingPaused || from.reader.Missing() > STREAM_BUF_LEN;
}

void SocketConnection::RequireRoomInQueue() const {
    const std::lock_guard lock(mutex);
    // Only the hard limit counts here; the resume mark and the heap goals hold back the receive
    // thread alone.
    if (queuedBytes > NetSettings::maxQueuedBytes) {
        Throw<FormatError>(
            "The answers waiting to be handed out hold {} bytes, above the limit of {} bytes: hand them "
            "out before parsing more",
            queuedBytes, NetSettings::maxQueuedBytes);
    }
}

size_t SocketConnection::QueueCost(const Response& response) {
    const Instruction* answer = response.instruction.get();
    const auto* payload = answer ? answer->serverData.TryAs<CJsonVO>() : nullptr;
    const int bytes = payload ? payload->byteLength() : answer ? answer->byteLength : 0;
    // A payload of 1000 bytes that decodes to 5000 costs recordBytes plus 6000. An answer without
    // a payload still costs recordBytes, so a flood of empty answers reaches the limit too.
    return recordBytes + static_cast<size_t>(bytes) + response.decodedBytes;
}

void SocketConnection::SetSocketEventHandler(Callback handler) {
    _socketEventHandler = std::move(handler);
    const std::lock_guard lock(mutex);
    // A copy of the handler's state for QueueEvent, which may run on a network thread and so reads
    // this flag under the lock instead of the callback.
    hasSocketHandler = static_cast<bool>(_socketEventHandler);
}

// Stops new events from being queued through QueueEvent; what already waits in the queue stays
// there.
void SocketConnection::ClearEvent() {
    SetSocketEventHandler(nullptr);
    protocolEventHandler = nullptr;
}

int SocketConnection::GetResponsesCount() const {
    const std::lock_guard lock(mutex);
    // Counts events as well as answers, whereas QueuedBytes leaves out plain socket events, which
    // are queued without a cost.
    return static_cast<int>(_responses.size());
}

size_t SocketConnection::QueuedBytes() const {
    const std::lock_guard lock(mutex);
    return queuedBytes;
}

size_t SocketConnection::UnfreedBytes() const {
    const std::lock_guard lock(mutex);
    return heapMeasure.uncollected;
}

}  // namespace zorva::net
