#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace zorva::net {

/// Deployment settings of the network layer.
struct NetSettings {
    static constexpr size_t DefaultMaxInflatedBytes = size_t{64} << 20;
    static constexpr size_t DefaultMaxFrameBytes = size_t{64} << 20;
    static constexpr size_t DefaultMaxQueuedBytes = size_t{64} << 20;

    /// The most that a compressed answer, or a compressed text that a script has decoded, may inflate to. A peer
    /// could otherwise make a few kilobytes fill the memory.
    static inline size_t maxInflatedBytes = DefaultMaxInflatedBytes;
    /// The longest frame that the game server may send, counted as its length field counts (all after that field).
    /// A longer one is refused at its head, before any of it is held.
    static inline size_t maxFrameBytes = DefaultMaxFrameBytes;
    /// The most that the answers read but not yet handed out may hold before the receive thread stops reading,
    /// counted as their payloads' bytes (inflated), what decoding them will build and a fixed cost for the records of
    /// each; and with them what decoding the answers handed out built, until the collector may have freed it. A server
    /// could otherwise push small frames faster than 30 a frame are handed out, or large ones faster than the collector
    /// frees what they build, until the memory is full. Past it the receive thread makes no read that could complete a
    /// frame, the system's receive buffer fills and the server's sends wait, until the hand-out and the collector have
    /// brought the count down to `ResumeQueuedBytes`. So the queue holds at most this and, on top, what one read of
    /// 4,096 bytes completes: the frame it ends and those after it in the chunk, each within its own bounds. Beside it
    /// are the frame being read, and what a script's own chunk adds when it has bytes parsed while the waiting answers
    /// are within the limit. "May have freed" is three of the VM's cycles after the tables were let go of, less what
    /// the collector's steps freed meanwhile. No answer is refused for it.
    static inline size_t maxQueuedBytes = DefaultMaxQueuedBytes;
    /// The low mark at or below which a paused receive thread reads again: half the limit. Between the two marks it
    /// keeps what it is doing, so that it does not stop and start on every pass, and the hand-out still has half a
    /// limit of answers to work through while the reads pick up again.
    static size_t ResumeQueuedBytes() { return maxQueuedBytes / 2; }

    /// The hand-out's least time in a frame however fast the frames come, beside its share of the main thread's
    /// wall-clock time (`MainThreadShare`, shared with the collector): thirty small pushes take under 5 ms here, and
    /// with 5 ms 60,000 lines of the sample's chat sent at once show as soon as without a budget. Once a frame's
    /// hand-out has spent its time it takes no further item, though it always takes one, and 30 are still the most. An
    /// answer is decoded as it is handed out, some 1 s for one of 16 MiB of rows: a second large one waits for the
    /// next frame rather than making this one twice as late.
    static inline std::chrono::microseconds leastHandOutTime{5000};

    /// What decoding an honest answer builds for the scripts, for each byte of its text, at most: a list of small
    /// records counts 12, with the text and the decoder's copy of it. One of empty tables counts 34, and took 2 GB for
    /// an answer of 64 MiB.
    static constexpr size_t DecodedBytesPerTextByte = 12;
    /// The most that decoding one answer may build, counted before it is built: what an honest answer of the longest
    /// text that may arrive builds. Past it the connection drops as for a damaged answer.
    static size_t MaxDecodedBytes() { return DecodedBytesPerTextByte * std::max(maxInflatedBytes, maxFrameBytes); }
};

}  // namespace zorva::net
