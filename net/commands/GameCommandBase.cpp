/*
 * Wraps each command's script handlers with the waiting panel and logging. `RegisterHandler` keeps
 * the script's handlers in `commands` and gives the router the default ones. On sending, the
 * default logs, opens the panel and calls the script; on an answer it closes the panel, logs and
 * calls the script. Result codes are turned into localized text at the end of the file.
 */
#include "net/commands/GameCommandBase.h"

#include <unordered_set>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/log/LogManager.h"
#include "engine/device/Console.h"
#include "scripting/host/GameGlobalData.h"
#include "ui/localization/XLocalizationManager.h"

namespace zorva::net {
namespace {

constexpr char waitPanels[] = "WaitingPanelManager";

// Shared by all modules, so a log text must be unique across them and not just within one.
std::unordered_set<std::string> _allTxtList;

std::string WaitKey(const Instruction& instruction) {
    return "CommandWait_" + instruction.Address();
}

std::string LogLine(std::string_view direction, const Instruction& instruction, std::string_view logText) {
    // The empty string in a field of width 12 puts twelve spaces before the time.
    return fmt::format("{}【{}】{}{:12}{}", direction, instruction.Address(), logText, "", DateTime::Now().ToString());
}

// Tries a Lua table, then a native table, then an object with a described `result` property.
// Anything else gives an empty value.
Value ResultEntry(const Value& serverData) {
    if (const auto* table = serverData.TryAs<LuaTable>()) return table->Get("result");
    if (serverData.IsTable()) return serverData.AsTable()->Get("result");
    const Object* record = serverData.TryAs<Object>();
    const PropertyInfo* member = record ? record->GetType().FindProperty("result") : nullptr;
    return member ? member->Get(serverData) : Value();
}

void LogErrorResult(const Instruction& answer) {
    const std::string text = ResultEntry(answer.serverData).ToString();
    const std::optional<int32_t> code = TryParseInt32(text);
    if (!code && !text.empty())
        engine::Console::Log(fmt::format("The result \"{}\" of {} is not an integer", text, answer.Address()));
    // A text that is no integer counts as 0 and stops here, as do 0 and 7. Only a negative code
    // such as -5 goes on, so `*code` below has a value.
    if (code.value_or(0) >= 0) return;
    LogManager::instance().LogNormal(
        fmt::format("moduld：{} cmd：{} 返回错误代码： code={}", answer.moduleId, answer.cmd, *code));
}

}  // namespace

void GameCommandBase::Describe(TypeBuilder<GameCommandBase>& type) {
    type.Base<CommandBase>()
        .Constant("SEND_TF", SEND_TF)
        .Constant("RECEIVE_TF", RECEIVE_TF)
        .Field("isBackType", &GameCommandBase::isBackType)
        .Method("FlyErrorCode", &GameCommandBase::FlyErrorCode, {0})
        .Named("result", "flyTxt", "customModuleId")
        .StaticMethod("ClearWait", &ClearWait)
        .StaticMethod("Destroy", &Destroy);
}

void GameCommandBase::RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& logTxt,
                                      SendHandler sendHandler) {
    if (commands.Contains(cmd)) Throw<KeyError>("The command {} is registered already", CommandAddress(_moduleId, cmd));
    Command& command = commands.Add(cmd, {std::move(sendHandler), std::move(receiveHandler)});
    // An empty log text skips the check, so many commands may go without one.
    if (!logTxt.empty() && !_allTxtList.insert(logTxt).second)
        throw ArgumentError("重复的接口日志！！！： =>" + logTxt);
    command.logText = logTxt;
    // The null handlers make the base class register the defaults. Passing the script's own
    // handlers on would bypass the panel and the log.
    CommandBase::RegisterHandler(cmd, nullptr, logTxt, nullptr);
}

