#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace gwzxc {

// Runs one gwzxc command (`args` without the program name):
//   list ARCHIVE                      one "name<TAB>size<TAB>tag" line per entry, directory order
//   extract ARCHIVE NAME [OUT]        writes the entry to OUT (default: NAME in the current folder)
//   create [--tag N] ARCHIVE FILE...  a new archive of the files (tag 0 unless given)
//   add [--tag N] ARCHIVE FILE...     appends the files to an existing archive
//   install SOURCE DEST               the graphics installation (skipped when DEST exists)
//   split SOURCE DEST                 the reverse: pictures with alpha to colour and mask
// install and split print the progress texts on `out`.
// Returns the exit code: 0 on success, 1 on any error, whose message goes to `err`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace gwzxc
