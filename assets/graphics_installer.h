#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gw {

class FileFolder;

// The graphics installation: converts an archive between its compact distributed form
// (pictures with transparency as a JPEG colour picture plus a grey mask, some pictures as
// image scripts) and the working form the game reads (PNGs with alpha), by entry kind.
class GraphicsInstaller {
public:
    // Receives "Done: <p>% ( <entry>)" and the whole percent.
    using ProgressCallback = std::function<void(const std::string& text, int percent)>;

    // Quality is the JPEG quality used when splitting, clamped to 0..100.
    explicit GraphicsInstaller(int quality);

    int Quality() const { return quality_; }
    // One job per line: Source="archive" Dest="archive to create".
    std::vector<std::string> Jobs;
    ProgressCallback OnProgress;

    // Runs every job: a missing source throws "Can not find file <Source>!"; an existing
    // destination skips the job; else the destination's folders are made and it is converted.
    void Run();
    // Converts one archive (nothing when the source does not exist). The destination is written
    // only when everything succeeded, through a temporary file, so a failure leaves no
    // half-written archive behind.
    void ConvertArchive(const std::string& source, const std::string& dest);

private:
    void ConvertEntry(FileFolder& source, int index, FileFolder& dest);
    void RunScripts(FileFolder& dest);
    void Report(int step, int steps, const std::string& name);

    int quality_;
};

// The percent as the progress text writes it: up to 4 significant digits, no trailing zeros.
std::string FormatPercent(double percent);

}  // namespace gw
