/*
 * Makes the lifeline an object shares with its handles on first demand, clears its pointer when
 * the object retires or dies, and frees it with its last holder.
 */
#include "base/Object.h"

#include "base/Type.h"

namespace zorva {

void Lifeline::Release() {
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

Object::~Object() {
    if (Lifeline* line = lifeline.load(std::memory_order_acquire)) {
        line->object.store(nullptr, std::memory_order_release);
        line->Release();
    }
}

const Type& Object::GetType() const {
    return Type::Of(*this);
}

std::string Object::ToString() const {
    return GetType().Name();
}

void Object::Retire() {
    GetLifeline().object.store(nullptr, std::memory_order_release);
}

Lifeline& Object::GetLifeline() const {
    Lifeline* line = lifeline.load(std::memory_order_acquire);
    if (line) return *line;

    // Threads may race here: the loser's exchange puts the winner's pointer in `line`, and `made`
    // frees the spare.
    auto made = std::make_unique<Lifeline>(const_cast<Object*>(this));
    return lifeline.compare_exchange_strong(line, made.get(), std::memory_order_acq_rel) ? *made.release() : *line;
}

}  // namespace zorva
