#include "battle/module/BattleLibrary.h"

#include <array>

#include "battle/core/BattleEnvironment.h"
#include "battle/core/BattleRefMainManager.h"

namespace zorva::battle {
namespace {

class ModuleLibrary final : public BattleLibrary {
public:
    explicit ModuleLibrary(BattleHost& host) : environment(host) {}

    std::unique_ptr<BattleEntry> Instantiate(std::string_view typeName) override {
        return typeName == BattleEntry::TypeName ? std::make_unique<BattleRefMainManager>(environment) : nullptr;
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
