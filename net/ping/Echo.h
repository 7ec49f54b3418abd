#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zorva::net {

/// One echo request, sent when it is made.
class Echo {
public:
    /// An ICMP echo to an IPv4 address. Where the system denies that, it is never answered.
    static std::unique_ptr<Echo> SendIcmp(const std::string& ip);

    virtual ~Echo() = default;

    /// Milliseconds, once the answer is there.
    virtual std::optional<int> RoundTrip() = 0;
};

}  // namespace zorva::net
