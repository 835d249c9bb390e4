#pragma once

#include <functional>
#include <memory>
#include <string>

namespace gw {

class FileFolder;

// The game reads its data from an installed archive in the user folder, made from the
// shipped compact "game.zxc" by the graphics installation. Beside it a small stamp file
// records which shipped archive it was made from, so that an update or a rebuilt data folder
// takes effect on the next start, and an installed archive cut short or damaged (a full disk,
// a crash) is made again instead of stopping every start.
class ArchiveInstall {
public:
    using LogLine = std::function<void(const std::string&)>;
    // The installation's progress: a line about the entry being converted and 0..100.
    using Progress = std::function<void(const std::string& text, int percent)>;

    ArchiveInstall(std::string shipped, std::string installed, LogLine log);

    // Opens the installed archive, installing it first when it is missing, was made from other
    // shipped data, or does not open. Throws GameError when the shipped archive is missing or
    // the fresh installation does not open either.
    std::unique_ptr<FileFolder> Open();

    // The stamp's text for a shipped archive: its size and a checksum of its bytes.
    static std::string StampOf(const std::string& shipped);
    // Where the stamp of an installed archive is kept.
    static std::string StampFile(const std::string& installed) { return installed + ".source"; }

    // Told the progress while an installation runs (nothing is told when none is needed).
    Progress OnProgress;

private:
    // Why the installed archive must be made again; empty when it is up to date.
    std::string ReasonToInstall(const std::string& stamp) const;
    void Install(const std::string& stamp, const std::string& reason);

    std::string shipped_;
    std::string installed_;
    LogLine log_;
};

}  // namespace gw
