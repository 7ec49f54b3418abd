#pragma once

#include <optional>

#include "base/Frame.h"

namespace zorva {

/// How the C++ type T travels through a Frame: its `type`, `Read(frame, index)` and `Push(frame, value)`. This general
/// form is for structs, which are copied. Specialise it for a class that scripts should see as something else.
template <class T>
struct Convert;

/// A copy of a struct, held in a Value.
template <class T>
class Boxed final : public Box {
public:
    explicit Boxed(const T& value) : value(value) {}

    void* Data() override { return &value; }
    const TypeRef& Content() const override { return Convert<T>::type; }

private:
    T value;
};

template <class T>
struct Convert {
    static_assert(std::is_class_v<T>, "This type can't be passed; is its header included?");

    static Value MakeBox(const void* data) { return std::make_shared<Boxed<T>>(*static_cast<const T*>(data)); }
    static constexpr TypeRef type{
        .kind = TypeRef::Kind::Struct, .size = sizeof(T), .slot = &typeSlot<T>, .native = &typeid(T), .box = MakeBox};
    static T Read(Frame& frame, size_t index) { return *static_cast<const T*>(frame.ReadStruct(index, type)); }
    static void Push(Frame& frame, const T& value) { frame.PushStruct(type, &value); }
};

/// A value of anything that Convert knows.
template <class T>
Value ToValue(const T& native) {
    if constexpr (std::is_convertible_v<const T&, Value>) {
        return native;
    } else {
        ValueFrame frame;
        Convert<T>::Push(frame, native);
        return frame.TakeResult();
    }
}

/// A value as a T, by the rules of an argument; throws CastError when it is none.
template <class T>
T FromValue(const Value& value) {
    const Value* const argument = &value;
    ValueFrame frame({&argument, 1});
    return Convert<T>::Read(frame, 0);
}

template <>
struct Convert<void> {
    static constexpr TypeRef type{TypeRef::Kind::Void};
};

template <>
struct Convert<bool> {
    static constexpr TypeRef type{TypeRef::Kind::Bool};
    static bool Read(Frame& frame, size_t index) { return frame.ReadBool(index); }
    static void Push(Frame& frame, bool value) { frame.PushBool(value); }
};

template <std::integral T>
struct Convert<T> {
    static constexpr TypeRef type{
        .kind = TypeRef::Kind::Integer, .isUnsigned = std::is_unsigned_v<T>, .size = sizeof(T)};
    static T Read(Frame& frame, size_t index) {
        const int64_t integer = frame.ReadInteger(index, type);
        const bool fits =
            static_cast<int64_t>(static_cast<T>(integer)) == integer && (!type.isUnsigned || integer >= 0);
        if (!fits) frame.Reject(index, type);
        return static_cast<T>(integer);
    }
    static void Push(Frame& frame, T value) {
        if constexpr (std::numeric_limits<T>::digits <= 31) {
            frame.PushInt32(value);
        } else {
            frame.PushInt64(static_cast<int64_t>(value));
        }
    }
};

template <>
struct Convert<float> {
    static constexpr TypeRef type{TypeRef::Kind::Float};
    static float Read(Frame& frame, size_t index) { return static_cast<float>(frame.ReadNumber(index)); }
    static void Push(Frame& frame, float value) { frame.PushFloat(value); }
};

template <>
struct Convert<double> {
    static constexpr TypeRef type{TypeRef::Kind::Double};
    static double Read(Frame& frame, size_t index) { return frame.ReadNumber(index); }
    static void Push(Frame& frame, double value) { frame.PushDouble(value); }
};

/// Takes the number or the name of an enumerator; a registered enumeration refuses any other, unless it is flags.
int32_t ReadEnumerator(Frame& frame, size_t index, const TypeRef& wanted);

template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
    static constexpr TypeRef type{.kind = TypeRef::Kind::Enum, .slot = &typeSlot<T>};
    static T Read(Frame& frame, size_t index) { return static_cast<T>(ReadEnumerator(frame, index, type)); }
    static void Push(Frame& frame, T value) { frame.PushInt32(static_cast<int32_t>(value)); }
};

template <>
struct Convert<std::string_view> {
    static constexpr TypeRef type{TypeRef::Kind::Text};
    static std::string_view Read(Frame& frame, size_t index) { return frame.ReadText(index); }
    static void Push(Frame& frame, std::string_view text) { frame.PushText(text); }
};

template <>
struct Convert<std::string> : Convert<std::string_view> {
    static std::string Read(Frame& frame, size_t index) { return std::string(frame.ReadText(index)); }
};

template <>
struct Convert<const char*> : Convert<std::string_view> {};

template <>
struct Convert<std::u16string> : Convert<std::string_view> {
    static std::u16string Read(Frame& frame, size_t index) { return ToUtf16(frame.ReadText(index)); }
    static void Push(Frame& frame, std::u16string_view text) { frame.PushText(ToUtf8(text)); }
};

