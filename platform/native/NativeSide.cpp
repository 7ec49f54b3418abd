#include "platform/native/NativeSide.h"

#include "engine/Engine.h"
#include "engine/device/Console.h"
#include "engine/scene/GameObject.h"
#include "platform/desktop/DesktopDevice.h"

namespace zorva {

using namespace engine;

NativeSide& NativeSide::Current() {
    return Engine::Get<NativeSide>();
}

NativeSide::NativeSide() : device(std::make_unique<DesktopDevice>(*this)) {
    Engine::Current().At(FramePhase::Input).Add([this] { DeliverMessages(); });
}

NativeSide::~NativeSide() = default;

NativeClassPtr NativeSide::FindClass(std::string_view name) const {
    const NativeClassPtr* found = classes.Find(name);
    return found ? *found : nullptr;
}

void NativeSide::PostMessage(std::string object, std::string method, std::string text) {
    const std::lock_guard guard(messagesLock);
    messages.push_back({std::move(object), std::move(method), std::move(text)});
}

void NativeSide::DeliverMessages() {
    std::unique_lock guard(messagesLock);
    const std::vector<Message> arrived = std::exchange(messages, {});
    guard.unlock();

    for (const Message& message : arrived) {
        const GameObject* receiver = GameObject::Find(message.object);
        if (!receiver || !receiver->SendMessage(message.method, message.text)) {
            Console::LogWarning(fmt::format("Nothing received the message {}.{}", message.object, message.method));
        }
    }
}

}  // namespace zorva
