/*
 * Records hooks as text and lets a test react to a single one of them.
 */
#include "tests/engine/scene/Probe.h"

#include "base/TypeBuilder.h"

namespace zorva::engine {

void Probe::Describe(TypeBuilder<Probe>& type) {
    type.Base<Behaviour>().Method("Hear", &Probe::Note).Method("Ping", [](Probe& self) { self.Note("Ping"); });
}

void Probe::Note(const std::string& hook) {
    const std::string entry = GetName() + "." + hook;
    trace += (trace.empty() ? "" : " ") + entry;
    // The action is taken out before it runs, so it runs once and may itself cause further
    // entries, even the same one.
    if (const auto action = actions.extract(entry)) action.mapped()();
}

ProbeTest::ProbeTest() {
    // The scene texts refer to the probe by this name.
    Register<Probe>("Test.Probe");
    Probe::trace.clear();
}

GameObject* ProbeTest::Add(std::string name, GameObject* parent) {
    return Spawn<Probe>(std::move(name), parent ? parent->GetTransform() : nullptr)->GetGameObject();
}

}  // namespace zorva::engine