template <>
struct Convert<Value> {
    static constexpr TypeRef type{TypeRef::Kind::Any};
    static Value Read(Frame& frame, size_t index) { return frame.ReadValue(index, type); }
    static void Push(Frame& frame, const Value& value) { frame.PushValue(value); }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr TypeRef type = [] {
        TypeRef optional = Convert<T>::type;
        optional.isOptional = true;
        return optional;
    }();
    static std::optional<T> Read(Frame& frame, size_t index) {
        if (frame.ShapeOf(index).kind == Value::Kind::Absent) return std::nullopt;
        return Convert<T>::Read(frame, index);
    }
    static void Push(Frame& frame, const std::optional<T>& value) {
        value ? Convert<T>::Push(frame, *value) : frame.PushValue({});
    }
};

// Bytes, lists and tables. By shared pointer they keep their identity and may be absent; by value they are copied.

template <>
struct Convert<BytesPtr> {
    static constexpr TypeRef type{TypeRef::Kind::Bytes};
    /// Also takes text.
    static BytesPtr Read(Frame& frame, size_t index);
    static void Push(Frame& frame, const BytesPtr& bytes) { frame.PushValue(bytes); }
};

template <>
struct Convert<ListPtr> {
    static constexpr TypeRef type{TypeRef::Kind::List};
    /// Also takes a typed list, as a copy.
    static ListPtr Read(Frame& frame, size_t index);
    static void Push(Frame& frame, const ListPtr& list) { frame.PushValue(list); }
};

template <>
struct Convert<TablePtr> {
    static constexpr TypeRef type{TypeRef::Kind::Table};
    static TablePtr Read(Frame& frame, size_t index);
    static void Push(Frame& frame, const TablePtr& table) { frame.PushValue(table); }
};

template <class T>
concept SharedContainer = std::same_as<T, ByteArray> || std::same_as<T, List> || std::same_as<T, Table>;

/// A container passed by value: read as a copy of the shared one, and pushed as a new shared one.
template <SharedContainer T>
struct ConvertContainerCopy : Convert<std::shared_ptr<T>> {
    /// Absent is empty.
    static T Read(Frame& frame, size_t index) {
        const std::shared_ptr<T> container = Convert<std::shared_ptr<T>>::Read(frame, index);
        return container ? *container : T();
    }
    static void Push(Frame& frame, const T& container) { frame.PushValue(std::make_shared<T>(container)); }
};

template <>
struct Convert<ByteArray> : ConvertContainerCopy<ByteArray> {};
template <>
struct Convert<List> : ConvertContainerCopy<List> {};
template <>
struct Convert<Table> : ConvertContainerCopy<Table> {};

/// As a last parameter it takes all remaining arguments; as a result it gives several.
struct Rest : List {
    using List::List;
};

template <>
struct Convert<Rest> {
    static constexpr TypeRef type{TypeRef::Kind::Rest};
    static Rest Read(Frame& frame, size_t index);
    static void Push(Frame& frame, const Rest& values);
};

// Objects. A pointer, handle or shared pointer may be null; a reference may not.

template <class T>
constexpr TypeRef ObjectTypeRef(TypeRef::Holding holding) {
    using Class = std::remove_const_t<T>;
    return {.kind = TypeRef::Kind::Object, .holding = holding, .slot = &typeSlot<Class>, .native = &typeid(Class*)};
}

template <class T>
struct Convert<T*> {
    static_assert(std::derived_from<T, Object>, "Only objects are passed by pointer; is the header included?");

    static constexpr TypeRef type = ObjectTypeRef<T>(TypeRef::Holding::Borrowed);
    static T* Read(Frame& frame, size_t index) {
        Object* object = frame.ReadObject(index, type);
        T* cast = dynamic_cast<T*>(object);
        if (object && !cast) frame.Reject(index, type);
        return cast;
    }
    static void Push(Frame& frame, const T* object) { frame.PushObject(object); }
};

template <class T>
struct Convert<Handle<T>> : Convert<T*> {
    static void Push(Frame& frame, const Handle<T>& handle) { frame.PushObject(handle.GetObject()); }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    static constexpr TypeRef type = ObjectTypeRef<T>(TypeRef::Holding::Shared);
    static std::shared_ptr<T> Read(Frame& frame, size_t index) {
        T* object = Convert<T*>::Read(frame, index);
        std::shared_ptr<T> shared = SharedFrom(object);
        if (object && !shared) frame.Reject(index, type);
        return shared;
    }
    static void Push(Frame& frame, const std::shared_ptr<T>& object) { frame.PushObject(object.get()); }
};

template <std::derived_from<Object> T>
struct Convert<T> {
    static constexpr TypeRef type = ObjectTypeRef<T>(TypeRef::Holding::Embedded);
    static T& Read(Frame& frame, size_t index) {
        T* object = Convert<T*>::Read(frame, index);
        if (!object) frame.Reject(index, type);
        return *object;
    }
    static void Push(Frame& frame, const T& object) { frame.PushObject(&object); }
    /// A result by value becomes a shared object.
    static void Push(Frame& frame, T&& object) { frame.PushValue(std::make_shared<T>(std::move(object))); }
};

template <class T>
concept TypedMap = requires {
    typename T::mapped_type;
}
&&!std::derived_from<T, Object>;

