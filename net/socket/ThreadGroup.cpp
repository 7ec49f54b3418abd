#include "net/socket/ThreadGroup.h"

#include "engine/device/Console.h"

namespace zorva::net {

void ThreadGroup::Start(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    Member& member = members.emplace_back();
    member.thread = std::jthread([&member, work = std::move(work)]() mutable {
        engine::RunGuarded("A socket thread", std::exchange(work, nullptr));
        member.isFinished = true;
    });
}

void ThreadGroup::JoinFinished() {
    const std::lock_guard lock(mutex);
    members.remove_if([](const Member& member) { return member.isFinished.load(); });
}

void ThreadGroup::JoinAll() {
    while (true) {
        std::list<Member> joining;  // Joined when it goes, after the lock.
        const std::lock_guard lock(mutex);
        if (members.empty()) return;
        joining.swap(members);
    }
}

}  // namespace zorva::net
