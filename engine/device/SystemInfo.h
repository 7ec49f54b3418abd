#pragma once

#include <string>

#include "base/Object.h"

namespace zorva::engine {

/// What the machine is. A text that the system does not give is "Unknown", and a number 0.
class SystemInfo {
public:
    static void Describe(TypeBuilder<SystemInfo>& type);

    static std::string GetDeviceModel();
    static std::string GetDeviceName();
    static std::string GetOperatingSystem();
    static std::string GetProcessorType();
    static int GetProcessorCount();
    /// In MHz.
    static int GetProcessorFrequency();
    /// In MB.
    static int GetSystemMemorySize();
    /// The graphics API's version and the renderer's name.
    static std::string GetGraphicsDevice();

    /// The user's language and country, such as "pt" and "BR". Either may be empty.
    struct Locale {
        std::string language;
        std::string country;
    };
    static Locale GetLocale();
    /// The language's English name, such as "German", "ChineseSimplified" or "ChineseTraditional"; "Chinese" when no
    /// country tells the two apart.
    static std::string GetSystemLanguage();
};

/// The value of a "name: value" line in one of the kernel's tables, such as "/proc/meminfo"; empty when it has none.
std::string ReadKernelValue(const std::string& path, std::string_view name);

}  // namespace zorva::engine
