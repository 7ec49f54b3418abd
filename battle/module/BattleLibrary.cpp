#include "battle/module/BattleLibrary.h"

#include <array>

#include "base/Callback.h"
#include "base/Convert.h"
#include "battle/core/BattleEnvironment.h"
#include "battle/core/BattleRefMainManager.h"

namespace zorva::battle {
namespace {

/// A callback of the client's, as the battle holds it.
class ClientCallable final : public Callable {
public:
    explicit ClientCallable(std::shared_ptr<Callable> target) : target(std::move(target)) {}

    Value Call(Arguments arguments) override { return target->Call(arguments); }

private:
    std::shared_ptr<Callable> target;
};

class ModuleLibrary final : public BattleLibrary {
public:
    explicit ModuleLibrary(BattleHost& host) : environment(host) {}

    std::unique_ptr<BattleEntry> Instantiate(std::string_view typeName) override {
        return typeName == BattleEntry::TypeName ? std::make_unique<BattleRefMainManager>(environment) : nullptr;
    }

    Value ImportJSON(const JSONNode& node) override { return ToValue(node); }

    Value ImportCallback(std::shared_ptr<Callable> callable) override {
        return Callback(std::make_shared<ClientCallable>(std::move(callable)));
    }

    std::optional<JSONNode> ExportJSON(const Value& value) override {
        const JSONNode* node = BoxedJSON(value);
        return node ? std::optional(*node) : std::nullopt;
    }

private:
    BattleEnvironment environment;
};

}  // namespace

extern "C" {

[[gnu::visibility("default")]] extern const auto ZorvaBattleModuleStamp = std::to_array(BattleModuleStamp);

[[gnu::visibility("default")]] BattleLibrary* ZorvaOpenBattleLibrary(BattleHost* host) {
    return new ModuleLibrary(*host);
}
}

}  // namespace zorva::battle
