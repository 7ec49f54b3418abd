#pragma once

#include <mutex>
#include <span>

#include "base/Object.h"
#include "base/OrderedMap.h"

namespace zorva {

/// A dictionary in insertion order that a template holds as two lists, "_keys" and "_values". It is a plain member of
/// its component. Writers exclude each other; a reader that takes no lock must not run beside one.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    /// Reading or writing either list runs the matching hook, so whatever saves, loads or clones needs no special case.
    static void Describe(TypeBuilder<SerializableDictionary>& type) {
        DescribeList<&SerializableDictionary::_keys>(type, "_keys");
        DescribeList<&SerializableDictionary::_values>(type, "_values");
    }

    /// A missing key throws `KeyError`.
    TValue& operator[](const TKey& key) { return d.At(key); }
    const TValue& operator[](const TKey& key) const { return d.At(key); }
    bool ContainsKey(const TKey& key) const { return d.Contains(key); }
    bool Contains(const Pair& pair) const { return d.Contains(pair.first) && d.At(pair.first) == pair.second; }
    int Count() const { return static_cast<int>(d.size()); }
    bool IsReadOnly() const { return false; }
    auto begin() const { return d.begin(); }
    auto end() const { return d.end(); }

    void Set(TKey key, TValue value) {
        const std::lock_guard lock(syncRoot);
        d.Set(std::move(key), std::move(value));
    }

    /// A key that is present throws `KeyError`.
    void Add(TKey key, TValue value) {
        const std::lock_guard lock(syncRoot);
        d.Add(std::move(key), std::move(value));
    }
    void Add(Pair pair) { Add(std::move(pair.first), std::move(pair.second)); }

    bool Remove(const TKey& key) {
        const std::lock_guard lock(syncRoot);
        return d.Remove(key);
    }

    bool Remove(const Pair& pair) {
        const std::lock_guard lock(syncRoot);
        return Contains(pair) && d.Remove(pair.first);
    }

    void Clear() {
        const std::lock_guard lock(syncRoot);
        d.Clear();
    }

    std::optional<TValue> TryGetValue(const TKey& key) const {
        const std::lock_guard lock(syncRoot);
        const TValue* value = d.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }

    std::vector<TKey> Keys() const {
        const std::lock_guard lock(syncRoot);
        return d.Keys();
    }

    std::vector<TValue> Values() const {
        const std::lock_guard lock(syncRoot);
        std::vector<TValue> values;
        for (const auto& [key, value] : d) values.push_back(value);
        return values;
    }

    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        const std::lock_guard lock(syncRoot);
        for (const Pair& pair : d) At(array, arrayIndex++) = pair;
    }

    static TValue CreatDefaultTValue() { return TValue(); }

private:
    /// Each copy of a dictionary has a lock of its own.
    struct Lock : std::mutex {
        Lock() = default;
        Lock(const Lock&) : std::mutex() {}
        Lock& operator=(const Lock&) { return *this; }
    };

    template <auto List, class Builder>
    static void DescribeList(Builder& type, std::string_view name) {
        using Items = std::remove_reference_t<decltype(std::declval<SerializableDictionary>().*List)>;
        const auto save = [](SerializableDictionary& self) {
            self.OnBeforeSerialize();
            return self.*List;
        };
        const auto load = [](SerializableDictionary& self, Items items) {
            self.*List = std::move(items);
            self.OnAfterDeserialize();
        };
        type.Property(name, save, load).Stored().Hidden();
    }

    static bool IsNull(const TKey& key) {
        if constexpr (std::is_class_v<TKey> && std::is_constructible_v<bool, TKey>) return !key;
        return false;
    }

    void OnBeforeSerialize() {
        _keys = Keys();
        _values = Values();
        _keys.insert(_keys.end(), _tempKeys.begin(), _tempKeys.end());
        _values.resize(_keys.size(), CreatDefaultTValue());
    }

    void OnAfterDeserialize() {
        _tempKeys.clear();
        Clear();
        for (size_t i = 0; i < _keys.size(); ++i) {
            if (IsNull(_keys[i]) || ContainsKey(_keys[i])) {
                _tempKeys.push_back(_keys[i]);
            } else {
                Add(_keys[i], i < _values.size() ? TValue(_values[i]) : CreatDefaultTValue());
            }
        }
    }

    std::vector<TKey> _keys;
    std::vector<TValue> _values;
    std::vector<TKey> _tempKeys;  ///< Null and repeated keys, kept so that saving does not drop them.
    mutable Lock syncRoot;
    OrderedMap<TKey, TValue> d;
};

using DictionaryKIntVString = SerializableDictionary<int32_t, std::string>;
using DictionaryKStringVBool = SerializableDictionary<std::string, bool>;
using DictionaryKStringVFloat = SerializableDictionary<std::string, float>;
using DictionaryKStringVString = SerializableDictionary<std::string, std::string>;
using DictionaryKStringVDictionaryKIntVString = SerializableDictionary<std::string, DictionaryKIntVString>;
using DictionaryKStringVDictionaryKStringVBool = SerializableDictionary<std::string, DictionaryKStringVBool>;

}  // namespace zorva
