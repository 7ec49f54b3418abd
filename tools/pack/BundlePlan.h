#pragma once

#include <map>
#include <set>

#include "engine/assets/BundleFile.h"
#include "tools/pack/PackOptions.h"
#include "tools/pack/PackSettings.h"

namespace zorva {

/// A bundle that the packer will write, with what it holds and what it needs.
struct PlannedBundle {
    std::string fileName;
    engine::BundleFile content;
    /// The resource paths of the bundles that it refers to directly.
    std::set<std::string> dependencies;
};

/// By resource path.
using BundlePlan = std::map<std::string, PlannedBundle>;

/// Sorts the content into bundles, in the form in which the client reads them. Throws an error that lists everything
/// that the client could not load. Needs an engine, and every class that the content uses registered.
BundlePlan PlanBundles(const PackOptions& options, const PackSettings& settings);

/// The files below `root`/`folder` but for hidden ones, sorted, by their paths from `root`.
std::vector<std::string> ListContent(const std::string& root, const std::string& folder);

}  // namespace zorva
