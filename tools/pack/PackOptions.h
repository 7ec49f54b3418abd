#pragma once

#include <functional>
#include <string>

#include "resources/ResourceSettings.h"

namespace zorva {

/// What the packer is asked to do.
struct PackOptions {
    std::string contentFolder;
    /// In place of the one in the content's settings.
    std::string version;
    int scrambleCode = ResourceSettings::DefaultScrambleCode;
    /// The battle's loadable module, to ship as the updatable battle code.
    std::string battleModule;
    /// Also lay out the resource folder loose, for clients built to read it so: its texts and scripts as packaged
    /// files, and with `looseAssets` every file of it among the packaged resources and the plain battle module.
    bool looseTexts = false;
    bool looseAssets = false;
    /// Is told of each step of each stage.
    std::function<void(std::string_view stage, size_t done, size_t total)> onProgress;
    /// Is told of what the client can read, but shows otherwise than another language does, each beginning with its
    /// file. With `refuseWarnings` such content is refused instead.
    std::function<void(std::string_view warning)> onWarning;
    bool refuseWarnings = false;

    void ShowProgress(std::string_view stage, size_t done, size_t total) const {
        if (onProgress) onProgress(stage, done, total);
    }
    void Warn(std::string_view warning) const {
        if (onWarning) onWarning(warning);
    }
};

}  // namespace zorva
