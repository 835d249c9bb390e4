#pragma once

#include <filesystem>

#include "tools/gwdata/data_entry.h"

namespace gwdata {

// The sources of the interface file: one file per window, each a complete "KelInterface"
// document, so a window can be written, reviewed and checked on its own.
inline constexpr const char* kInterfaceFolder = "interface";
inline constexpr const char* kInterfaceFile = "GullWake.li";
// The defaults object must come first in the assembled file.
inline constexpr const char* kInterfaceDefaults = "Defaults.xml";

// "GullWake.li" assembled from every "*.xml" of `folder`: the defaults first, then the windows
// in file-name order, each file's objects copied as written. Throws std::runtime_error naming
// the file when a source is not a "KelInterface" document.
DataEntry AssembleInterfaceFile(const std::filesystem::path& folder);

}  // namespace gwdata
