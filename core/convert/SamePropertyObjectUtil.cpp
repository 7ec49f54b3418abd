#include "core/convert/SamePropertyObjectUtil.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/TypeBuilder.h"
#include "core/codecs/Base64.h"
#include "core/codecs/ValueSerializer.h"
#include "core/log/ErrorTrace.h"
#include "core/log/LogManager.h"

namespace zorva {
namespace {

using Declared = TypeRef::Kind;

/// Logs that a parameter of one of the utility's functions is missing, when it is.
bool IsMissing(bool isMissing, std::string_view function, std::string_view parameter, std::string_view level) {
    if (isMissing) {
        LogManager::instance().Log(fmt::format("SamePropertyObjectUtil.{}()中{}没有实例化", function, parameter),
                                   level);
    }
    return isMissing;
}

bool IsContainer(const JSONNode& node) {
    return node.IsObject() || node.IsArray();
}

bool IsSigned(const TypeRef& type, size_t size) {
    return type.kind == Declared::Integer && !type.isUnsigned && type.size == size;
}

/// A public field or property of a data object; null when it has none of that name, or is no object.
const PropertyInfo* FindMember(const Value& object, std::string_view name) {
    const PropertyInfo* member = object.IsObject() ? Require(object.AsObject()).GetType().FindProperty(name) : nullptr;
    return member && !member->isHidden ? member : nullptr;
}

/// Merges one level of a JSON tree into a value.
struct Merger {
    void IntoTable(const JSONNode& origin, const TablePtr& target) const {
        if (IsMissing(!target, "CopyToHashtable", "target", Logger::ERROR)) return;
        if (IsMissing(origin == nullptr, "CopyValue", "origin", Logger::ERROR) || !origin.IsObject()) return;
        // The tree knows how many members there are: a new table takes room for them and no more.
        if (target->empty()) target->Reserve(origin.Count());
        for (auto&& [name, child] : origin.Linq()) {
            Value key = std::move(name);
            if (!IsContainer(child)) {
                target->Set(std::move(key), Scalar(child));
                continue;
            }
            // The key moves into the table, so that a long one is not held twice while its content is copied.
            const Value* held = target->Find(key);
            Deeper().Into(child, held ? *held : target->Set(std::move(key), EmptyLike(child)));
        }
    }

    void Into(const JSONNode& origin, const Value target) const {
        if (IsMissing(target.IsAbsent(), "CopyJsonValue", "target", Logger::WARNING)) return;
        if (IsMissing(origin == nullptr, "CopyJsonValue", "origin", Logger::WARNING)) return;
        JSONNode::CheckDepth(depth);
        if (target.IsTable()) {
            IntoTable(origin, target.AsTable());
        } else if (origin.IsObject()) {
            for (const auto& [name, child] : origin.Linq()) IntoMember(child, target, name);
        } else if (origin.IsArray() && target.IsList()) {
            IntoList(origin, *target.AsList());
        } else if (auto* typed = target.TryAs<TypedList>(); typed && origin.IsArray()) {
            IntoTypedList(origin, *typed);
        }
    }

    void IntoList(const JSONNode& origin, List& target) const {
        if (const auto count = static_cast<size_t>(origin.Count()); target.capacity() < count) target.reserve(count);
        size_t index = 0;
        for (const JSONNode& child : origin.Children()) {
            const bool isNew = index >= target.size();
            if (isNew) target.emplace_back();
            if (IsContainer(child)) {
                if (isNew) target[index] = EmptyLike(child);
                Deeper().Into(child, target[index]);
            } else {
                target[index] = Scalar(child);
            }
            ++index;
        }
    }

    void IntoTypedList(const JSONNode& origin, TypedList& target) const {
        int64_t index = 0;
        for (const JSONNode& child : origin.Children()) {
            const bool isNew = index >= static_cast<int64_t>(target.Count());
            Value element;
            if (IsContainer(child)) {
                element = isNew ? NewInstance(target.ElementType()) : target.Get(index);
                Deeper().Into(child, element);
            } else {
                element = DeclaredScalar(child, target.ElementType());
            }
            isNew ? target.Add(element) : target.Set(index, element);
            ++index;
        }
    }

    void IntoMember(const JSONNode& child, const Value& target, std::string_view name) const {
        const PropertyInfo* member = FindMember(target, name);
        if (!member || (!member->isField && !member->setter)) return;
        const TypeRef& type = *member->type;
        if (!IsContainer(child)) {
            member->Set(target, IsSigned(type, 8) ? ParseInt64(child.Value()) : DeclaredScalar(child, type));
            return;
        }
        const Value content = member->Get(target);
        Merger{false, depth + 1}.Into(child, content);
        // What a field holds by value was read as a copy.
        const bool mayBeCopy =
            type.kind == Declared::List || type.kind == Declared::Table || type.kind == Declared::Sequence;
        if (mayBeCopy && member->isField && member->setter) member->Set(target, content);
    }

