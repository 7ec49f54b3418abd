/*
 * Sorts lists of values with interchangeable comparers. The base class runs one merge sort and
 * asks the derived class for each pair's order, and the integer comparers share one saturating
 * subtraction for their result.
 */
#include "runtime/Comparers.h"

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "engine/device/Console.h"
#include "runtime/ObjectUtil.h"

namespace zorva {
namespace {

// Subtracts as doubles, since the int32 difference could overflow: 2000000000 and -2000000000
// differ by 4000000000, which becomes 2147483647 and keeps its sign.
int Difference(int32_t a, int32_t b) {
    return SaturatingCast<int32_t>(static_cast<double>(a) - b);
}

void MergeSort(std::span<Value> items, const IComparer& comparer) {
    if (items.size() < 2) return;
    // Five items split into two and three. Just the first half is copied out; the second is sorted
    // where it lies.
    const std::span<Value> second = items.subspan(items.size() / 2);
    List first(items.begin(), second.begin());
    MergeSort(first, comparer);
    MergeSort(second, comparer);

    auto target = items.begin();
    auto right = second.begin();
    // On a tie the left item goes first, which keeps the sort stable. The target trails the right
    // half by the number of left items still to place, so it overwrites no unread item, and what
    // remains of the right half is already in place.
    for (Value& left : first) {
        while (right != second.end() && comparer.Compare(left, *right) > 0) *target++ = std::move(*right++);
        *target++ = std::move(left);
    }
}

}  // namespace

void IComparer::Describe(TypeBuilder<IComparer>& type) {
    type.Method("Compare", &IComparer::Compare);
}

void IComparer::Sort(List& items) const {
    List sorted = items;  // A script's comparer may change the list meanwhile.
    MergeSort(sorted, *this);
    items = std::move(sorted);
}

int IntCompare::Compare(const Value& x, const Value& y) const {
    return Difference(x.ToInt32(), y.ToInt32());
}

void HastableCompare::Describe(TypeBuilder<HastableCompare>& type) {
    type.Base<IComparer>().Constructor<>();
}

int HastableCompare::Compare(const Value& x, const Value& y) const {
    const auto rank = [](const Value& table) { return Require(table.AsTable()).Get("sort").ToInt32(); };
    return Difference(rank(x), rank(y));
}

ArrayListCompare ArrayListCompare::setSort(std::string sortId) {
    ArrayListCompare comparer;
    comparer.sortId = std::move(sortId);
    return comparer;
}

int ArrayListCompare::Compare(const Value& x, const Value& y) const {
    if (sortId.empty()) return IntCompare().Compare(x, y);
    int32_t a = 0;
    int32_t b = 0;
    try {
        a = ObjectUtil::GetFiled(x, sortId).AsInt32();
        b = ObjectUtil::GetFiled(y, sortId).AsInt32();
    } catch (const Error& error) {
        // The values read before the failure stay: if x gives 5 and y fails, 5 is compared with 0.
        // If x fails, y is not read and the two count as equal.
        engine::Console::LogError(fmt::format("ArrayListCompare>>{}", error.what()));
    }
    return Difference(a, b);
}

void DelegateCompare::Describe(TypeBuilder<DelegateCompare>& type) {
    type.Base<IComparer>().Constructor<>().Field("fun", &DelegateCompare::fun);
}

}  // namespace zorva
