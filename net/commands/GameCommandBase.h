#pragma once

#include "net/commands/CommandBase.h"

namespace zorva::net {

/// A command module that puts a wait panel and log lines around each request and its answer.
class GameCommandBase : public CommandBase {
public:
    static void Describe(TypeBuilder<GameCommandBase>& type);

    static constexpr char SEND_TF[] = "【发送】";
    static constexpr char RECEIVE_TF[] = "【接收】";

    using CommandBase::CommandBase;

    /// Throws for a command that this module has, and for a log text that any module has.
    void RegisterHandler(int cmd, SendHandler receiveHandler, const std::string& logTxt,
                         SendHandler sendHandler) override;
    /// Shows the text of a negative result if `flyTxt`, and tells whether the result is 0. The text is that of the
    /// module `customMouduleId`, or with 0 of this one.
    virtual bool FlyErrorCode(int result, bool flyTxt, int customMouduleId);

    static void AddWaitPanel(const std::string& waitKey, bool isShowLoading, Instruction& instruction);
    static void RemoveWaitPanel(const std::string& waitKey, bool isShowLoading, Instruction& instruction);
    static void ClearWait();
    /// Forgets the log texts, so that restarted scripts can register them again.
    static void Destroy();

    /// Whether this module's last answer was read in the background.
    bool isBackType = false;

private:
    struct Command {
        SendHandler send;
        SendHandler receive;
        std::string logText;
    };

    void DefaultSendHandler(Instruction& instruction) override;
    void DefaultReceiveHandler(Instruction& instruction) override;

    OrderedMap<int, Command> commands;
};

/// The module class that scripts construct.
class GameLuaCommand final : public GameCommandBase {
public:
    static void Describe(TypeBuilder<GameLuaCommand>& type);

    using GameCommandBase::GameCommandBase;
};

/// Turns a command's result code into the text that the player sees.
struct ErrorCodeManager {
    /// The localized text of a result code. Those of fewer than five digits are common to all modules.
    static std::string GetErrorCodeTxt(int dest, int selfDest, int result);
};

}  // namespace zorva::net