    Value Scalar(const JSONNode& leaf) const {
        if (leaf.IsString()) return leaf.Value();
        if (leaf.IsBoolean()) return leaf.AsBool();
        if (!leaf.IsNumber()) return {};
        const double number = leaf.AsDouble();
        if (const int32_t small = leaf.AsInt(); small == number) return small;
        // A fraction well away from a whole number keeps a point in its 15 digits, so its text is no integer.
        const double fraction = number - std::trunc(number);
        if (!isLongToString && leaf.Tag() == JSONNodeType::Number && std::abs(number) < 0x1p31 &&
            std::min(std::abs(fraction), 1 - std::abs(fraction)) >= 1e-5) {
            return leaf.AsLong();
        }
        std::string text = leaf.Value();
        if (TryParseInt32(text)) return leaf.AsInt();
        return isLongToString ? Value(std::move(text)) : Value(leaf.AsLong());
    }

    static Value DeclaredScalar(const JSONNode& leaf, const TypeRef& type) {
        if (IsSigned(type, 4)) return leaf.AsInt();
        switch (type.kind) {
            case Declared::Double: return leaf.AsDouble();
            case Declared::Float: return leaf.AsFloat();
            case Declared::Bool: return leaf.AsBool();
            default: return leaf.Value();
        }
    }

    static Value EmptyLike(const JSONNode& container) {
        return container.IsObject() ? Value(MakeTable()) : Value(MakeList());
    }

    static Value NewInstance(const TypeRef& type) {
        if (type.kind == Declared::Table) return MakeTable();
        if (type.kind == Declared::List || type.kind == Declared::Sequence) return MakeList();
        const bool wouldBeOwned = type.kind == Declared::Struct ||
                                  (type.kind == Declared::Object && type.holding != TypeRef::Holding::Borrowed);
        if (!wouldBeOwned || !type.GetType()) Throw<CastError>("A JSON container can't become a {}", type.Name());
        return type.GetType()->CreateShared();
    }

    Merger Deeper() const { return {isLongToString, depth + 1}; }

