/*
 * Registers the progress and error objects with the type builder, each with a constructor without
 * arguments and with its public fields under their C++ names for the scripts to read.
 */
#include "resources/update/AsynProgressVO.h"

#include "base/TypeBuilder.h"

namespace zorva {

void AsynProgressVO::Describe(TypeBuilder<AsynProgressVO>& type) {
    type.Constructor<>()
        .Field("allAsynNum", &AsynProgressVO::allAsynNum)
        .Field("curCompleteAsynNum", &AsynProgressVO::curCompleteAsynNum)
        .Field("curAsynCompleteProgress", &AsynProgressVO::curAsynCompleteProgress)
        .Field("curAsynTotalProgress", &AsynProgressVO::curAsynTotalProgress);
}

void AsynErrorVO::Describe(TypeBuilder<AsynErrorVO>& type) {
    type.Constructor<>().Field("msg", &AsynErrorVO::msg);
}

}  // namespace zorva
