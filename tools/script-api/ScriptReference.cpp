#include "tools/script-api/ScriptReference.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "app/boot/GameTypes.h"
#include "base/TypeBuilder.h"
#include "scripting/lua/LuaState.h"

namespace zorva {
namespace {

constexpr std::string_view heading = R"(# Script API

Everything that the scripts can reach in the client, generated from the classes' `Describe` functions and the
binding's globals. Do not edit it by hand: after changing what scripts see, run

    cmake --build build/release --target script-api

and commit the result. The test `ScriptApiReference` fails while this file and the code differ. How to use native
classes from Lua is in [scripting.md](scripting.md).

How to read it:

- `Class(...)` constructs; `object:Method(...)` is a method, `Class.Function(...)` a static one; `object[key]` an
  indexer. A field or property is read and assigned as `object.name` or `Class.name`.
- Types are those scripts see: `number`, `integer` (a whole number; errors call it `int32` or the like), `string`,
  `bool`, `function`, `table`, `list` (an `ArrayList`, or a Lua table that is copied into one; native lists count from
  0), `any`, a class name, or `object` (a native object of a class that scripts can hold but not name). `X or nil`
  takes nil too. A class table serves as a `Type`.
- Parameters have their names where the class gives them. A parameter with `= value` may be left out. So may
  the last ones of a method that has one form only: they are nil then, which a `function` or a class parameter may take.
- `→` gives the results: the result first, then what the method writes into its out-parameters, as further results.
- Members that a class inherits are listed under its base, which each class names. Every class has those of
  `Object`: `GetType()`, `ToString()` and `Equals(other)`.
)";

std::string Anchor(std::string_view title) {
    std::string anchor;
    for (const char character : title) {
        if (std::isalnum(static_cast<unsigned char>(character))) {
            anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        } else if (character == ' ' || character == '-') {
            anchor += '-';
        }
    }
    return anchor;
}

std::string Literal(const Value& value) {
    if (value.IsAbsent()) return "nil";
    if (value.IsBool()) return value.AsBool() ? "true" : "false";
    if (value.IsText()) return fmt::format("\"{}\"", value.ToString());
    return value.ToString();
}

/// The namespace of a type: the longest dotted prefix of its name that is not itself a type. Empty when none.
std::string NamespaceOf(const Type& type) {
    std::string_view name = type.Name();
    while (true) {
        const size_t dot = name.rfind('.');
        if (dot == std::string_view::npos) return {};
        name = name.substr(0, dot);
        if (!Type::Find(name)) return std::string(name);
    }
}

bool IsVisible(const MemberInfo& member) {
    return !member.isHidden;
}

std::string Results(const MethodInfo& method) {
    std::vector<std::string> results;
    if (method.result && method.result->kind != TypeRef::Kind::Void) results.push_back(ScriptTypeName(*method.result));
    for (const TypeRef* output : method.outputs) results.push_back(ScriptTypeName(*output));
    return results.empty() ? "" : " → " + Join(results, ", ");
}

std::string Parameters(const MethodInfo& method, size_t skipped = 0) {
    std::vector<std::string> parameters;
    const size_t firstDefault = method.RequiredCount();
    for (size_t index = skipped; index < method.parameters.size(); ++index) {
        std::string parameter = ScriptTypeName(*method.parameters[index]);
        if (!method.parameterNames.empty()) parameter = method.parameterNames[index] + ": " + parameter;
        if (index >= firstDefault) {
            const Value& fallback = method.defaults[index - firstDefault];
            const Type* enumeration =
                method.parameters[index]->kind == TypeRef::Kind::Enum ? method.parameters[index]->GetType() : nullptr;
            const std::string_view enumerator =
                enumeration && fallback.IsNumber() ? enumeration->EnumeratorName(fallback.ToInt32()) : "";
            parameter += " = " + (enumerator.empty() ? Literal(fallback)
                                                     : fmt::format("{}.{}", enumeration->Name(), enumerator));
        }
        parameters.push_back(std::move(parameter));
    }
    return Join(parameters, ", ");
}

constexpr std::pair<std::string_view, std::string_view> operators[] = {
    {"+", "a + b"},   {"-", "a - b"}, {"*", "a * b"},   {"/", "a / b"},   {"%", "a % b"},
    {"==", "a == b"}, {"<", "a < b"}, {"<=", "a <= b"}, {"negate", "-a"}, {"()", "a(...)"},
};

struct Row {
    std::string member;
    std::string kind;
};

Row MethodRow(const Type& type, const MethodInfo& method) {
    if (method.name == Type::constructorName) {
        return {fmt::format("{}({}){}", type.ShortName(), Parameters(method), Results(method)), "constructor"};
    }
    if (method.name == Type::getItemName) {
        return {fmt::format("object[{}]{}", Parameters(method), Results(method)), "indexer"};
    }
    if (method.name == Type::setItemName) return {fmt::format("object[{}] = value", Parameters(method)), "indexer"};
    for (const auto& [symbol, form] : operators) {
        if (method.name == symbol) {
            return {fmt::format("{}{}", form, Results(method)), fmt::format("operator ({})", Parameters(method))};
        }
    }
    return {ScriptSignature(method) + Results(method), method.isStatic ? "static method" : "method"};
}

Row PropertyRow(const PropertyInfo& property) {
    if (property.isConstant) {
        return {fmt::format("{} = {}", property.name, Literal(property.Get({}))), "constant"};
    }
    std::string kind = std::string(property.isStatic ? "static " : "") + (property.isField ? "field" : "property");
    if (!property.setter) kind += ", read-only";
    return {fmt::format("{}: {}", property.name, ScriptTypeName(*property.type)), kind};
}

std::string Escaped(std::string_view text) {
    return ReplaceAll(text, "|", "\\|");
}

/// Whether scripts can make or hold a value of it: it has a constructor or a member that is not static.
bool HasInstances(const Type& type) {
    const auto isOfInstances = [](const MemberInfo& member) {
        return IsVisible(member) && (!member.isStatic || member.name == Type::constructorName);
    };
    return std::ranges::any_of(type.OwnMethods(), isOfInstances) ||
           std::ranges::any_of(type.OwnProperties(), isOfInstances);
}

void WriteType(std::string& out, const Type& type) {
    out += fmt::format("\n### `{}`\n\n", type.Name());
    switch (type.GetKind()) {
        case Type::Kind::Enum: out += type.IsFlags() ? "Flags: any sum of these numbers.\n" : "Enumeration.\n"; break;
        case Type::Kind::Struct:
            out += HasInstances(type) ? "Value type, copied when assigned or passed.\n" : "Static members only.\n";
            break;
        case Type::Kind::Class:
            if (const Type* base = type.Base(); base && base->Base()) {
                out += fmt::format("Class, derives from [`{}`](#{}).\n", base->Name(), Anchor(base->Name()));
            } else {
                out += "Class.\n";
            }
            break;
    }

    std::vector<Row> rows;
    for (const MethodInfo& method : type.OwnMethods()) {
        if (IsVisible(method) && method.name == Type::constructorName) rows.push_back(MethodRow(type, method));
    }
    for (const PropertyInfo& property : type.OwnProperties()) {
        if (IsVisible(property)) rows.push_back(PropertyRow(property));
    }
    for (const MethodInfo& method : type.OwnMethods()) {
        if (IsVisible(method) && method.name != Type::constructorName) rows.push_back(MethodRow(type, method));
    }
    if (rows.empty()) return;
    out += "\n| Member | Kind |\n|---|---|\n";
    for (const Row& row : rows) out += fmt::format("| `{}` | {} |\n", Escaped(row.member), row.kind);
}

}  // namespace

