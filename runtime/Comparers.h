#pragma once

#include "base/Callback.h"

namespace zorva {

/// Orders values of any kind. A difference beyond 32 bits is the nearest bound.
class IComparer : public Object {
public:
    static void Describe(TypeBuilder<IComparer>& type);

    /// Negative when x comes first.
    virtual int Compare(const Value& x, const Value& y) const = 0;

    /// A stable sort that stays in bounds however inconsistent the comparer is. When that throws, the list is
    /// unchanged.
    void Sort(List& items) const;
};

/// By the values as integers.
class IntCompare final : public IComparer {
public:
    int Compare(const Value& x, const Value& y) const override;
};

/// Tables, by their entry "sort".
class HastableCompare final : public IComparer {
public:
    static void Describe(TypeBuilder<HastableCompare>& type);

    int Compare(const Value& x, const Value& y) const override;
};

/// Objects, by an int32 property; a failure to read it is logged. Without a name it is like IntCompare.
class ArrayListCompare final : public IComparer {
public:
    static ArrayListCompare setSort(std::string sortId);

    int Compare(const Value& x, const Value& y) const override;

    std::string sortId;
};

/// By a function, usually a script's.
class DelegateCompare final : public IComparer {
public:
    /// Takes x and y, and gives an integer.
    using DelegateCompareFun = Callback;

    static void Describe(TypeBuilder<DelegateCompare>& type);

    int Compare(const Value& x, const Value& y) const override { return fun(x, y).ToInt32(); }

    DelegateCompareFun fun;
};

}  // namespace zorva
