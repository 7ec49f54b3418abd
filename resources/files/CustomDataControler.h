#pragma once

#include <deque>

#include "base/Callback.h"
#include "resources/version/ResVO.h"

namespace zorva {

/// Brings the packaged plain files that are missing over into persistent storage, and knows the filler that packaged
/// sound banks carry. Main thread only; the engine owns it.
class CustomDataControler : public Object {
public:
    static void Describe(TypeBuilder<CustomDataControler>& type);
    static CustomDataControler& instance();

    /// Calls `processBack(AsynProgressVO)` after each file and `completeBack()` after the last. A file that fails ends
    /// the check with the event "GAME_UPDATE_ERROR" instead.
    void StartCustomDataCheck(const Callback& completeBack, const Callback& processBack);
    void StartInit();
    void FileEnd(const std::string& name, const ResVOPtr& vo);

    /// A build step: stores each packaged "X.bnk" or "X.wem" but "Init.bnk" as "X_N.bnk", with N zero bytes appended.
    static void AudioFileConfusion();
    /// The bytes without the filler that the name tells of. Throws when it tells of none, or of too much.
    static ByteArray AudioFileUnConfusion(ByteArray fileDatas, std::string_view fileName);
    /// N, which follows from the packaged text "AliasNameExt".
    static int GetAliasLen();
    static std::string GetAliasNameExt();

private:
    void FileFailed(const std::string& name);

    Callback _completeBack;
    Callback _processBack;
    std::deque<ResVOPtr> _initList;
    int _initNum = 0;
    int _aliasLen = -1;
};

}  // namespace zorva
