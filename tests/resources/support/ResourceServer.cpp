/*
 * Gives tests a download server on top of a temporary folder. Publish packs content into it,
 * Answer reads the file at each request, so a later Publish shows without a restart, and
 * TakeRequests tells what was fetched. Two free helpers collect a folder's files and write a small
 * template.
 */
#include "tests/resources/support/ResourceServer.h"

#include <filesystem>

#include "core/files/File.h"
#include "resources/TypeAB.h"
#include "tools/pack/Packer.h"

namespace zorva::testing {

ResourceServer::ResourceServer() {
    http.HandleOthers([this](const HttpServer::Request& request) { return Answer(request.Path().substr(1)); });
}

void ResourceServer::Publish(const std::string& contentFolder, const std::string& version,
                             const std::string& battleModule) const {
    Packer({.contentFolder = contentFolder, .version = version, .battleModule = battleModule})
        .WriteServer(folder.Path());
}

std::vector<std::string> ResourceServer::TakeRequests() {
    std::vector<std::string> paths;
    // With 5 requests logged and 3 handed out before, this gives the last 2. The log is copied
    // once, so later arrivals wait for the next call.
    for (const auto requests = http.Requests(); taken < requests.size(); ++taken) {
        paths.push_back(requests[taken].target.substr(1));
    }
    return paths;
}

HttpServer::Response ResourceServer::Answer(std::string_view path) const {
    // Only the escaped space is decoded, "a%20b" to "a b"; other escapes are looked up as they
    // stand.
    const std::string name = ReplaceAll(path, "%20", " ");
    if (!folder.Has(name)) return {.status = 404};
    return {.body = folder.Read(name)};
}

FileTree ReadTree(const std::string& folder) {
    FileTree tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        tree[entry.path().lexically_relative(folder)] = AsText(File::ReadAllBytes(entry.path()));
    }
    return tree;
}

std::string TemplateUsing(std::initializer_list<std::string_view> paths) {
    std::vector<std::string> references;
    for (const std::string_view path : paths) references.push_back('"' + TypeAB::AddRoot(path) + '"');
    return R"({"components": [{"type": "ExtendAssetMono", "assetList": [)" + Join(references, ",") + "]}]}";
}

}  // namespace zorva::testing
