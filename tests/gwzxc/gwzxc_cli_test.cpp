/*
 * Drives the gwzxc command-line tool through its Run entry point with argument vectors, and checks
 * create, list, add, extract, install, split and usage errors against exact text. Standard output
 * and error are captured in string streams. Each test gets a fresh folder under the temp
 * directory, removed before and after the test. Call clears both streams before each run, so every
 * check sees only the last command's output. A listing prints one line per entry: name, byte size
 * and tag, separated by tabs.
 */
#include "tools/gwzxc/gwzxc_cli.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/file_folder.h"

namespace gwzxc {
namespace {

class GwzxcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps parallel runs of this binary apart; remove_all first
        // clears anything left from an earlier run with the same id.
        dir_ = std::filesystem::temp_directory_path() / ("gw_gwzxc_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any later Call reads it.
        std::ofstream(File(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& path) const {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    int Call(const std::vector<std::string>& args) {
        // Resetting both buffers means out_ and err_ hold only this command's output, which lets
        // the checks compare them whole.
        out_.str("");
        err_.str("");
        return gwzxc::Run(args, out_, err_);
    }

    std::filesystem::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(GwzxcTest, CreateListAddAndExtract) {
    Write("Level1.xml", "<Level/>");
    Write("cat.PNG", "picture");
    // --tag 2 applies to every file named in this create, so both entries list with tag 2, while
    // the later add without --tag gets 0.
    ASSERT_EQ(Call({"create", "--tag", "2", File("a.zxc"), File("Level1.xml"), File("cat.PNG")}), 0) << err_.str();
    Write("empty.txt", "");
    ASSERT_EQ(Call({"add", File("a.zxc"), File("empty.txt")}), 0) << err_.str();
    ASSERT_EQ(Call({"list", File("a.zxc")}), 0);
    // Entries list in the order they were added; 8 and 7 are the byte lengths of "<Level/>" and
    // "picture", and the empty file is kept as a zero-byte entry.
    EXPECT_EQ(out_.str(), "Level1.xml\t8\t2\ncat.PNG\t7\t2\nempty.txt\t0\t0\n");
    EXPECT_EQ(err_.str(), "");

    // Entry lookup ignores case: "CAT.png" finds the entry stored as "cat.PNG".
    ASSERT_EQ(Call({"extract", File("a.zxc"), "CAT.png", File("out.bin")}), 0) << err_.str();
    EXPECT_EQ(Read(File("out.bin")), "picture");

    // Without OUT the entry's own name is used, in the current folder.
    const auto previous = std::filesystem::current_path();
    std::filesystem::create_directory(File("here"));
    // The working directory is process-wide, so the result is kept in code and the directory is
    // restored before any assertion can end the test.
    std::filesystem::current_path(File("here"));
    const int code = Call({"extract", File("a.zxc"), "level1.XML"});
    std::filesystem::current_path(previous);
    ASSERT_EQ(code, 0) << err_.str();
    // The written file takes the stored name's case, Level1.xml, not the case of the name asked
    // for.
    EXPECT_EQ(Read(File("here/Level1.xml")), "<Level/>");
}

TEST_F(GwzxcTest, ArchiveErrorsPrintTheArchiveMessageAndExitOne) {
    Write("x.txt", "x");
    ASSERT_EQ(Call({"create", File("a.zxc"), File("x.txt")}), 0);
    // Ten bytes of other text fail the label check, while two bytes fail the size check before the
    // label is read.
    Write("bad.zxc", "1234567890");
    Write("short.zxc", "12");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"list", File("short.zxc")}, "Cannot open FileFolder (wrong file size)"},
        {{"list", File("bad.zxc")}, "Cannot open FileFolder (broked label)"},
        {{"list", File("none.zxc")}, "Cannot open file " + File("none.zxc")},
        {{"extract", File("a.zxc"), "y.txt", File("o")}, "Can not find y.txtin file folder"},
        {{"add", File("a.zxc"), File("x.txt")}, "Cannot add file (dublicate)"},
        {{"add", File("a.zxc"), File("missing.txt")}, "Cannot read file " + File("missing.txt")},
        {{"create", File("b.zxc"), File("x.txt"), File("x.txt")}, "Cannot add file (dublicate)"},
        {{"extract", File("a.zxc"), "x.txt", File("no/such/dir/o")}, "Cannot write file " + File("no/such/dir/o")},
    };
    // Each failure must exit 1 and print the archive's own message plus a newline to the error
    // stream, compared exactly as the archive code words it.
    for (const Case& c : cases) {
        EXPECT_EQ(Call(c.args), 1) << c.message;
        EXPECT_EQ(err_.str(), c.message + "\n");
    }
    // The failed create wrote nothing, the failed add left the archive as it was.
    EXPECT_FALSE(std::filesystem::exists(File("b.zxc")));
    // Listing a.zxc again shows only x.txt with its one byte, so neither the duplicate add nor the
    // missing-file add changed it.
    ASSERT_EQ(Call({"list", File("a.zxc")}), 0);
    EXPECT_EQ(out_.str(), "x.txt\t1\t0\n");
}

TEST_F(GwzxcTest, EntryNamesThatWouldLeaveTheFolderNeedAnOutputName) {
    // The entries are written through FileFolder directly, so their names can hold path parts;
    // extracting them under those names would reach outside the current folder.
    auto folder = gw::FileFolder::CreateEmpty(File("evil.zxc"));
    folder->AddFile("../escape", 0, std::vector<uint8_t>{'e'});
    folder->AddFile("..", 0, std::vector<uint8_t>{'e'});
    folder->Save();
    for (const char* name : {"../escape", ".."}) {
        // Without an OUT argument the tool refuses such a name, exits 1 and names the entry in the
        // message.
        EXPECT_EQ(Call({"extract", File("evil.zxc"), name}), 1);
        EXPECT_EQ(err_.str(), std::string("Cannot extract ") + name + " without an output name\n");
    }
    // An explicit output path is accepted even for such a name, since the name is then not used as
    // a path.
    EXPECT_EQ(Call({"extract", File("evil.zxc"), "../escape", File("safe")}), 0);
    EXPECT_EQ(Read(File("safe")), "e");
}

TEST_F(GwzxcTest, SplitAndInstallPrintProgressAndConvert) {
    Write("a.txt", "A");
    Write("b._aim", "<AutoImage name=\"b\" width=\"2\" height=\"2\">");
    ASSERT_EQ(Call({"create", File("game.zxc"), File("a.txt"), File("b._aim")}), 0);
    // install copies the archive to a new path and prints one progress line per step; the ._aim
    // entry is converted, which adds b.aim and a picture entry.
    ASSERT_EQ(Call({"install", File("game.zxc"), File("temp/game.zxc")}), 0) << err_.str();
    EXPECT_EQ(out_.str(), "Done: 0% ( a.txt)\nDone: 100% ( b._aim)\nDone: 100% ( b.aim)\n");
    ASSERT_EQ(Call({"list", File("temp/game.zxc")}), 0);
    // rfind at position 0 checks that the listing starts with a.txt then b.aim; the converted
    // picture, stored as b.pNg, may come anywhere after.
    EXPECT_EQ(out_.str().rfind("a.txt\t1\t0\nb.aim\t", 0), 0u);
    EXPECT_NE(out_.str().find("\nb.pNg\t"), std::string::npos);

    ASSERT_EQ(Call({"install", File("game.zxc"), File("temp/game.zxc")}), 0);
    // A second install to an existing target changes nothing, reports so on standard output and
    // still exits 0.
    EXPECT_EQ(out_.str(), File("temp/game.zxc") + " already exists; nothing to install\n");

    ASSERT_EQ(Call({"split", File("temp/game.zxc"), File("compact.zxc")}), 0) << err_.str();
    ASSERT_EQ(Call({"list", File("compact.zxc")}), 0);
    // split turns the installed archive back: the converted entries give way to the original
    // b._aim, with its byte size and tag 1.
    EXPECT_EQ(out_.str(), "a.txt\t1\t0\nb._aim\t" + std::to_string(Read(File("b._aim")).size()) + "\t1\n");

    // Both commands report a missing source archive with the same message and exit 1.
    EXPECT_EQ(Call({"split", File("none.zxc"), File("x.zxc")}), 1);
    EXPECT_EQ(err_.str(), "Can not find file " + File("none.zxc") + "!\n");
    EXPECT_EQ(Call({"install", File("none.zxc"), File("x.zxc")}), 1);
    EXPECT_EQ(err_.str(), "Can not find file " + File("none.zxc") + "!\n");
}

TEST_F(GwzxcTest, UsageMistakesExitOneWithUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {}, {"frobnicate"}, {"list"}, {"list", "a", "b"}, {"extract", "a"},
        {"create", "a"}, {"create", "--tag"}, {"create", "--tag", "70000", "a", "b"},
        {"add", "--tag", "x", "a", "b"}, {"install", "a"}, {"split", "a", "b", "c"},
        {"install", "a\"b", "c"},
    };
    // The cases are unknown or missing commands, wrong argument counts, a --tag with no value,
    // 70000 or x, and a path holding a quote; each exits 1 and prints the usage text to the error
    // stream.
    for (const auto& args : cases) {
        EXPECT_EQ(Call(args), 1);
        EXPECT_NE(err_.str().find("usage: gwzxc"), std::string::npos);
    }
}

}  // namespace
}  // namespace gwzxc
