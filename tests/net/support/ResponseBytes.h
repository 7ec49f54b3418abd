#pragma once

#include <bit>
#include <string>

namespace zorva::testing {

inline std::string BigEndian(uint64_t number, int size = 4) {
    std::string bytes;
    while (size-- > 0) bytes.push_back(static_cast<char>(number >> (8 * size)));
    return bytes;
}

/// A frame as the game server writes it, with the time stamps 1.5 and 2.5.
struct ResponseBytes {
    operator std::string() const {
        const std::string body = BigEndian(0) + BigEndian(sn) + BigEndian(dest) + BigEndian(cmd) + format + state +
                                 BigEndian(std::bit_cast<uint64_t>(1.5), 8) +
                                 BigEndian(std::bit_cast<uint64_t>(2.5), 8) + static_cast<char>(isCompressed) +
                                 BigEndian(payload.size()) + payload;
        return "\x91\x20\x13\x14" + BigEndian(body.size()) + body;
    }

    std::string payload;
    int sn = 0;
    int dest = 5;
    int cmd = 3;
    char state = 0;
    char format = 0;
    bool isCompressed = false;
};

}  // namespace zorva::testing
