#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Text.h"

namespace zorva {

class ResVO;

/// The installed resource set in persistent storage: where its state lies, and how its files are named, written and
/// deleted so that neither a power cut nor a hostile list can damage it. Paths are relative to the storage.
struct InstalledFiles {
    static std::string ListPath();
    /// Written last and deleted first: its presence says that the set is complete.
    static std::string VersionTimePath();
    static std::string UnpackedSetPath();

    /// Whether a name from outside may be joined to the folder ("" for the root): it stays inside, and names none of
    /// the client's own state.
    static bool IsSafeName(std::string_view folder, std::string_view name);
    /// The same for every file name that follows from the record.
    static bool IsSafe(const ResVO& record);

    /// The file holds either its old content or all of the new, and is on the disk before the next is. False, with a
    /// warning on the console, after a failure. Any thread may write.
    static bool Write(std::string_view path, ByteSpan bytes);
    using Pieces = std::function<void(ByteSpan)>;
    /// The same for a file that `produce` hands to the function it is given, piece by piece. It gives whether the file
    /// is to be kept: nothing is kept when it says no or throws. A failing write does not stop it, and is told after.
    static bool Write(std::string_view path, const std::function<bool(const Pieces&)>& produce);
    /// The same, with a byte-order mark.
    static bool WriteText(std::string_view path, std::string_view text);
    /// Deletes the record's file, but never a folder.
    static void Delete(const ResVO& record);
    /// Deletes the bundles and the version files. What is left when that is cut short does not pass as installed.
    static void DeleteBundles();
    /// The same with the downloads and the plain files. Makes the empty folders anew.
    static void DeleteAll();
};

}  // namespace zorva
