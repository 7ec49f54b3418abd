#include "net/ping/Echo.h"

#include <linux/sockios.h>
#include <netinet/ip_icmp.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <unistd.h>

#include "net/socket/Socket.h"

namespace zorva::net {
namespace {

/// Uses a datagram socket, which needs no privilege: the kernel fills in the id and the checksum, and sorts the
/// replies.
class IcmpEcho final : public Echo {
public:
    explicit IcmpEcho(const IpAddress& peer)
        : descriptor(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP)) {
        if (descriptor < 0) return;
        ArrivalTime();  // The first question makes the kernel stamp what arrives, since we look only now and then.
        const icmphdr request{.type = ICMP_ECHO};
        gettimeofday(&sentAt, nullptr);
        sendto(descriptor, &request, sizeof request, 0, peer.Native(), peer.Size());
    }

    ~IcmpEcho() override {
        if (descriptor >= 0) close(descriptor);
    }

    std::optional<int> RoundTrip() override {
        icmphdr reply;
        if (!roundTrip && descriptor >= 0 && recv(descriptor, &reply, sizeof reply, 0) > 0) {
            const timeval arrivedAt = ArrivalTime();
            timeval span;
            timersub(&arrivedAt, &sentAt, &span);
            roundTrip = std::max(0, static_cast<int>(span.tv_sec * 1000 + span.tv_usec / 1000));
        }
        return roundTrip;
    }

private:
    timeval ArrivalTime() const {
        timeval stamp;
        if (ioctl(descriptor, SIOCGSTAMP, &stamp) != 0) gettimeofday(&stamp, nullptr);
        return stamp;
    }

    int descriptor;
    timeval sentAt{};
    std::optional<int> roundTrip;
};

}  // namespace

std::unique_ptr<Echo> Echo::SendIcmp(const std::string& ip) {
    return std::make_unique<IcmpEcho>(IpAddress::Parse(ip));
}

}  // namespace zorva::net
