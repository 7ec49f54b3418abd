#pragma once

#include <string>
#include <vector>

#include "base/Type.h"
#include "scripting/lua/Globals.h"

namespace zorva {

/// Writes the reference of what scripts can call, as Markdown: the globals, then every type that scripts see, grouped
/// by namespace and sorted, each member with its kind, its types and the names of its parameters where the class
/// gives them. The same registry gives the same text.
std::string WriteScriptReference(const std::vector<const Type*>& types, const std::vector<ScriptGlobal>& globals);

/// The name under which scripts know a value of this type: "number", "string", "table", a class name...
std::string ScriptTypeName(const TypeRef& type);

/// How scripts call one overload, without self: "LoadAsset(path: string, type: Type)".
std::string ScriptSignature(const MethodInfo& method);

/// Registers every type as the client does before its VM starts.
void RegisterScriptTypes();

}  // namespace zorva
