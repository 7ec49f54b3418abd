/*
 * Passes WriteTablesReference and the program's texts to RunReferenceWriter, whose result becomes
 * the exit status.
 */
#include "base/CommandLine.h"
#include "tools/battle-tables/TablesReference.h"

int main(int argc, char** argv) {
    return zorva::RunReferenceWriter(
        argc, argv, "zorva-battle-tables",
        "Writes the reference of the battle's tables, as Markdown, to the standard output.", "the battle's records",
        "battle-tables", zorva::WriteTablesReference);
}
