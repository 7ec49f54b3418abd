#include "core/files/AppLocation.h"

#include "core/files/PersistentFileUtil.h"

namespace zorva {
namespace {

AppLocation& Stored() {
    static auto* location = new AppLocation;  // Never destroyed: threads may outlast static destructors.
    return *location;
}

}  // namespace

const AppLocation& AppLocation::Current() {
    return Stored();
}

void AppLocation::Set(AppLocation location) {
    Stored() = std::move(location);
    PersistentFileUtil::SetRoot(Stored().persistentDataPath);
}

}  // namespace zorva
