#pragma once

#include "core/events/EventManager.h"

namespace zorva::testing {

/// Keeps the arguments of every event of one name, for as long as it lives.
class EventLog : public std::vector<List> {
public:
    explicit EventLog(std::string name, const Value& target = {})
        : name(std::move(name)),
          token(EventManager::instance().AddHandler(
              this->name, [this](const Value&, std::string_view, const ListPtr& args) { push_back(*args); }, target)) {}
    ~EventLog() { EventManager::instance().DelHandler(name, token); }

private:
    std::string name;
    EventToken token;
};

}  // namespace zorva::testing
