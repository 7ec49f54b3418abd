/*
 * Gives scripts their string, path, time and garbage collection helpers. Each describing function
 * lists what one type offers, and RegisterRuntimeHelperTypes ties it to the name that scripts use.
 * Registration must come before LuaSvr binds the classes, because that routine takes the list of
 * types once.
 */
#include "scripting/host/RuntimeTypes.h"

#include <malloc.h>

#include "base/DateTime.h"
#include "base/TypeBuilder.h"
#include "core/files/File.h"
#include "scripting/host/LuaManager.h"
#include "scripting/host/ScriptText.h"

namespace zorva {
namespace {

// Empty types that only give static functions a name to stand under; scripts get no constructor
// for them.
struct String {};
struct GC {};

// The position counts UTF-16 units: in an "a", an emoji outside the basic plane and a "b", the "b"
// is at 3. An empty part is found at 0, and a missing one gives -1.
int IndexOf(const std::u16string& text, const std::u16string& part) {
    const size_t at = text.find(part);
    return at == text.npos ? -1 : static_cast<int>(at);
}

/// Lua's own string functions count bytes; these count UTF-16 units from 0, as the labels do.
void DescribeString(TypeBuilder<String>& type) {
    using Text = std::string_view;
    // The prefix and suffix tests compare the bytes as they are, since no position comes out of
    // them. Join takes the separator first, and its lambda turns the arguments round for the
    // native function.
    type.StaticMethod("Length", [](Text text) { return static_cast<int>(Utf16Length(text)); })
        .StaticMethod("Substring", [](const std::u16string& text, int start,
                                      int length) { return ScriptText::StringSub(text, start, length); })
        .StaticMethod("IndexOf", &IndexOf)
        .StaticMethod("IsNullOrEmpty", [](Text text) { return text.empty(); })
        .StaticMethod("Contains", &Contains)
        .StaticMethod("StartsWith", [](Text text, Text start) { return text.starts_with(start); })
        .StaticMethod("EndsWith", [](Text text, Text end) { return text.ends_with(end); })
        .StaticMethod("Trim", Overload<Text>(&Trim))
        .StaticMethod("Replace", &ReplaceAll)
        .StaticMethod("Split", Overload<Text, Text>(&Split))
        .StaticMethod("Join",
                      [](Text separator, const std::vector<std::string>& pieces) { return Join(pieces, separator); });
}

// A second path that starts with "/" replaces the first. Otherwise one separator is added where
// both parts have text and the first does not end in one: "a" and "b" give "a/b", as do "a/" and
// "b", while "" and "b" give "b".
std::string CombinePaths(std::string_view first, std::string_view second) {
    if (second.starts_with('/')) return std::string(second);
    const bool needsSeparator = !first.empty() && !second.empty() && !first.ends_with('/');
    return fmt::format("{}{}{}", first, needsSeparator ? "/" : "", second);
}

void DescribePath(TypeBuilder<Path>& type) {
    type.StaticMethod("Combine", &CombinePaths)
        .StaticMethod("GetFileName", &Path::GetFileName)
        .StaticMethod("GetExtension", &Path::GetExtension)
        .StaticMethod("GetFileNameWithoutExtension", &Path::GetFileNameWithoutExtension)
        .StaticMethod("GetDirectoryName", &Path::GetDirectoryName);
}

template <class T>
void DescribeOrder(TypeBuilder<T>& type) {
    // Three operators are enough, because Lua evaluates a > b as b < a, a >= b as b <= a, and a ~=
    // b as the negation of a == b.
    type.Operator("==", [](T a, T b) { return a == b; })
        .Operator("<", [](T a, T b) { return a < b; })
        .Operator("<=", [](T a, T b) { return a <= b; });
}

void DescribeTimeSpan(TypeBuilder<TimeSpan>& type) {
    type.Constructor<int64_t>()
        .Property("Ticks", &TimeSpan::Ticks)
        .Property("TotalSeconds", &TimeSpan::TotalSeconds)
        .Property("TotalMilliseconds", &TimeSpan::TotalMilliseconds)
        .Method("ToString", &TimeSpan::ToString);
    DescribeOrder(type);
}

void DescribeDateTime(TypeBuilder<DateTime>& type) {
    // The second constructor accepts three to seven numbers, the last four being 0 when left out.
    // ToString is listed twice because a pointer to a member carries no default argument: the
    // lambda serves the call without one.
    type.Constructor<int64_t>()
        .Constructor<int, int, int, int, int, int, int>({0, 0, 0, 0})
        .StaticProperty("Now", &DateTime::Now)
        .StaticProperty("UtcNow", &DateTime::UtcNow)
        .StaticMethod("TryParse", &DateTime::TryParse)
        .Property("Ticks", &DateTime::Ticks)
        .Property("Year", &DateTime::Year)
        .Property("Month", &DateTime::Month)
        .Property("Day", &DateTime::Day)
        .Property("Hour", &DateTime::Hour)
        .Property("Minute", &DateTime::Minute)
        .Property("Second", &DateTime::Second)
        .Property("Millisecond", &DateTime::Millisecond)
        .Property("DayOfWeek", &DateTime::DayOfWeek)
        .Property("Date", &DateTime::Date)
        .Method("AddTicks", &DateTime::AddTicks)
        .Method("AddSeconds", &DateTime::AddSeconds)
        .Method("ToString", [](const DateTime& time) { return time.ToString(); })
        .Method("ToString", &DateTime::ToString)
        .Operator("+", [](DateTime time, TimeSpan span) { return time + span; })
        .Operator("-", [](DateTime later, DateTime earlier) { return later - earlier; });
    DescribeOrder(type);
}

}  // namespace

void RegisterRuntimeHelperTypes() {
    Register<String>("String", DescribeString);
    Register<Path>("Path", DescribePath);
    Register<TimeSpan>("TimeSpan", DescribeTimeSpan);
    Register<DateTime>("DateTime", DescribeDateTime);
    Register<GC>("GC", [](TypeBuilder<GC>& type) { type.StaticMethod("Collect", &CollectGarbage); });
}

void CollectGarbage() {
    // The Lua collection runs first, so that the blocks it frees are among those that malloc_trim
    // can return to the system. With no script server only the trim takes place.
    if (LuaManager::luaSvr) LuaManager::luaSvr->State().run("collectgarbage");
    malloc_trim(0);
}

}  // namespace zorva
