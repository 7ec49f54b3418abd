#pragma once

#include <condition_variable>
#include <deque>

#include "net/socket/Socket.h"
#include "net/socket/ThreadGroup.h"

namespace zorva::net {

/// The send thread and the receive thread of one live connection, which share this object with it. They report trouble
/// only by asking for a disconnect. Both pace themselves with short sleeps: the one after a read is a last answer's
/// chance to be dispatched before a close clears the queue.
class SocketThread : public std::enable_shared_from_this<SocketThread> {
public:
    /// The connection, as its threads see it.
    struct Owner {
        /// Gives false while the connection holds all that it may of what was read and a read could complete a frame:
        /// the pass then skips its read.
        std::function<bool()> mayRead;
        /// Gives false when the chunk can't be parsed.
        std::function<bool(ByteSpan chunk)> parse;
        std::function<void(int errorId)> disconnect;
        std::function<bool()> isInBackground;
    };

    SocketThread(std::shared_ptr<Socket> socket, Owner owner, double backgroundLimitSeconds)
        : _mSocket(std::move(socket)), owner(std::move(owner)), _checkOutTime(backgroundLimitSeconds) {}

    void Start(ThreadGroup& threads);
    /// Queues a frame. Gives 0, or the error id when the threads can't take it.
    int SendToSocketAync(BytesPtr frame);
    /// Drops the waiting frames and tells the threads to end.
    void Destroy();

private:
    void SendLoop();
    BytesPtr TakeFrame();
    void SendFrame(ByteSpan frame);
    void ReceiveLoop();
    bool IsBackgroundTimeOver();
    void ReceiveChunk();
    void Sleep(int milliseconds);

    const std::shared_ptr<Socket> _mSocket;
    const Owner owner;
    const double _checkOutTime;
    std::optional<double> _backTime;
    std::atomic<bool> isSending = true;
    std::atomic<bool> isReceiving = true;

    std::mutex mutex;
    std::condition_variable ended;
    std::atomic<bool> _isEnd = false;
    std::deque<BytesPtr> _sendQueue;
};

}  // namespace zorva::net
