#pragma once

#include "platform/desktop/PackagedFiles.h"

namespace zorva {

class NativeClass;

/// The native classes as a desktop has them. Those of third parties only write their calls to the console log.
/// Owned by the NativeSide, into which it puts the classes.
class DesktopDevice {
public:
    explicit DesktopDevice(NativeSide& side);

    /// For `main`, once the engine has ended: if the game asked for a restart, this process becomes a new run of the
    /// program. Throws when that fails.
    static void RestartIfRequested(char** argv);

private:
    void DefineFileFunctions(NativeClass& utility);

    PackagedFiles files;
};

}  // namespace zorva
