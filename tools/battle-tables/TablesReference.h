#pragma once

#include <string>

namespace zorva {

/// The reference of the battle's tables, as Markdown, from the battle's own records: each table's columns, their
/// types, the lists inside them, what each refers to, and what the battle does with a value that it can't read.
std::string WriteTablesReference();

}  // namespace zorva
