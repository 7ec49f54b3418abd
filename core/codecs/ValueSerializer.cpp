/*
 * Turns a value into tagged bytes and back. After the signature, Writer puts a tag before the
 * content of a value and recurses into lists, tables and objects. Reader switches on the tag and
 * takes the same fields in the same order, so a change to one side needs the matching change in
 * the other. Objects carry their type name and member names, which the reader looks up in the
 * registered types. Both sides pass the depth down and stop at MaxDepth.
 */
#include "core/codecs/ValueSerializer.h"

#include <algorithm>

#include "base/Type.h"
#include "core/codecs/BinaryStream.h"

namespace zorva {
namespace {

// Deserialize compares and skips these five bytes, so a change here makes it refuse data written
// before.
constexpr std::string_view Signature = "ZVAL\x01";
constexpr int MaxDepth = 512;

/// Precedes each value. These numbers are in players' files.
enum class Tag : uint8_t { Absent, False, True, Int32, Int64, Float, Double, Text, Bytes, List, Table, Object };

// The outermost value has depth 0, so 512 passes and 513 throws. A list that holds itself ends
// here instead of exhausting the stack, and so does data that nests too far.
void CheckDepth(int depth) {
    if (depth > MaxDepth) Throw<FormatError>("A value is nested deeper than {} levels", MaxDepth);
}

// A member without a setter is left out because the reader could not put it back. Both sides call
// this, so a type that can't be created already fails when it is written.
std::vector<const PropertyInfo*> StoredMembers(const Type& type) {
    std::vector<const PropertyInfo*> members = type.Properties();
    std::erase_if(members,
                  [](const PropertyInfo* member) { return !member->isStored || member->isStatic || !member->setter; });
    if (members.empty() || !type.CanCreate()) Throw<CastError>("{} can't be serialized", type.Name());
    return members;
}

bool Holds(const PropertyInfo& member, TypeRef::Holding holding) {
    return member.type->kind == TypeRef::Kind::Object && member.type->holding == holding;
}

class Writer : public BinaryWriter {
public:
    void WriteValue(const Value& value, int depth) {
        CheckDepth(depth);
        switch (value.GetKind()) {
            case Value::Kind::Absent: return Write(Tag::Absent);
            case Value::Kind::Bool: return Write(value.AsBool() ? Tag::True : Tag::False);
            case Value::Kind::Int32: return WriteNumber(Tag::Int32, value.AsInt32());
            case Value::Kind::Int64: return WriteNumber(Tag::Int64, value.AsInt64());
            case Value::Kind::Float: return WriteNumber(Tag::Float, value.AsFloat());
            case Value::Kind::Double: return WriteNumber(Tag::Double, value.AsDouble());
            case Value::Kind::Text: return WriteRun(Tag::Text, value.AsText());
            case Value::Kind::Bytes: return WriteRun(Tag::Bytes, AsText(*value.AsBytes()));
            case Value::Kind::List: return WriteList(*value.AsList(), depth);
            case Value::Kind::Table: return WriteTable(*value.AsTable(), depth);
            default: break;
        }
        if (const auto* list = value.TryAs<TypedList>()) return WriteList(*list->ToList(), depth);
        if (value.IsCallback() || !SharedFrom(value.AsObject()))
            Throw<CastError>("{} can't be serialized", value.KindName());
        WriteObject(value, depth);
    }

private:
    void WriteNumber(Tag tag, BinaryNumber auto number) {
        Write(tag);
        Write(number);
    }

    // Text and bytes share this layout, and the tag alone tells them apart.
    void WriteRun(Tag tag, std::string_view run) {
        Write(tag);
        WriteText(run);
    }

    // A list of true and the Int32 5 becomes tag 9, the count 2, tag 2 for true, then tag 3 and
    // the number 5.
    void WriteList(const List& list, int depth) {
        Write(Tag::List);
        WriteCount(list.size());
        for (const Value& item : list) WriteValue(item, depth + 1);
    }

