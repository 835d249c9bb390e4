/*
 * Command-line front end for the game's archive files. Run hands the arguments to Dispatch, which
 * parses options once and calls one handler per verb. The handlers open gw::FileFolder or
 * gw::GraphicsInstaller objects and read or write whole files. Usage mistakes are thrown as
 * UsageError and answered with the usage text. Any other std::exception prints only its message,
 * and either way the exit code is 1.
 */
#include "tools/gwzxc/gwzxc_cli.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>

#include "assets/file_folder.h"
#include "assets/graphics_installer.h"
#include "core/game_error.h"

namespace gwzxc {

namespace {

const char* const kUsage =
    "usage: gwzxc list ARCHIVE\n"
    "       gwzxc extract ARCHIVE NAME [OUT]\n"
    "       gwzxc create [--tag N] ARCHIVE FILE...\n"
    "       gwzxc add [--tag N] ARCHIVE FILE...\n"
    "       gwzxc install SOURCE DEST    (compact archive -> working archive, unless DEST exists)\n"
    "       gwzxc split SOURCE DEST      (working archive -> compact archive)\n";

// JPEG quality of the colour pictures when splitting, as the game itself uses.
constexpr int kJpegQuality = 90;

// A usage mistake: reported with the usage text.
struct UsageError {
    std::string message;
};

struct Command {
    std::vector<std::string> operands;
    uint16_t tag = 0;
};

// from_chars takes no sign or spaces: "12x" fails on ptr != end, the empty text is refused
// explicitly, and 70000 fails the range test.
uint16_t ParseTag(const std::string& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > 65535) {
        throw UsageError{"the tag must be a number from 0 to 65535: " + text};
    }
    return static_cast<uint16_t>(value);
}

// args[0] is the verb. --tag may stand anywhere among the operands, and the last one given wins.
Command ParseOperands(const std::vector<std::string>& args) {
    Command command;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--tag") {
            if (i + 1 == args.size()) {
                throw UsageError{"--tag needs a number"};
            }
            command.tag = ParseTag(args[++i]);
        } else {
            command.operands.push_back(args[i]);
        }
    }
    return command;
}

// A directory is refused before reading. file.bad() then catches a read error, since reaching the
// end alone does not set it.
std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path)) {
        throw gw::GameError("Cannot read file " + path);
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        throw gw::GameError("Cannot read file " + path);
    }
    return bytes;
}

// The stream is closed before testing it, so errors while flushing the buffered data are caught
// too; trunc replaces an existing file.
void WriteWholeFile(const std::string& path, const gw::MemoryStream& stream) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(stream.Data()), static_cast<std::streamsize>(stream.Size()));
    file.close();
    if (!file) {
        throw gw::GameError("Cannot write file " + path);
    }
}

void List(const Command& command, std::ostream& out) {
    if (command.operands.size() != 1) {
        throw UsageError{"list takes one archive"};
    }
    gw::FileFolder folder(command.operands[0]);
    for (int i = 0; i < folder.Count(); ++i) {
        const gw::FileFolderEntry& entry = folder.Entry(i);
        out << entry.Name << '\t' << entry.Size << '\t' << entry.Tag << '\n';
    }
}

// An entry name used as an output path must not leave the current folder.
void CheckPlainName(const std::string& name) {
    // Only used when no output name is given, so an entry name such as "../x" or "a/b" cannot pick
    // the output path.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
        throw gw::GameError("Cannot extract " + name + " without an output name");
    }
}

void Extract(const Command& command) {
    const auto& ops = command.operands;
    if (ops.size() != 2 && ops.size() != 3) {
        throw UsageError{"extract takes an archive, a name and an optional output file"};
    }
    gw::FileFolder folder(ops[0]);
    const gw::MemoryStream& stream = gw::FindFileInFolder(folder, ops[1]);
    // An empty OUT argument is treated like a missing one.
    std::string outPath = ops.size() == 3 ? ops[2] : "";
    if (outPath.empty()) {
        outPath = folder.Entry(folder.IndexOf(ops[1])).Name;
        CheckPlainName(outPath);
    }
    WriteWholeFile(outPath, stream);
}

void AddFiles(gw::FileFolder& folder, const Command& command) {
    for (size_t i = 1; i < command.operands.size(); ++i) {
        const std::string& path = command.operands[i];
        // Only the file-name part is stored, so "dir/a.png" becomes entry "a.png"; all files of
        // one command get the same tag.
        folder.AddFile(std::filesystem::path(path).filename().string(), command.tag, ReadWholeFile(path));
    }
}

void Create(const Command& command) {
    if (command.operands.size() < 2) {
        throw UsageError{"create takes an archive and at least one file"};
    }
    // Nothing reaches disk until Save, so a file that cannot be read throws before the archive is
    // written.
    auto folder = gw::FileFolder::CreateEmpty(command.operands[0]);
    AddFiles(*folder, command);
    folder->Save();
}

void Add(const Command& command) {
    if (command.operands.size() < 2) {
        throw UsageError{"add takes an archive and at least one file"};
    }
    gw::FileFolder folder(command.operands[0]);
    AddFiles(folder, command);
    folder.Save();
}

// install: the start-up's job (skipped when DEST exists); split: always converts.
void Convert(const std::string& verb, const Command& command, std::ostream& out) {
    if (command.operands.size() != 2) {
        throw UsageError{verb + " takes a source and a destination archive"};
    }
    const std::string& source = command.operands[0];
    const std::string& dest = command.operands[1];
    // The paths go into the installer's job text between double quotes, so a quote inside a path
    // would break that text.
    if (source.find('"') != std::string::npos || dest.find('"') != std::string::npos) {
        throw UsageError{"archive paths may not contain double quotes"};
    }
    gw::GraphicsInstaller installer(kJpegQuality);
    installer.OnProgress = [&out](const std::string& text, int) { out << text << '\n'; };
    if (verb == "install") {
        if (std::filesystem::exists(dest)) {
            out << dest << " already exists; nothing to install\n";
        }
        installer.Jobs.push_back("Source=\"" + source + "\" Dest=\"" + dest + "\"");
        installer.Run();
        return;
    }
    // Only split reaches here; install returned above.
    if (!std::filesystem::exists(source)) {
        throw gw::GameError("Can not find file " + source + "!");
    }
    installer.ConvertArchive(source, dest);
}

void Dispatch(const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty()) {
        throw UsageError{"no command given"};
    }
    // Options are parsed before the verb is checked, so a bad --tag is reported even for an
    // unknown verb, and verbs that ignore the tag still accept it.
    const Command command = ParseOperands(args);
    const std::string& verb = args[0];
    if (verb == "list") {
        List(command, out);
    } else if (verb == "extract") {
        Extract(command);
    } else if (verb == "create") {
        Create(command);
    } else if (verb == "add") {
        Add(command);
    } else if (verb == "install" || verb == "split") {
        Convert(verb, command, out);
    } else {
        throw UsageError{"unknown command " + verb};
    }
}

}  // namespace

// Exceptions not derived from std::exception are not caught here.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        Dispatch(args, out);
        return 0;
    } catch (const UsageError& e) {
        err << "gwzxc: " << e.message << '\n' << kUsage;
    } catch (const std::exception& e) {
        err << e.what() << '\n';
    }
    return 1;
}

}  // namespace gwzxc
