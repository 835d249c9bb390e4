// gwdata: builds the game's data folder from content/ and checks it.
//   gwdata build <content folder> <data folder>   generate, check, then write game.zxc and the loose files
//   gwdata check <data folder> <content folder>   check the archive as the game will read it
//   gwdata contact-sheet <content folder> <out.png>   every picture on one sheet, for review
//   gwdata scene-sheet <content folder> <out.png>     every finished scene panorama
//   gwdata sounds <content folder> <out folder>    every sample and module as files, for listening
//   gwdata deuteranopia <in.png> <out.png>        the picture as a person with deuteranopia sees it
//   gwdata trials <game> <data folder> <table.md> every level played by the autoplay player on a
//                                                 few seeds; fails when one is lost on most
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/file_folder.h"
#include "tools/gwdata/content_check.h"
#include "tools/gwdata/data_build.h"
#include "tools/gwdata/pictures/colour_vision.h"
#include "tools/gwdata/interface_check.h"
#include "tools/gwdata/language_check.h"
#include "tools/gwdata/trial_runs.h"
#include "tools/gwdata/pictures/contact_sheet.h"
#include "tools/gwdata/sound/sound_build.h"
#include "tools/gwdata/sound/sound_check.h"

namespace {

// The language files of the data folder ("lng/<file>" among the loose entries).
std::vector<gwdata::LanguageFile> LooseLanguageFiles(const std::vector<gwdata::DataEntry>& loose) {
  std::vector<gwdata::LanguageFile> files;
  for (const gwdata::DataEntry& entry : loose) {
    if (entry.name.starts_with("lng/")) {
      files.push_back({entry.name.substr(4), std::string(entry.bytes.begin(), entry.bytes.end())});
    }
  }
  return files;
}

std::vector<gwdata::LanguageFile> FolderLanguageFiles(const std::filesystem::path& folder) {
  std::vector<gwdata::LanguageFile> files;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    std::ifstream file(item.path(), std::ios::binary);
    files.push_back({item.path().filename().string(),
                     {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()}});
  }
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return files;
}

int Report(const gwdata::CheckProblems& problems) {
  for (const std::string& line : problems.List()) {
    std::fprintf(stderr, "gwdata check: %s\n", line.c_str());
  }
  return problems.Empty() ? 0 : 1;
}

int Build(const std::string& contentDir, const std::string& dataDir) {
  const gwdata::DataSet data = gwdata::BuildDataSet(contentDir);
  gwdata::ContentIndex index;
  for (const gwdata::DataEntry& entry : data.archive) {
    index.Add(entry.name, entry.bytes);
  }
  gwdata::CheckProblems problems = gwdata::CheckContent(index);
  gwdata::CheckSounds(index, problems);
  gwdata::CheckInterface(index, gwdata::ReadInterfaceRules(contentDir), problems);
  gwdata::CheckLanguages(index, LooseLanguageFiles(data.loose), problems);
  const auto params = std::find_if(data.loose.begin(), data.loose.end(),
                                   [](const gwdata::DataEntry& e) { return e.name == "GameParams.xml"; });
  gwdata::CheckGameParams(params == data.loose.end() ? "" : std::string(params->bytes.begin(), params->bytes.end()),
                          problems);
  // Bad content never reaches the data folder.
  if (Report(problems) != 0) {
    return 1;
  }
  gwdata::WriteDataFolder(data, dataDir);
  return 0;
}

gwdata::ContentIndex ReadArchive(const std::string& dataDir) {
  gw::FileFolder folder(dataDir + "/game.zxc");
  folder.LoadAll();
  gwdata::ContentIndex index;
  for (int k = 0; k < folder.Count(); ++k) {
    index.Add(folder.Entry(k).Name, folder.Stream(k).Bytes());
  }
  return index;
}