std::string ScriptTypeName(const TypeRef& type) {
    using enum TypeRef::Kind;
    std::string name;
    switch (type.kind) {
        case Void: name = "nil"; break;
        case Bool: name = "bool"; break;
        case Integer: name = "integer"; break;
        case Float:
        case Double: name = "number"; break;
        case Text: name = "string"; break;
        case Bytes: name = "ByteArray"; break;
        case Any: name = "any"; break;
        case List: name = "list"; break;
        case Table:
        case Map: name = "table"; break;
        case Callback: name = "function"; break;
        case Sequence: name = "list of " + ScriptTypeName(*type.element); break;
        case Rest: name = "..."; break;
        case Enum:
        case Struct:
        case Object: {
            const Type* registered = type.GetType();
            if (!registered) {
                name = "object";  // Of a class that scripts can hold but not name.
            } else if (registered->Name() == "LuaTable") {
                name = "table";
            } else if (registered->Name() == "LuaFunction" || registered->Name() == "Callback") {
                name = "function";
            } else {
                name = registered->Name();
            }
            break;
        }
    }
    return type.isOptional ? name + " or nil" : name;
}

std::string ScriptSignature(const MethodInfo& method) {
    return fmt::format("{}({})", method.name, Parameters(method));
}

std::string WriteScriptReference(const std::vector<const Type*>& types, const std::vector<ScriptGlobal>& globals) {
    std::map<std::string, std::vector<const Type*>> namespaces;
    for (const Type* type : types) namespaces[NamespaceOf(*type)].push_back(type);
    for (auto& [name, members] : namespaces) {
        std::ranges::sort(members, {}, [](const Type* type) -> const std::string& { return type->Name(); });
    }
    const auto title = [](const std::string& name) {
        return name.empty() ? std::string("Classes without a namespace") : "Namespace " + name;
    };

    std::string out(heading);
    out += "\n## Contents\n\n- [Globals](#globals)\n";
    for (const auto& [name, members] : namespaces) {
        out += fmt::format("- [{}](#{}) ({} type{})\n", title(name), Anchor(title(name)), members.size(),
                           members.size() == 1 ? "" : "s");
    }

    out +=
        "\n## Globals\n\nBesides Lua 5.1's own (`string`, `table`, `math`, `coroutine`, `os`, `io`, `debug`...) and "
        "the "
        "namespaces and classes below.\n\n| Global | Use |\n|---|---|\n";
    std::vector<ScriptGlobal> sorted = globals;
    std::ranges::sort(sorted, {}, &ScriptGlobal::name);
    for (const ScriptGlobal& global : sorted) {
        out += fmt::format("| `{}` | {} |\n", Escaped(global.call), Escaped(global.summary));
    }

    for (const auto& [name, members] : namespaces) {
        out += fmt::format("\n## {}\n", title(name));
        for (const Type* type : members) WriteType(out, *type);
    }
    return out;
}

void RegisterScriptTypes() {
    RegisterGameTypes();
    RegisterLuaTypes();
}

}  // namespace zorva
