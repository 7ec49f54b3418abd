// The facade's operations by name. The table is a constant and no part of the type registry, so the loadable module
// needs no registration and leaves nothing behind when it is unloaded.

#include <algorithm>

#include "base/Convert.h"
#include "battle/core/BattleRefMainManager.h"
#include "core/json/JSONNode.h"

namespace zorva::battle {
namespace {

using Facade = BattleRefMainManager;
using ArgumentList = std::span<const Value>;

/// A value as a parameter, if it is of exactly that kind.
struct Argument {
    // The reference isn't owned. An Argument lives only inside the call expression that Caller
    // builds, while the caller's span still holds the value.
    const Value& value;

    // The branch is picked at compile time from the parameter's bare type. decltype(auto) keeps
    // what each branch yields, so a reference stays one and isn't copied on the way to the method.
    template <class T>
    decltype(auto) As() const {
        if constexpr (std::same_as<T, bool>) {
            return value.AsBool();
        } else if constexpr (std::same_as<T, float>) {
            return value.AsFloat();
        } else if constexpr (std::same_as<T, double>) {
            return value.AsDouble();
        } else if constexpr (std::same_as<T, std::string_view>) {
            return value.AsText();
        } else if constexpr (std::same_as<T, List>) {
            return Require(value.AsList());
        } else if constexpr (std::same_as<T, JSONNode>) {
            // An absent value becomes a default node here instead of going through the conversion.
            return value.IsAbsent() ? JSONNode() : FromValue<JSONNode>(value);
        } else {
            // A parameter of another type gets the value itself, so it must be Value or a type
            // that a const Value& converts to. Otherwise the table entry doesn't compile.
            return (value);
        }
    }
};

// Turns a method's signature into a function of one common shape, so that methods with different
// parameters fit in one table.
template <class Result, class... Parameters>
struct Caller {
    template <auto method>
    static Value Call(Facade& facade, ArgumentList arguments) {
        // The count must match exactly, as a member pointer carries no default arguments. The
        // check also has to come before the indexing below, since a span doesn't test its index.
        if (arguments.size() != sizeof...(Parameters)) {
            Throw<ArgumentError>("The battle's method takes {} arguments, not {}", sizeof...(Parameters),
                                 arguments.size());
        }
        // Expands to one converted argument for each parameter: for two, As of arguments[0] and As
        // of arguments[1]. Dropping const and & lets a const List& parameter find the List branch.
        // The language doesn't fix the order of the conversions, so with two bad arguments either
        // may be reported.
        const auto call = [&]<size_t... index>(std::index_sequence<index...>) {
            return (facade.*method)(Argument{arguments[index]}.As<std::remove_cvref_t<Parameters>>()...);
        };
        // A void call can't be passed to ToValue, so it answers with an empty value.
        if constexpr (std::is_void_v<Result>) {
            call(std::index_sequence_for<Parameters...>());
            return {};
        } else {
            return ToValue(call(std::index_sequence_for<Parameters...>()));
        }
    }
};

// Declared without a body, because it is named only inside decltype to deduce the result and
// parameter types.
template <class Result, class... Parameters>
Caller<Result, Parameters...> CallerOf(Result (Facade::*)(Parameters...));
// A const method has a different pointer type, which the overload above doesn't match.
template <class Result, class... Parameters>
Caller<Result, Parameters...> CallerOf(Result (Facade::*)(Parameters...) const);

// The plain function pointer for a table entry. An overloaded facade method can't be given here,
// since its name alone doesn't select one function.
template <auto method>
constexpr auto Calls = &decltype(CallerOf(method))::template Call<method>;

// Keeps a name callable without any effect. It ignores its arguments, so no count is wrong for it.
Value DoNothing(Facade&, ArgumentList) {
    return {};
}

struct Method {
    std::string_view name;
    // A pointer without state, which lets the table be a constant. The facade comes with each
    // call.
    Value (*call)(Facade&, ArgumentList);
};

/// Those of every host frame come first.
constexpr Method methods[] = {
    {"UpdateOther", DoNothing},
    {"FixedUpdate", DoNothing},
    {"Update", Calls<&Facade::Update>},
    {"GetUpdateData", Calls<&Facade::GetUpdateData>},
    {"ClearTask", Calls<&Facade::ClearTask>},
    {"CheckIsWin", Calls<&Facade::CheckIsWin>},
    {"InitBattleData", Calls<&Facade::InitBattleData>},
    {"InitLevelData", Calls<&Facade::InitLevelData>},
    {"SetCanCreateMonster", Calls<&Facade::SetCanCreateMonster>},
    {"SetIsUiBattle", Calls<&Facade::SetIsUiBattle>},
    {"SetEmbattleData", Calls<&Facade::SetEmbattleData>},
    {"RunReport", Calls<&Facade::RunReport>},
    {"ResetEmbattle", Calls<&Facade::ResetEmbattle>},
    {"Start", Calls<&Facade::Start>},
    {"Destroy", Calls<&Facade::Destroy>},
    {"ExitGame", Calls<&Facade::ExitGame>},
    {"CreatePlant", Calls<&Facade::CreatePlant>},
    {"RemovePlant", Calls<&Facade::RemovePlant>},
    {"PlayBigSkill", Calls<&Facade::PlayBigSkill>},
    {"GuidPlayBigSkill", Calls<&Facade::GuidPlayBigSkill>},
    {"GetHoney", Calls<&Facade::GetHoney>},
    {"TouchEntity", Calls<&Facade::TouchEntity>},
    {"GuideAddHoney", Calls<&Facade::GuideAddHoney>},
    {"GuidKillAllMonster", Calls<&Facade::GuidKillAllMonster>},
    {"CheckHasCreateCmd", Calls<&Facade::CheckHasCreateCmd>},
    {"HasReport", Calls<&Facade::HasReport>},
    {"Pause", Calls<&Facade::Pause>},
    {"Resume", Calls<&Facade::Resume>},
    {"SwitchSpeed", Calls<&Facade::SwitchSpeed>},
    {"GetHoneyNum", Calls<&Facade::GetHoneyNum>},
    {"GetKingTowerKilledCnt", Calls<&Facade::GetKingTowerKilledCnt>},
    {"GetKingTowerCollectedCnt", Calls<&Facade::GetKingTowerCollectedCnt>},
    {"GetWinZombieGuid", Calls<&Facade::GetWinZombieGuid>},
    {"GetWinZombieBaseId", Calls<&Facade::GetWinZombieBaseId>},
    {"GetWinZombieY", Calls<&Facade::GetWinZombieY>},
    {"GetAttackAndDefendsValues", Calls<&Facade::GetAttackAndDefendsValues>},
    {"GetTDLevelId", Calls<&Facade::GetTDLevelId>},
    {"GetEmbattlePlantIds", Calls<&Facade::GetEmbattlePlantIds>},
    {"GetJSONObject", Calls<&Facade::GetJSONObject>},
    {"IsUseIL", Calls<&Facade::IsUseIL>},
    {"Serialize", Calls<&Facade::Serialize>},
    {"JsonToByte", Calls<&Facade::JsonToByte>},
    {"RegisterActon", Calls<&Facade::RegisterActon>},
    {"SendAction", Calls<&Facade::SendAction>},
    {"ImpoertGenericTypes", Calls<&Facade::ImpoertGenericTypes>},
    {"TestFix64", DoNothing},
};

// Compares names exactly and from the front, so "Update" is found at the third comparison. The
// result points into the constant table and needs no release; null means an unknown name.
const Method* FindMethod(std::string_view name) {
    const Method* method = std::ranges::find(methods, name, &Method::name);
    return method == std::end(methods) ? nullptr : method;
}

}  // namespace

// Also true for the names that do nothing, and it says nothing about the number of arguments.
bool BattleRefMainManager::HasMethod(std::string_view name) const {
    return FindMethod(name) != nullptr;
}

// Looks the name up again on each call, then leaves the checks of count and kind to the entry's
// function.
Value BattleRefMainManager::Invoke(std::string_view name, ArgumentList arguments) {
    const Method* method = FindMethod(name);
    if (!method) Throw<KeyError>("The battle has no method {}", name);
    return method->call(*this, arguments);
}

}  // namespace zorva::battle
