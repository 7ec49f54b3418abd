#pragma once

#include <string>
#include <string_view>

#include "base/Object.h"

namespace zorva {

/// Where the read-only files that are packaged with the app lie on each platform.
class StreamingFileUtil : public Object {
public:
    static void Describe(TypeBuilder<StreamingFileUtil>& type);

    // The prefixes for web-style and for direct loads; empty until `InitStreamPath`.
    static std::string STREAMING_WWW_ASSETS_PATH;
    static std::string STREAMING_FILE_ASSETS_PATH;

    static void InitStreamPath();
    static std::string GetWWWStreamFilePath(std::string_view filename);
    static std::string GetStreamFileReadPath(std::string_view filename);
    static bool IsExistFile(std::string_view filename);
};

}  // namespace zorva