int Check(const std::string& dataDir, const std::string& contentDir) {
  const gwdata::ContentIndex index = ReadArchive(dataDir);
  gwdata::CheckProblems problems = gwdata::CheckContent(index);
  gwdata::CheckSounds(index, problems);
  gwdata::CheckInterface(index, gwdata::ReadInterfaceRules(contentDir), problems);
  gwdata::CheckLanguages(index, FolderLanguageFiles(std::filesystem::path(dataDir) / "lng"), problems);
  std::ifstream params(dataDir + "/GameParams.xml", std::ios::binary);
  gwdata::CheckGameParams({std::istreambuf_iterator<char>(params), std::istreambuf_iterator<char>()}, problems);
  return Report(problems);
}

// Writes the sounds alone, and says how each sample is made.
int WriteSounds(const std::string& contentDir, const std::string& outDir) {
  std::filesystem::create_directories(outDir);
  for (const gwdata::DataEntry& entry : gwdata::SoundEntries(contentDir)) {
    std::ofstream file(std::filesystem::path(outDir) / entry.name, std::ios::binary);
    file.write(reinterpret_cast<const char*>(entry.bytes.data()), static_cast<std::streamsize>(entry.bytes.size()));
    if (!file) {
      std::fprintf(stderr, "gwdata: cannot write %s\n", entry.name.c_str());
      return 1;
    }
  }
  for (const auto& [name, how] : gwdata::SampleRecipeList()) {
    std::printf("%-20s %s\n", name.c_str(), how.c_str());
  }
  return 0;
}

// The table goes beside the scratch folder of the runs; a lost level is named on stderr.
int Trials(const std::string& game, const std::string& dataDir, const std::string& tablePath) {
  const std::filesystem::path table(tablePath);
  gwdata::TrialSetup setup{game, dataDir, table.parent_path() / "level-trials", {1, 2, 3, 4}, 2};
  const std::vector<gwdata::TrialResult> results =
      gwdata::RunTrials(setup, gwdata::TrialLevels(ReadArchive(dataDir)));
  std::ofstream(table, std::ios::binary) << gwdata::TrialTable(results, gwdata::kTrialSecondsPerFrame);
  int failures = 0;
  for (const gwdata::TrialResult& r : results) {
    if (!gwdata::PassesTrials(r)) {
      std::fprintf(stderr, "gwdata trials: %s is won on only %d of %d seeds\n", r.level.file.c_str(), r.wins, r.seeds);
      ++failures;
    }
  }
  std::printf("gwdata trials: %zu levels, the table is %s\n", results.size(), tablePath.c_str());
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "build" && argc == 4) {
      return Build(argv[2], argv[3]);
    }
    if (command == "check" && argc == 4) {
      return Check(argv[2], argv[3]);
    }
    if (command == "trials" && argc == 5) {
      return Trials(argv[2], argv[3], argv[4]);
    }
    if (command == "scene-sheet" && argc == 4) {
      gwdata::WriteSceneSheet(argv[2], argv[3]);
      return 0;
    }
    if (command == "contact-sheet" && argc == 4) {
      gwdata::WriteGameContactSheet(argv[2], argv[3]);
      return 0;
    }
    if (command == "sounds" && argc == 4) {
      return WriteSounds(argv[2], argv[3]);
    }
    if (command == "deuteranopia" && argc == 4) {
      gwdata::WriteDeuteranopiaView(argv[2], argv[3]);
      return 0;
    }
    std::fprintf(stderr, "usage: gwdata build <content folder> <data folder>\n"
                         "       gwdata check <data folder> <content folder>\n"
                         "       gwdata contact-sheet <content folder> <out.png>\n"
                         "       gwdata scene-sheet <content folder> <out.png>\n"
                         "       gwdata sounds <content folder> <out folder>\n"
                         "       gwdata deuteranopia <in.png> <out.png>\n"
                         "       gwdata trials <game> <data folder> <table.md>\n");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gwdata: %s\n", e.what());
  }
  return 1;
}