    void WriteTable(const Table& table, int depth) {
        Write(Tag::Table);
        WriteCount(table.size());
        for (const auto& [key, item] : table) {
            WriteValue(key, depth + 1);
            WriteValue(item, depth + 1);
        }
    }

    void WriteObject(const Value& object, int depth) {
        const Type& type = object.AsObject()->GetType();
        const auto members = StoredMembers(type);
        WriteRun(Tag::Object, type.Name());
        WriteCount(members.size());
        for (const PropertyInfo* member : members) {
            WriteText(member->name);
            const Value content = member->Get(object);
            if (Holds(*member, TypeRef::Holding::Borrowed) && !content.IsAbsent()) {
                Throw<CastError>("{}.{} can't be serialized: nothing would own its copy", type.Name(), member->name);
            }
            // An embedded object goes straight to WriteObject, so the SharedFrom test in
            // WriteValue does not apply to it.
            Holds(*member, TypeRef::Holding::Embedded) ? WriteObject(content, depth + 1)
                                                       : WriteValue(content, depth + 1);
        }
    }
};

class Reader : public BinaryReader {
public:
    using BinaryReader::BinaryReader;

    Value ReadValue(int depth) {
        CheckDepth(depth);
        switch (Read<Tag>()) {
            case Tag::Absent: return {};
            case Tag::False: return false;
            case Tag::True: return true;
            case Tag::Int32: return Read<int32_t>();
            case Tag::Int64: return Read<int64_t>();
            case Tag::Float: return Read<float>();
            case Tag::Double: return Read<double>();
            case Tag::Text: return ReadText();
            case Tag::Bytes: return MakeBytes(ToBytes(ReadText()));
            case Tag::List: return ReadList(depth);
            case Tag::Table: return ReadTable(depth);
            case Tag::Object: return ReadObject(depth);
        }
        throw FormatError("The data holds a value of an unknown kind");
    }

private:
    ListPtr ReadList(int depth) {
        ListPtr list = MakeList();
        for (size_t count = ReadCount(); count > 0; --count) list->push_back(ReadValue(depth + 1));
        return list;
    }

    TablePtr ReadTable(int depth) {
        TablePtr table = MakeTable();
        for (size_t count = ReadCount(); count > 0; --count) {
            // The key is read in a statement of its own because C++ leaves the order of arguments
            // open, and the key comes first in the data.
            Value key = ReadValue(depth + 1);
            table->Set(std::move(key), ReadValue(depth + 1));
        }
        return table;
    }

    /// Members that the type has lost since are skipped.
    Value ReadObject(int depth) {
        const Type* type = Type::Find(ReadText());
        if (!type) throw FormatError("The data holds an object of an unknown type");
        const auto members = StoredMembers(*type);
        Value object = type->CreateShared();
        // Members are matched by name, so their order may differ, and one that the data lacks
        // keeps what CreateShared gave it.
        for (size_t count = ReadCount(); count > 0; --count) {
            const auto member = std::ranges::find(members, ReadText(), &PropertyInfo::name);
            // The value is read even when no member matches; otherwise its bytes would be taken
            // for the next name.
            const Value content = ReadValue(depth + 1);
            if (member != members.end()) (*member)->Set(object, content);
        }
        return object;
    }
};

}  // namespace

ByteArray ValueSerializer::Serialize(const Value& value) {
    Writer writer;
    writer.WriteBytes(AsBytes(Signature));
    writer.WriteValue(value, 0);
    return std::move(writer.bytes);
}

Value ValueSerializer::Deserialize(ByteSpan bytes) {
    // The test comes before subspan, whose behaviour is undefined when the data is shorter than
    // the signature.
    if (!AsText(bytes).starts_with(Signature)) throw FormatError("The data is not a serialized value");
    return Reader(bytes.subspan(Signature.size())).ReadValue(0);
}

}  // namespace zorva
