#pragma once

#include <string>
#include <string_view>

namespace zorva {

class ResVO;

/// Why a download failed.
struct RequestErorr {
    /// The transport's text, and our own.
    std::string wwwError;
    std::string otherErorr;
    bool isOverTime = false;

    const std::string& error() const { return wwwError.empty() ? otherErorr : wwwError; }

    /// Counts this failure in the local store, and gives the number of those before it.
    static int SetOverTimeCount();

    // For on-demand downloads.
    void SendStatistics(const ResVO& record, std::string_view url) const;
    std::string Message(const ResVO& record, std::string_view url) const;
};

inline constexpr char StallText[] = "下载超时";
inline constexpr char WrongMd5Text[] = "MD5校验不一致";
inline constexpr char WriteFailedText[] = "解压出现错误";

}  // namespace zorva
