/*
 * Prints the Markdown reference of what scripts can call; the type registry must be filled before
 * it is read, so the callback handed to the runner does both, in that order.
 */
#include "base/CommandLine.h"
#include "base/Type.h"
#include "tools/script-api/ScriptReference.h"

int main(int argc, char** argv) {
    return zorva::RunReferenceWriter(argc, argv, "zorva-script-api",
                                     "Writes the reference of the script API, as Markdown, to the standard output.",
                                     "what scripts can call", "script-api", [] {
                                         zorva::RegisterScriptTypes();
                                         return zorva::WriteScriptReference(zorva::Type::All(), zorva::ScriptGlobals());
                                     });
}
