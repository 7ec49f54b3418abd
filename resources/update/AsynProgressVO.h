#pragma once

#include <string>

#include "base/Object.h"

// What the scripts' progress and error callbacks are given.
namespace zorva {

/// How far a download or an unpack has come.
class AsynProgressVO : public Object {
public:
    static void Describe(TypeBuilder<AsynProgressVO>& type);

    /// Files in all, and files done.
    int allAsynNum = 0;
    int curCompleteAsynNum = 0;
    /// How far the running transfer is, and out of what.
    float curAsynCompleteProgress = 0;
    float curAsynTotalProgress = 0;
};

/// Why a download or an unpack failed.
class AsynErrorVO : public Object {
public:
    static void Describe(TypeBuilder<AsynErrorVO>& type);

    explicit AsynErrorVO(std::string msg = {}) : msg(std::move(msg)) {}

    std::string msg;
};

}  // namespace zorva
