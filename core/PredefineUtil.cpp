/*
 * Turns the build's options into constants and describes them to scripts.
 */
#include "core/PredefineUtil.h"

#include "base/TypeBuilder.h"

#ifndef ZORVA_IS_RESOURCES
// A build that does not set the option gets the mode switched off.
#define ZORVA_IS_RESOURCES 0
#endif
#ifndef ZORVA_IS_SCRIPT_RESOURCE
#define ZORVA_IS_SCRIPT_RESOURCE 0
#endif

namespace zorva {

const bool PredefineUtil::IS_RESOURCES = ZORVA_IS_RESOURCES;
const bool PredefineUtil::IS_SCRIPT_RESOURCE = ZORVA_IS_SCRIPT_RESOURCE;

void PredefineUtil::Describe(TypeBuilder<PredefineUtil>& type) {
    // Scripts get the values under the same names, so renaming a constant here breaks the scripts
    // that read it.
    type.Constructor<>()
        .Constant("IS_RESOURCES", IS_RESOURCES)
        .Constant("IS_RELEASE", IS_RELEASE)
        .Constant("RELEASE_TYPE", RELEASE_TYPE)
        .Constant("RELEASE_ID", RELEASE_ID)
        .Constant("IS_SCRIPT_RESOURCE", IS_SCRIPT_RESOURCE)
        .StaticMethod("SetLoadAB", &SetLoadAB);
}

}  // namespace zorva