void GameCommandBase::DefaultSendHandler(Instruction& instruction) {
    // A copy, so the handler stays alive while it runs even if it changes `commands`.
    const Command command = commands.At(instruction.cmd);
    if (LogManager::instance().OpenAllLog && !command.logText.empty()) {
        LogManager::instance().LogNormal(LogLine(SEND_TF, instruction, command.logText));
    }
    // Opened under the key that the answer will close: module 12, command 3 gives
    // "CommandWait_12_3" both times.
    AddWaitPanel(WaitKey(instruction), instruction.Client().isShowLoading, instruction);
    if (command.send) command.send(&instruction);
}

void GameCommandBase::DefaultReceiveHandler(Instruction& instruction) {
    const Command command = commands.At(instruction.cmd);
    // Closing comes before the script's handler, so a handler that throws cannot prevent it.
    RemoveWaitPanel(WaitKey(instruction), instruction.Client().isShowLoading, instruction);
    if (LogManager::instance().OpenAllLog) {
        LogErrorResult(instruction);
        if (!command.logText.empty()) {
            LogManager::instance().LogNormal(
                fmt::format("{} {}             字节长度：{}", instruction.backType ? "【后台消息】" : "",
                            LogLine(RECEIVE_TF, instruction, command.logText), instruction.byteLength));
        }
    }
    // Set before the call so that the handler can read it; the module's next answer overwrites it.
    isBackType = instruction.backType;
    if (command.receive) command.receive(&instruction);
}

bool GameCommandBase::FlyErrorCode(int result, bool flyTxt, int customMouduleId) {
    if (result < 0 && flyTxt) {
        GameGlobalData::instance().callLuaFun("FlyWordManager", "Show",
                                              ErrorCodeManager::GetErrorCodeTxt(customMouduleId, _moduleId, result));
    }
    // Only 0 is success. A positive result gives false with no text shown, while -3 gives false
    // and shows its text if `flyTxt` is set.
    return result == 0;
}

void GameCommandBase::AddWaitPanel(const std::string& waitKey, bool isShowLoading, Instruction& instruction) {
    GameGlobalData::instance().callLuaFun(waitPanels, "Open", true, waitKey, "", isShowLoading, &instruction);
}

void GameCommandBase::RemoveWaitPanel(const std::string& waitKey, bool isShowLoading, Instruction& instruction) {
    GameGlobalData::instance().callLuaFun(waitPanels, "Close", waitKey, isShowLoading, &instruction);
}

void GameCommandBase::ClearWait() {
    // Closes the panels of every module, not only those of one.
    GameGlobalData::instance().callLuaFun(waitPanels, "CloseAll");
}

void GameCommandBase::Destroy() {
    // Without this, registering the same modules again would throw on their log texts.
    _allTxtList.clear();
}

void GameLuaCommand::Describe(TypeBuilder<GameLuaCommand>& type) {
    type.Base<GameCommandBase>()
        .Constructor<int>()
        .Named("moduleId")
        .Method("LuaRegisterHandler", &GameLuaCommand::RegisterHandler)
        .Named("cmd", "receiveHandler", "logTxt", "sendHandler")
        .Method("FlyErrorCodeByCustomMid", &GameLuaCommand::FlyErrorCode)
        .Named("result", "flyTxt", "customModuleId");
}

std::string ErrorCodeManager::GetErrorCodeTxt(int dest, int selfDest, int result) {
    constexpr int commonModule = -1;
    const bool isCommon = result > -10000 && result < 10000;
    // Codes from -9999 to 9999 share one set of texts, so -3 is looked up as "-1_-3" whatever the
    // module. Beyond that, `dest` wins when it is at least 1: -10000 with `dest` 0 and `selfDest`
    // 12 gives "12_-10000". A key without a text gives an empty string.
    const int module = isCommon ? commonModule : dest >= 1 ? dest : selfDest;
    return XLocalizationManager::instance()
        .GetValue("ErrorCode.txt", fmt::format("{}_{}", module, result))
        .value_or("");
}

}  // namespace zorva::net
