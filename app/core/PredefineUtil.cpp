/*
 * Gives scripts the build's constants under their C++ names, a constructor without arguments, and
 * SetLoadAB as the one method to call.
 */
#include "app/core/PredefineUtil.h"

#include "base/TypeBuilder.h"

namespace zorva {

void PredefineUtil::Describe(TypeBuilder<PredefineUtil>& type) {
    type.Constructor<>()
        .Constant("IS_RESOURCES", IS_RESOURCES)
        .Constant("IS_RELEASE", IS_RELEASE)
        .Constant("RELEASE_TYPE", RELEASE_TYPE)
        .Constant("RELEASE_ID", RELEASE_ID)
        .Constant("IS_SCRIPT_RESOURCE", IS_SCRIPT_RESOURCE)
        .StaticMethod("SetLoadAB", &SetLoadAB);
}

}  // namespace zorva
