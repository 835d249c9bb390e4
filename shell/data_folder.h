#pragma once

#include <string>

namespace gw {

// The data folder when none is given on the command line. An installed game keeps its data
// in "share/gullwake" beside the "bin" folder of its program, wherever the whole was installed;
// a program run from its build folder uses the data the build generated (`builtIn`).
// `programFile` is the running program's path ("" when unknown).
std::string DefaultDataFolder(const std::string& programFile, const std::string& builtIn);

}  // namespace gw
