/*
 * Answers questions about the machine from the Linux kernel's files, uname, SDL and the graphics
 * device. Nothing is cached here, so each call asks its source again. OrUnknown puts "Unknown" in
 * place of a text that can't be found, and the processor's frequency falls back to 0, so a missing
 * source does not reach callers as an error.
 */
#include "engine/device/SystemInfo.h"

#include <SDL_cpuinfo.h>
#include <SDL_locale.h>
#include <sys/utsname.h>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "engine/render/gfx/GraphicsDevice.h"

namespace zorva::engine {
namespace {

// Chinese is not in this table, because its name depends on the country as well; ChineseOf chooses
// it.
constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},  {"de", "German"},     {"el", "Greek"},
    {"en", "English"},    {"es", "Spanish"},    {"fi", "Finnish"}, {"fr", "French"},     {"he", "Hebrew"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

std::string OrUnknown(std::string_view text) {
    return std::string(text.empty() ? "Unknown" : text);
}

/// Empty when it can't be read. The kernel's files have no length to go by.
std::string ReadKernelFile(const std::string& path) {
    try {
        ByteArray buffer(FileStream::ChunkSize);
        // Takes what one read into the buffer gives, so a value further down a long file is not
        // found.
        return std::string(Trim(AsText(FileStream(path, FileStream::Mode::Read).Read(buffer))));
    } catch (const IoError&) {
        return "";
    }
}

utsname SystemNames() {
    // Zeroed first, so that the names are empty texts if uname fails.
    utsname names{};
    uname(&names);
    return names;
}

std::string ChineseOf(std::string_view country) {
    if (country.empty()) return "Chinese";
    // Traditional script is usual in Taiwan, Hong Kong and Macao. Any other country counts as
    // simplified, while no country at all leaves the script open.
    return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
}

}  // namespace

void SystemInfo::Describe(TypeBuilder<SystemInfo>& type) {
    type.StaticProperty("deviceModel", &GetDeviceModel)
        .StaticProperty("deviceName", &GetDeviceName)
        .StaticProperty("operatingSystem", &GetOperatingSystem)
        .StaticProperty("processorType", &GetProcessorType)
        .StaticProperty("processorCount", &GetProcessorCount)
        .StaticProperty("processorFrequency", &GetProcessorFrequency)
        .StaticProperty("systemMemorySize", &GetSystemMemorySize)
        .StaticProperty("graphicsDevice", &GetGraphicsDevice)
        .StaticProperty("systemLanguage", &GetSystemLanguage);
}

std::string SystemInfo::GetDeviceModel() {
    return OrUnknown(ReadKernelFile("/sys/class/dmi/id/product_name"));
}

std::string SystemInfo::GetDeviceName() {
    return OrUnknown(SystemNames().nodename);
}

std::string SystemInfo::GetOperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

std::string SystemInfo::GetProcessorType() {
    return OrUnknown(ReadKernelValue("/proc/cpuinfo", "model name"));
}

int SystemInfo::GetProcessorCount() {
    return SDL_GetCPUCount();
}

int SystemInfo::GetProcessorFrequency() {
    const auto kilohertz = TryParseInt32(ReadKernelFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    // The kernel gives this file in kilohertz: 3600000 becomes 3600 MHz. Where the file is
    // missing, as on many virtual machines, the "cpu MHz" line serves instead, which tells the
    // speed of the moment and not the highest.
    if (kilohertz) return *kilohertz / 1000;
    return SaturatingCast<int>(TryParseDouble(ReadKernelValue("/proc/cpuinfo", "cpu MHz")).value_or(0));
}

int SystemInfo::GetSystemMemorySize() {
    // SDL counts this in megabytes.
    return SDL_GetSystemRAM();
}

std::string SystemInfo::GetGraphicsDevice() {
    // Null while there is no graphics device, which then reads as "Unknown".
    const GraphicsDevice* device = GraphicsDevice::Current();
    return OrUnknown(device ? device->Description() : "");
}

SystemInfo::Locale SystemInfo::GetLocale() {
    // SDL returns the user's locales in order of preference, as one block that a single SDL_free
    // releases. An entry with a null language ends the list, so an empty list is caught by the
    // check of the first entry. Only that first choice is used.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return {};
    return {preferred->language, preferred->country ? preferred->country : ""};
}

std::string SystemInfo::GetSystemLanguage() {
    const Locale locale = GetLocale();
    if (locale.language == "zh") return ChineseOf(locale.country);
    for (const auto& [code, name] : LanguageNames) {
        if (code == locale.language) return std::string(name);
    }
    return "Unknown";
}

std::string ReadKernelValue(const std::string& path, std::string_view name) {
    for (const std::string& line : Split(ReadKernelFile(path), '\n')) {
        const size_t colon = line.find(':');
        // Splits at the first colon, so the value may hold more of them, and trims both parts:
        // "model name   : A: B" gives "A: B" for "model name". The first line that matches wins,
        // which in /proc/cpuinfo is that of the first processor listed.
        if (colon != line.npos && Trim(line.substr(0, colon)) == name) return std::string(Trim(line.substr(colon + 1)));
    }
    return "";
}

}  // namespace zorva::engine
