#pragma once

#include <string>
#include <vector>

#include "tools/gwdata/check_problems.h"
#include "tools/gwdata/content_index.h"

namespace gwdata {

// A language file as shipped in the data folder's "lng" folder: its name there and its text.
struct LanguageFile {
  std::string name;
  std::string text;
};

// The English file every other language is measured against.
inline constexpr const char* kEnglishLanguageFile = "enu_1.lng";

// Checks the language files against "GullWake.li": every object a file names is in the
// interface file (or is the language window's radio button of a shipped language), and every
// text the English file sets is set by every other language too, so switching languages never
// leaves an English text behind.
void CheckLanguages(const ContentIndex& content, const std::vector<LanguageFile>& files, CheckProblems& problems);

}  // namespace gwdata
