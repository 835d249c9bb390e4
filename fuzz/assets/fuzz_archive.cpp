// Opens arbitrary bytes as an archive file, loads every entry, looks one up by name and saves a
// copy: errors must come out as GameError, never as a crash or an out-of-bounds read.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "assets/file_folder.h"
#include "core/game_error.h"

namespace {

std::string TempPath(const char* what) {
    return "/tmp/gw_fuzz_archive_" + std::to_string(::getpid()) + "_" + what;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = TempPath("in.zxc");
    const std::string copy = TempPath("out.zxc");
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    try {
        gw::FileFolder folder(path);
        for (int i = 0; i < folder.Count(); ++i) {
            try {
                folder.LoadIndex(i);
            } catch (const gw::GameError&) {
            }
        }
        if (folder.Count() > 0) {
            gw::FindFileInFolder(folder, folder.Entry(0).Name);
        }
        auto out = gw::FileFolder::CreateEmpty(copy);
        for (int i = 0; i < folder.Count(); ++i) {
            if (folder.State(i) == gw::FileFolder::kLoaded && out->IndexOf(folder.Entry(i).Name) < 0) {
                out->AddFile(folder.Entry(i).Name, folder.Entry(i).Tag, folder.Stream(i));
            }
        }
        out->Save();
        gw::FileFolder reopened(copy);
        reopened.LoadAll();
    } catch (const gw::GameError&) {
    }
    std::remove(path.c_str());
    std::remove(copy.c_str());
    return 0;
}
