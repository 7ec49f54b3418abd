#pragma once

#include "resources/version/ResVO.h"

namespace zorva {

/// The bundles that are known to be unpacked, as "PackageVersion.txt" keeps them. Owned by the unpack.
class UnpackedSet {
public:
    /// Reads the file. A missing or damaged one is an empty set.
    void InitPackageVersion();
    bool Contains(std::string_view pathName) const { return _packageDict.Contains(pathName); }
    void AddResVO(const ResVO& resVO) {
        _packageDict[resVO.name] = {.pathName = resVO.name, .guidName = resVO.guidName};
    }
    /// Tells whether it could be written.
    bool Save() const;

private:
    OrderedMap<std::string, GameVersionABVO> _packageDict;
};

}  // namespace zorva