template <TypedMap T>
struct Convert<T> {
    using Key = typename T::key_type;
    using Mapped = typename T::mapped_type;

    static constexpr TypeRef type{
        .kind = TypeRef::Kind::Map, .key = &Convert<Key>::type, .element = &Convert<Mapped>::type};
    static T Read(Frame& frame, size_t index) {
        T map;
        if (const TablePtr table = Convert<TablePtr>::Read(frame, index)) {
            for (const auto& [key, value] : *table) map[FromValue<Key>(key)] = FromValue<Mapped>(value);
        }
        return map;
    }
    static void Push(Frame& frame, const T& map) {
        const TablePtr table = MakeTable();
        for (const auto& [key, mapped] : map) table->Set(ToValue(key), ToValue(mapped));
        frame.PushValue(table);
    }
};

// Typed lists.

/// A std::vector of one element type as a Value holds it. It is live: it shares the vector, or stands for a field of
/// an object, and then throws NullError once that object is gone.
class TypedList : public Object {
public:
    static void Describe(TypeBuilder<TypedList>& type);

    virtual const TypeRef& ElementType() const = 0;
    virtual size_t Count() const = 0;
    virtual Value Get(int64_t index) const = 0;
    virtual void Set(int64_t index, const Value& item) = 0;
    virtual void Insert(int64_t index, const Value& item) = 0;
    virtual void RemoveAt(int64_t index) = 0;
    virtual void Clear() = 0;

    void Add(const Value& item);
    /// -1 when the item is not there. Numbers are compared by size, whatever their kinds.
    int IndexOf(const Value& item) const;
    bool Remove(const Value& item);
    ListPtr ToList() const;
};

/// A vector of a native type seen as a List: a shared one of its own, or a field of a live object.
template <class T>
class VectorList final : public TypedList {
public:
    using Vector = std::vector<T>;

    explicit VectorList(std::shared_ptr<Vector> shared) : shared(std::move(shared)), items(this->shared.get()) {}
    /// `owner` is null for a static field.
    VectorList(const Object* owner, Vector& field) : owner(owner), items(&field) {}

    Vector& Items() const {
        if (!owner.IsAbsent()) Require(owner.AsObject());
        return *items;
    }
    std::shared_ptr<Vector> Share() const { return shared ? shared : std::make_shared<Vector>(Items()); }

    const void* Identity() const override { return shared ? static_cast<const void*>(items) : this; }
    const TypeRef& ElementType() const override { return Convert<T>::type; }
    size_t Count() const override { return Items().size(); }
    Value Get(int64_t index) const override { return ToValue<T>(At(Items(), index)); }
    void Set(int64_t index, const Value& item) override { At(Items(), index) = FromValue<T>(item); }
    void Insert(int64_t index, const Value& item) override {
        Items().insert(items->begin() + CheckIndex(index, Count() + 1), FromValue<T>(item));
    }
    void RemoveAt(int64_t index) override { Items().erase(items->begin() + CheckIndex(index, Count())); }
    void Clear() override { Items().clear(); }

private:
    Value owner;
    std::shared_ptr<Vector> shared;
    Vector* items;
};

template <class T>
struct Convert<std::vector<T>> {
    static constexpr TypeRef type{.kind = TypeRef::Kind::Sequence, .element = &Convert<T>::type};
    /// The argument when it is a live list of T, else null.
    static VectorList<T>* ReadLive(Frame& frame, size_t index) {
        return frame.ReadValue(index, Convert<Value>::type).template TryAs<VectorList<T>>();
    }
    static std::vector<T> Read(Frame& frame, size_t index) {
        std::vector<T> items;
        if (const ListPtr list = Convert<ListPtr>::Read(frame, index)) {
            items.reserve(list->size());
            for (const Value& item : *list) items.push_back(FromValue<T>(item));
        }
        return items;
    }
    static void Push(Frame& frame, std::vector<T> items) {
        if constexpr (std::is_convertible_v<T, const Object*> && std::is_pointer_v<T>) {
            // The receiver may keep the list for longer than its objects last.
            using Handles = std::vector<Handle<std::remove_pointer_t<T>>>;
            Convert<Handles>::Push(frame, Handles(items.begin(), items.end()));
        } else {
            frame.PushValue(std::make_shared<VectorList<T>>(std::make_shared<std::vector<T>>(std::move(items))));
        }
    }
};

template <class T>
struct Convert<std::shared_ptr<std::vector<T>>> {
    using Copy = Convert<std::vector<T>>;

    static constexpr const TypeRef& type = Copy::type;
    static std::shared_ptr<std::vector<T>> Read(Frame& frame, size_t index) {
        if (frame.ShapeOf(index).kind == Value::Kind::Absent) return nullptr;
        const VectorList<T>* live = Copy::ReadLive(frame, index);
        return live ? live->Share() : std::make_shared<std::vector<T>>(Copy::Read(frame, index));
    }
    static void Push(Frame& frame, const std::shared_ptr<std::vector<T>>& items) {
        frame.PushValue(items ? std::make_shared<VectorList<T>>(items) : nullptr);
    }
};

}  // namespace zorva
