#pragma once

#include <array>
#include <memory>

namespace zorva::battle {

class StateMachine;

/// One battle's state machines, one per style, shared by the style's units. They are built on first use and never
/// shared between battles: building one enters the checksum, and some states keep data.
class FSMData {
public:
    enum class eStyle { CommonBoss, Normal, Parrot, Rider, GoblinKing, BananaMonkey, KingKong };

    FSMData();
    ~FSMData();

    /// Throws for a style that does not exist.
    StateMachine& GetFSM(eStyle key);
    void Clear();

private:
    static constexpr int StyleCount = 7;

    static std::unique_ptr<StateMachine> _initFSM(eStyle key);

    std::array<std::unique_ptr<StateMachine>, StyleCount> _dict;
};

}  // namespace zorva::battle
