#include "net/socket/SocketThread.h"

#include <array>

#include "engine/device/Console.h"
#include "net/socket/Messages.h"

namespace zorva::net {
namespace {

/// A steady clock that goes on while the device sleeps.
double SecondsSinceBoot() {
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void SocketThread::Start(ThreadGroup& threads) {
    threads.Start([self = shared_from_this()] {
        engine::RunGuarded("The send thread", [&] { self->SendLoop(); });
        self->isSending = false;
    });
    threads.Start([self = shared_from_this()] {
        engine::RunGuarded("The receive thread", [&] { self->ReceiveLoop(); });
        self->isReceiving = false;
    });
}

int SocketThread::SendToSocketAync(BytesPtr frame) {
    const std::lock_guard lock(mutex);
    if (_isEnd) return SocketEvent::SOCKET_SEND_CHECK_STOP;
    if (!isSending) return SocketEvent::SOCKET_SEND_THREAD_ERROR;
    if (!isReceiving) return SocketEvent::SOCKET_RECEIVE_THREAD_ERROR;
    _sendQueue.push_back(std::move(frame));
    return 0;
}

void SocketThread::Destroy() {
    const std::lock_guard lock(mutex);
    _isEnd = true;
    _sendQueue.clear();
    ended.notify_all();
}

void SocketThread::SendLoop() {
    for (; !_isEnd; Sleep(30)) {
        for (; const BytesPtr frame = TakeFrame(); Sleep(10)) SendFrame(*frame);
    }
}

BytesPtr SocketThread::TakeFrame() {
    const std::lock_guard lock(mutex);
    if (_sendQueue.empty()) return nullptr;
    BytesPtr frame = std::move(_sendQueue.front());
    _sendQueue.pop_front();
    return frame;
}

void SocketThread::SendFrame(ByteSpan frame) {
    constexpr int mostCalls = 100;
    try {
        for (int _sendCount = 0; !frame.empty() && _sendCount < mostCalls; ++_sendCount)
            frame = frame.subspan(_mSocket->Send(frame));
        if (!frame.empty()) owner.disconnect(SocketEvent::SOCKET_SEND_LENGTH_NOT_FIT);
    } catch (const SocketError& error) {
        owner.disconnect(error.code);
    } catch (const std::exception&) {
        owner.disconnect(SocketEvent::SOCKET_ERROR_SEND_ERROR);
    }
}

void SocketThread::ReceiveLoop() {
    for (; !_isEnd; Sleep(20)) {
        if (IsBackgroundTimeOver()) return owner.disconnect(SocketEvent::SOCKET_BACK_TYPE_TIME_OUT);
        if (owner.mayRead()) ReceiveChunk();
    }
}

bool SocketThread::IsBackgroundTimeOver() {
    if (!owner.isInBackground()) {
        _backTime.reset();
        return false;
    }
    if (!_backTime) _backTime = SecondsSinceBoot();
    return SecondsSinceBoot() - *_backTime > _checkOutTime;
}

void SocketThread::ReceiveChunk() {
    try {
        std::array<uint8_t, 4096> _receive;
        const size_t count = _mSocket->Receive(_receive);
        if (count == 0) return owner.disconnect(SocketEvent::SOCKET_RECEIVE_ZERO_LENGTH);
        if (!owner.parse(ByteSpan(_receive).first(count))) owner.disconnect(SocketEvent::SOCKET_ERROR_RESPONSE_ERROR);
    } catch (const SocketError& error) {
        owner.disconnect(error.code);
    } catch (const std::exception&) {
        owner.disconnect(SocketEvent::SOCKET_ERROR_RECEIVE_UNCATCH_ERROR);
    }
}

void SocketThread::Sleep(int milliseconds) {
    std::unique_lock lock(mutex);
    ended.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return _isEnd.load(); });
}

}  // namespace zorva::net