    bool isLongToString;
    int depth = 1;
};

JSONNode ToNode(const Value& value, int depth);

/// The declared type tells what a value alone does not: enumerations and odd integer widths travel as text.
JSONNode FieldToNode(const Value& content, const TypeRef& type, int depth) {
    if (type.kind == Declared::Map) return JSONObject();
    if (type.kind == Declared::Enum) {
        const std::string_view name = type.GetType() ? type.GetType()->EnumeratorName(content.AsInt32()) : "";
        return name.empty() ? content.ToString() : std::string(name);
    }
    if (type.kind == Declared::Integer && !IsSigned(type, 4) && !IsSigned(type, 8)) return content.ToString();
    return ToNode(content, depth);
}

JSONNode ClassToJson(const Value& obj, int depth) {
    JSONObject node;
    const Object* object = obj.TryAs<Object>();
    if (!object) return node;
    for (const PropertyInfo* member : object->GetType().Properties()) {
        if (!member->isField || member->isHidden) continue;
        const Value content = member->Get(obj);
        if (!content.IsAbsent()) node.Set(member->name, FieldToNode(content, *member->type, depth + 1));
    }
    return node;
}

JSONNode ContainerToNode(const Value& value, int depth) {
    JSONNode::CheckDepth(depth);
    if (value.IsList()) {
        JSONArray array;
        for (const Value& item : *value.AsList()) array.Add(ToNode(item, depth + 1));
        return array;
    }
    if (value.IsTable()) {
        JSONObject object;
        for (const auto& [key, item] : *value.AsTable()) object.Set(key.ToString(), ToNode(item, depth + 1));
        return object;
    }
    return ClassToJson(value, depth);
}

JSONNode ToNode(const Value& value, int depth) {
    switch (value.GetKind()) {
        case Value::Kind::Absent: return "";
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Int32: return value.AsInt32();
        case Value::Kind::Int64: return value.AsInt64();
        case Value::Kind::Float:
        case Value::Kind::Double: return value.ToDouble();
        case Value::Kind::Text: return value.AsText();
        default: return value.TryAs<Box>() ? value.ToString() : ContainerToNode(value, depth);
    }
}

JSONNode RootToNode(const Value& origin, std::string_view function) {
    return IsMissing(origin.IsAbsent(), function, "origin", Logger::WARNING) ? nullptr : ContainerToNode(origin, 1);
}

Value Converted(const Value& value, const TypeRef& type) {
    if (value.IsAbsent()) return value;
    switch (type.kind) {
        case Declared::Bool: return value.ToBool();
        case Declared::Integer: return value.ToInt64();
        case Declared::Float: return value.ToFloat();
        case Declared::Double: return value.ToDouble();
        case Declared::Text: return value.ToString();
        default: return value;
    }
}

/// For scripts, no node is nil.
using ScriptNode = std::optional<JSONNode>;

template <auto Copy, class Target>
void CopyFromScriptNode(ScriptNode origin, Target target, bool isLongToString) {
    Copy(origin.value_or(nullptr), target, isLongToString);
}

template <auto Build, class Origin>
ScriptNode BuildScriptNode(Origin origin) {
    const JSONNode node = Build(origin);
    return node.IsAbsent() ? ScriptNode() : ScriptNode(std::in_place, node);
}

}  // namespace

void SamePropertyObjectUtil::Describe(TypeBuilder<SamePropertyObjectUtil>& type) {
    type.Constructor<>()
        .StaticMethod("CopyJsonToHashtable", &CopyFromScriptNode<CopyJsonToHashtable, TablePtr>, {false})
        .StaticMethod("CopyJsonValue", &CopyFromScriptNode<CopyJsonValue, Value>, {false})
        .StaticMethod("CopyObjToJson", &BuildScriptNode<CopyObjToJson, Value>)
        .StaticMethod("HashtableToJson", &BuildScriptNode<HashtableToJson, TablePtr>)
        .StaticMethod("ArrayToJson", &BuildScriptNode<ArrayToJson, ListPtr>)
        .StaticMethod("CopyHashtableToLO", &CopyHashtableToLO)
        .StaticMethod("CloneObject", &CloneObject)
        .StaticMethod("GetStringForBytes", &GetStringForBytes);
}

void SamePropertyObjectUtil::CopyJsonToHashtable(const JSONNode& origin, const TablePtr& target, bool isLongToString) {
    Merger{isLongToString}.IntoTable(origin, target);
}

void SamePropertyObjectUtil::CopyJsonValue(const JSONNode& origin, const Value& target, bool isLongToString) {
    Merger{isLongToString}.Into(origin, target);
}

size_t SamePropertyObjectUtil::CopiedBytes(const JSONCensus& census, bool isLongToString) {
    // A block of the heap takes the bytes asked for, a head of 8 and up to 15 more to round them; a shared container
    // lies in one block with its counts and their table's pointer, three words at most.
    constexpr size_t block = 8 + 15, shared = 24 + block;
    const size_t lists = census.arrays * (sizeof(List) + shared + block);
    const size_t tables = census.objects * (sizeof(Table) + shared + 2 * block);
    // A table's index, sized for its members at once, has fewer than four buckets of 4 bytes for each.
    const size_t members = census.members * (sizeof(std::optional<Table::value_type>) + 4 * 4);
    // A text in a value, or a key, has a block of its own when it is too long for its string: only a long token makes
    // one, or a number that keeps its text, whose text has at most 22 characters.
    constexpr size_t longestNumber = 22;
    static_assert(JSONCensus::LongToken <= 16, "a shorter text fits a string of every library");
    const size_t numbers = isLongToString ? census.longTokens * (longestNumber - JSONCensus::LongToken) +
                                                census.wideNumbers * (longestNumber + 1 + block)
                                          : 0;
    // A string asks for its terminator besides, or rounds its room up to 16 bytes with the phones' library.
    const size_t texts = census.longTokenBytes + census.longTokens * (16 + block) + numbers;
    // The scalar being read, on its way into its value.
    constexpr size_t reading = longestNumber + 1 + block;
    return lists + tables + census.elements * sizeof(Value) + members + texts + reading;
}

JSONNode SamePropertyObjectUtil::CopyObjToJson(const Value& origin) {
    return RootToNode(origin, "CopyObjToJson");
}

JSONNode SamePropertyObjectUtil::HashtableToJson(const TablePtr& origin) {
    return RootToNode(origin, "HashtableToJson");
}

JSONNode SamePropertyObjectUtil::ArrayToJson(const ListPtr& origin) {
    return RootToNode(origin, "ArrayToJson");
}

void SamePropertyObjectUtil::CopyHashtableToLO(const TablePtr& origin, const Value& target) {
    if (IsMissing(target.IsAbsent(), "CopyHashtableToLO", "target", Logger::ERROR)) return;
    if (IsMissing(!origin, "CopyHashtableToLO", "origin", Logger::ERROR)) return;
    for (const auto& [key, value] : *origin) {
        if (const PropertyInfo* member = FindMember(target, key.AsText()))
            member->Set(target, Converted(value, *member->type));
    }
}

Value SamePropertyObjectUtil::CloneObject(const Value& origin) {
    return ValueSerializer::Deserialize(ValueSerializer::Serialize(origin));
}

BytesPtr SamePropertyObjectUtil::GetStringForBytes(std::string_view str) {
    return str.empty() ? nullptr : MakeBytes(EncodeText(TextEncoding::Ascii, str));
}

std::string ObjectToJsonString(const Value& obj) {
    try {
        return SamePropertyObjectUtil::CopyObjToJson(obj).ToString();
    } catch (const Error& error) {
        LogManager::instance().LogWarning(error.what());
        LogManager::instance().LogWarning(ErrorTrace(error));
        return "";
    }
}

}  // namespace zorva
