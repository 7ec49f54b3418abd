#pragma once

#include <unordered_map>

#include "base/Callback.h"
#include "net/socket/Payloads.h"
#include "net/socket/ThreadGroup.h"
#include "scripting/lua/CollectorPacer.h"

namespace zorva::net {

class IpAddress;
class SocketStream;
struct ResponseFrame;

/// The one connection to the game server. Scripts decide when to connect; all that comes back, answers and events
/// alike, waits in one queue for DispatchResponse. Its operations are for the main thread.
class SocketConnection : public Object {
public:
    static void Describe(TypeBuilder<SocketConnection>& type);
    static SocketConnection& instance();

    static constexpr int MAX_RESPONSE_HANDLE_NUM = 30;
    static constexpr int STREAM_BUF_LEN = 4096;

    SocketConnection();
    ~SocketConnection() override;

    /// Blocks for the name lookup only; the outcome arrives as an event. It ends a connection or an attempt under way
    /// without one.
    void Connect(const std::string& serIp, int serPort);
    /// With `isClearBufResponses` all that is queued goes, though with `isDispathEvent` the first protocol error and
    /// the first event of a lost connection stay. An attempt under way counts as failed.
    void Disconnect(bool isDispathEvent, bool isClearBufResponses, int errorId);
    /// Disconnects in silence, drops the handlers and waits for the threads.
    void Shutdown();

    /// Without a connection the instruction is dropped.
    void SendMsg(const Instruction& instruction);
    void WriteToSocket(const Request& request);

    /// Queues the answers in a chunk, as the receive thread does. Throws when the bytes are no frames, and, reading
    /// nothing of them, while the answers waiting to be handed out count more than the queue's limit: the caller is
    /// the thread that hands them out, so it is told rather than made to wait.
    void ParseResponse(ByteSpan srcBytes, int dataAvailable, int& dest, int& cmd);
    /// The same for a stream's bytes up to its position; logs a failure and gives true for it.
    bool OnResponse(const SocketStream& stream);

    /// Once a frame: hands out at most 30 queued items. A failing handler is logged, and the rest wait.
    void DispatchResponse();
    void DoResponse(std::shared_ptr<Response> response);
    /// Calls the socket handler at once.
    void SocketSendError(int errorId);

    /// An event is only queued while its handler is set.
    void SetSocketEventHandler(Callback handler);
    void ClearEvent();

    bool connected() const { return _connected; }
    int GetResponsesCount() const;
    /// What the answers waiting to be handed out count for, against the queue's limit.
    size_t QueuedBytes() const;
    /// What decoding the answers handed out built, until the collector may have freed it.
    size_t UnfreedBytes() const;
    bool isMainThread() const { return std::this_thread::get_id() == mainThread; }

    Callback protocolEventHandler;
    /// An address literal to use when the name does not resolve.
    std::string serverRealIP;
    /// Whether the app is in the background.
    std::atomic<bool> backType = false;
    /// Once that long in the background, a connection is dropped after its next read.
    double backgroundLimitSeconds = 180;

private:
    /// One attempt, and the connection that comes of it. Its threads share it, and find it stale when it is not `link`.
    struct Link;
    using LinkPtr = std::shared_ptr<Link>;
    using Item = std::shared_ptr<Object>;

    std::optional<IpAddress> FindAddress(const std::string& serIp) const;
    void BeginAttempt(const IpAddress& address, int port, std::string label);
    void OnConnect(const LinkPtr& attempt, const std::string& label);
    void StartThreads(const LinkPtr& established);
    LinkPtr CurrentLink() const;

    void Parse(Link& from, ByteSpan chunk);
    /// A script's chunk, unlike the receive thread's, needs room in the queue.
    bool TryParse(Link& from, ByteSpan chunk, bool isScripts);
    void Receive(const Link& from, const ResponseFrame& frame);
    /// Whether the receive thread may read: not once the answers waiting count more than the queue's limit, nor once
    /// the script VM's heap with them on it is past the collector's goal, and then not again until the hand-out has
    /// brought them under the queue's low mark and the collector the heap under its resume goal. Until then the
    /// system's buffer fills and the server's sends wait. A read that cannot complete the frame under way adds nothing
    /// to the queue, and is made all the same, so that a long frame has come but for its last read when the hand-out
    /// and the collector have caught up.
    bool MayRead(Link& from);
    void RequireRoomInQueue() const;

    /// What an answer counts for in the queue: its payload's bytes, inflated, what decoding them builds, and its
    /// records.
    static size_t QueueCost(const Response& response);
    /// Its cost moves from the waiting answers to those handed out.
    Item TakeItem();
    /// While the reads wait for the collector alone, the answers waiting would let them go on: what they wait for.
    std::optional<CollectorPacer::Wait> HeapWaitedFor() const;
    /// Tells the receive thread what the script VM's heap holds and its goals, after each hand-out.
    void PublishHeap();
    void DispatchEvent(Item item);
    void DecodeAnswer(Response& response);
    /// Notes what decoding the answer built, which the scripts are done with once it has been handed out or dropped.
    void LetGoOfDecoded(const Response& response);

    // These need the lock.
    void OnDisconnect(bool isDispathEvent, bool isClearBufResponses, int errorId);
    bool ClearQueue(bool keepsEvents);
    void DropLink();
    void CountFailedAttempt(int errorCode);
    void QueueEvent(const char* type, int errorId);

    const std::thread::id mainThread = std::this_thread::get_id();
    Callback _socketEventHandler;
    SocketResponsePool responsePool;
    CJsonPool payloadPool;

    mutable std::mutex mutex;
    LinkPtr link;
    std::atomic<bool> _connected = false;
    bool hasSocketHandler = false;
    int _messageSn = 0;
    int _currentConnectedTime = 0;  ///< Failed attempts in a row.
    std::unordered_map<int, std::shared_ptr<SocketClientVO>> _clientDataTable;
    std::deque<Item> _responses;
    size_t queuedBytes = 0;  ///< What the answers and the errors made of them in `_responses` count for.
    /// What the items taken by the hand-out under way count for, until the heap is measured after it.
    size_t handedOutBytes = 0;
    /// The script VM's heap and its goals as the last hand-out left them; with no VM nothing waits for it.
    struct HeapMeasure {
        size_t heap = 0;
        size_t goal = SIZE_MAX;
        size_t resumeGoal = SIZE_MAX;
        size_t uncollected = 0;
    } heapMeasure;
    bool isReadingPaused = false;
    /// What a disconnect dropped. It may hold anything of the scripts', so only the main thread lets go of it.
    std::vector<Item> discarded;

    /// What decoding the answers let go of since the last call built, for the collector. Main thread only.
    size_t decodedLetGo = 0;

    ThreadGroup threads;
};

}  // namespace zorva::net
