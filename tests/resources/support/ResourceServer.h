#pragma once

#include "tests/engine/support/HttpServer.h"
#include "tests/support/Folders.h"

namespace zorva::testing {

/// Serves what the packer publishes. `Serve` overrides single paths.
class ResourceServer {
public:
    ResourceServer();

    /// Packs a content folder as that version.
    void Publish(const std::string& contentFolder, const std::string& version,
                 const std::string& battleModule = {}) const;
    /// The paths asked for since the last call, without their leading "/".
    std::vector<std::string> TakeRequests();
    /// The usual answer for a path.
    HttpServer::Response Answer(std::string_view path) const;

    TempFolder folder;
    HttpServer http;

private:
    size_t taken = 0;
};

/// The content of every file below a folder, by its path from there.
using FileTree = std::map<std::string, std::string>;
FileTree ReadTree(const std::string& folder);

/// A template that refers to the assets at those paths below "Assets/ResourcesData".
std::string TemplateUsing(std::initializer_list<std::string_view> paths);

}  // namespace zorva::testing
