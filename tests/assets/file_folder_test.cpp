/*
 * Tests FileFolder, an archive of named entries kept in one file, along with MemoryStream and
 * FindFileInFolder. Archives are built either with FileFolder::CreateEmpty, AddFile and Save, or
 * as raw bytes from RawArchive written with WriteFile. They are then reopened through the
 * FileFolder constructor and checked with Count, Entry, State and Stream. An opened entry starts
 * as kNotLoaded with an empty stream until LoadFile or LoadAll reads it, while AddFile marks
 * entries kAdded. Message turns a thrown GameError into its text so that error wording can be
 * compared exactly.
 */
#include "assets/file_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "archive_test_util.h"
#include "core/game_error.h"

namespace gw {
namespace {

using test::Bytes;
using test::RawArchive;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Runs the action and returns the what() text of a GameError it throws, or "(no error)" if it
// returns normally; other exception types are not caught.
std::string Message(const std::function<void()>& action) {
    try {
        action();
    } catch (const GameError& e) {
        return e.what();
    }
    return "(no error)";
}

class FileFolderTest : public ::testing::Test {
protected:
    // Temporary directory holding each test's archives; File builds a path inside it.
    TempDir dir_{"file_folder"};
};

TEST_F(FileFolderTest, EmptyArchiveIsEightBytes) {
    auto folder = FileFolder::CreateEmpty(dir_.File("empty.zxc"));
    // With no directory records, the data area begins right after the 8-byte header.
    EXPECT_EQ(folder->DataStart(), 8u);
    folder->Save();
    EXPECT_EQ(ReadFile(dir_.File("empty.zxc")),
              (std::vector<uint8_t>{0x39, 0x30, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF}));
    FileFolder opened(dir_.File("empty.zxc"));
    EXPECT_EQ(opened.Count(), 0);
}

TEST_F(FileFolderTest, SavedArchiveHasExactLayoutAndReadsBack) {
    auto folder = FileFolder::CreateEmpty(dir_.File("a.zxc"));
    folder->AddFile("KelUnicode.xml", 0, Bytes("<font/>"));
    folder->AddFile("pic.PNG", 2, Bytes("PNGDATA!"));
    folder->AddFile("nothing", 7, std::vector<uint8_t>{});
    folder->Save();
    // Offsets count from the start of the data area: 0, then 7 after "<font/>", then 15 after the
    // 8 bytes of "PNGDATA!"; the empty entry still gets offset 15 with size 0.
    const std::vector<uint8_t> expected =
        RawArchive({{"KelUnicode.xml", 0, 7, 0}, {"pic.PNG", 7, 8, 2}, {"nothing", 15, 0, 7}},
                   "<font/>PNGDATA!");
    EXPECT_EQ(ReadFile(dir_.File("a.zxc")), expected);

    FileFolder opened(dir_.File("a.zxc"));
    ASSERT_EQ(opened.Count(), 3);
    // The header is 8 bytes and each directory record is 48, so three entries put the data at 8 +
    // 144 = 152.
    EXPECT_EQ(opened.DataStart(), 8u + 3 * 48);
    // Opening reads only the directory, so the entry's bytes stay unread and its stream stays
    // empty.
    EXPECT_EQ(opened.State(1), FileFolder::kNotLoaded);
    EXPECT_EQ(opened.Stream(1).Size(), 0u);
    EXPECT_EQ(opened.Entry(1).Tag, 2);
    // Lookup ignores the case of ASCII letters, so "pic.png" finds "pic.PNG".
    opened.LoadFile("pic.png");
    EXPECT_EQ(opened.State(1), FileFolder::kLoaded);
    EXPECT_EQ(opened.Stream(1).Text(), "PNGDATA!");
    // Save writes through a ".tmp" file beside the archive and leaves none behind when it
    // succeeds.
    EXPECT_FALSE(std::filesystem::exists(dir_.File("a.zxc.tmp")));
}

TEST_F(FileFolderTest, NamesMatchIgnoringCaseOfAsciiLettersOnly) {
    auto folder = FileFolder::CreateEmpty(dir_.File("c.zxc"));
    folder->AddFile("KelUnicode.xml", 0, Bytes("x"));
    folder->AddFile("\xC4pfel", 0, Bytes("y"));
    EXPECT_EQ(folder->IndexOf("KELUNICODE.XML"), 0);
    EXPECT_EQ(folder->IndexOf("kelunicode.xml"), 0);
    // Names compare whole, so a prefix is not a match.
    EXPECT_EQ(folder->IndexOf("kelunicode.xm"), -1);
    EXPECT_EQ(folder->IndexOf("\xE4pfel"), -1);  // only A-Z fold
    // This matches because the leading non-ASCII byte is identical; only the ASCII letters differ
    // in case.
    EXPECT_EQ(folder->IndexOf("\xC4PFEL"), 1);
    // A name equal to an existing one when case is ignored is refused, and the entry count stays
    // at 2.
    EXPECT_EQ(Message([&] { folder->AddFile("KELUNICODE.XML", 0, Bytes("z")); }),
              "Cannot add file (dublicate)");
    EXPECT_EQ(folder->Count(), 2);
}

TEST_F(FileFolderTest, LongNamesAreCutTo32Characters) {
    auto folder = FileFolder::CreateEmpty(dir_.File("n.zxc"));
    const std::string name40 = std::string(32, 'a') + "bbbbbbbb";
    folder->AddFile(name40, 0, Bytes("1"));
    // AddFile cuts a 40-character name to its first 32 characters; the cut name is the one checked
    // for duplicates and saved.
    EXPECT_EQ(folder->Entry(0).Name, std::string(32, 'a'));
    // A second long name with the same first 32 characters would be unreachable.
    EXPECT_EQ(Message([&] { folder->AddFile(std::string(32, 'a') + "cc", 0, Bytes("2")); }),
              "Cannot add file (dublicate)");
    folder->Save();
    FileFolder opened(dir_.File("n.zxc"));
    EXPECT_EQ(opened.Entry(0).Name, std::string(32, 'a'));
}

TEST_F(FileFolderTest, AddingToAnOpenedArchiveKeepsOldBytesAndAppendsNew) {
    WriteFile(dir_.File("o.zxc"), RawArchive({{"one", 0, 3, 1}, {"two", 3, 2, 2}}, "AAABB"));
    FileFolder folder(dir_.File("o.zxc"));
    folder.AddFile("three", 5, Bytes("CCCC"));
    // An entry added to an opened archive is kAdded, while the entries read from the file keep
    // their own state.
    EXPECT_EQ(folder.State(2), FileFolder::kAdded);
    folder.Save();
    // The old bytes "AAABB" are kept as they were, and the new entry is appended at offset 3 + 2 =
    // 5.
    EXPECT_EQ(ReadFile(dir_.File("o.zxc")),
              RawArchive({{"one", 0, 3, 1}, {"two", 3, 2, 2}, {"three", 5, 4, 5}}, "AAABBCCCC"));
    // The directory grew, so the data moved; the archive reads its entries at the new place.
    folder.LoadFile("two");
    // The data start moved from 8 + 2 * 48 = 104 to 8 + 3 * 48 = 152, so reading "BB" only works
    // if the new start is used.
    EXPECT_EQ(folder.Stream(1).Text(), "BB");
}

// Directory order need not follow data order: "late" is read at offset 4 and gives "LL", and
// "early" is read at offset 0 and gives "EEEE".
TEST_F(FileFolderTest, EntriesAreReadByTheirOwnOffsetsEvenOutOfOrder) {
    WriteFile(dir_.File("r.zxc"), RawArchive({{"late", 4, 2, 0}, {"early", 0, 4, 0}}, "EEEELL"));
    FileFolder folder(dir_.File("r.zxc"));
    folder.LoadAll();
    EXPECT_EQ(folder.Stream(0).Text(), "LL");
    EXPECT_EQ(folder.Stream(1).Text(), "EEEE");
}

TEST_F(FileFolderTest, OpenErrorsCarryTheirMessages) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    std::vector<uint8_t> badSizing = RawArchive({}, "");
    // Changing only header byte 6 of an otherwise valid empty archive gives the sizing error.
    badSizing[6] = 0xFE;
    std::vector<uint8_t> shortDir = RawArchive({{"a", 0, 1, 0}, {"b", 1, 1, 0}}, "");
    // Header plus one full 48-byte record plus 47 bytes, which is one byte short of the second
    // record.
    shortDir.resize(8 + 48 + 47);
    // The extra RawArchive arguments replace the header's label and version values. The fifth
    // record field asks for a 33-character name, which is one over the 32 limit.
    const Case cases[] = {
        {"empty file", {}, "Cannot open FileFolder (wrong file size)"},
        {"7 bytes", {0x39, 0x30, 0, 0, 0, 0, 0xFF}, "Cannot open FileFolder (wrong file size)"},
        {"label", RawArchive({}, "", 12346), "Cannot open FileFolder (broked label)"},
        {"version", RawArchive({}, "", 12345, 1), "Cannot open FileFolder (wrong version)"},
        {"sizing", badSizing, "Cannot open FileFolder (wrong sizing)"},
        {"directory", shortDir, "Cannot open Dir (wrong size)"},
        {"name length", RawArchive({{"a", 0, 0, 0, 33}}, ""), "Cannot open Dir (wrong size)"},
    };
    for (const Case& c : cases) {
        WriteFile(dir_.File("bad.zxc"), c.bytes);
        EXPECT_EQ(Message([&] { FileFolder folder(dir_.File("bad.zxc")); }), c.message) << c.what;
    }
    // A file that cannot be opened reports its full path.
    EXPECT_EQ(Message([&] { FileFolder folder(dir_.File("missing.zxc")); }),
              "Cannot open file " + dir_.File("missing.zxc"));
}

TEST_F(FileFolderTest, LoadErrorsNeverReadPastTheEndAndKeepTheEntry) {
    // The data holds 3 bytes. "long" needs bytes 1 to 4, "far" starts near the top of the 32-bit
    // range, and "huge" claims the largest 32-bit size, so none of them fits.
    WriteFile(dir_.File("l.zxc"), RawArchive({{"ok", 0, 3, 0},
                                              {"long", 1, 3, 0},
                                              {"far", 0xFFFFFFF0u, 1, 0},
                                              {"huge", 0, 0xFFFFFFFFu, 0}},
                                             "xyz"));
    FileFolder folder(dir_.File("l.zxc"));
    EXPECT_EQ(Message([&] { folder.LoadFile("nope"); }), "Cannot load file (wrong file name)");
    for (const char* name : {"long", "far", "huge"}) {
        EXPECT_EQ(Message([&] { folder.LoadFile(name); }), "Cannot load file (wrong file size)") << name;
        const int index = folder.IndexOf(name);
        // A failed load leaves the entry as it was, kNotLoaded with an empty stream, so it can be
        // tried again.
        EXPECT_EQ(folder.State(index), FileFolder::kNotLoaded) << name;
        EXPECT_EQ(folder.Stream(index).Size(), 0u) << name;
    }
    folder.LoadFile("ok");
    EXPECT_EQ(folder.Stream(0).Text(), "xyz");
    // Saving needs every entry's bytes; a broken entry stops it before the file is touched.
    const std::vector<uint8_t> before = ReadFile(dir_.File("l.zxc"));
    EXPECT_EQ(Message([&] { folder.Save(); }), "Cannot load file (wrong file size)");
    EXPECT_EQ(ReadFile(dir_.File("l.zxc")), before);
}

TEST_F(FileFolderTest, FailedSaveLeavesTheOldFileAndTheDirectory) {
    // The archive starts with one entry, "one".
    WriteFile(dir_.File("s.zxc"), RawArchive({{"one", 0, 3, 1}}, "AAA"));
    FileFolder folder(dir_.File("s.zxc"));
    folder.AddFile("two", 0, Bytes("B"));
    // A folder standing where the temporary file goes makes the write fail.
    std::filesystem::create_directory(dir_.File("s.zxc.tmp"));
    EXPECT_EQ(Message([&] { folder.Save(); }), "Cannot save FileFolder (write error)");
    EXPECT_EQ(ReadFile(dir_.File("s.zxc")), RawArchive({{"one", 0, 3, 1}}, "AAA"));
    // The in-memory directory keeps its old offsets after the failed save, so the later Save can
    // rebuild the file correctly.
    EXPECT_EQ(folder.Entry(0).Offset, 0u);
    std::filesystem::remove(dir_.File("s.zxc.tmp"));
    folder.Save();
    FileFolder reopened(dir_.File("s.zxc"));
    EXPECT_EQ(reopened.Count(), 2);
}

TEST_F(FileFolderTest, SavingKeepsDuplicateNamesFromAFile) {
    // These two names differ only in case. Loading from a file keeps both, and Save writes both
    // back; only AddFile refuses duplicates.
    WriteFile(dir_.File("d.zxc"), RawArchive({{"x", 0, 1, 0}, {"X", 1, 1, 0}}, "12"));
    FileFolder folder(dir_.File("d.zxc"));
    folder.AddFile("y", 0, Bytes("3"));
    folder.Save();
    EXPECT_EQ(ReadFile(dir_.File("d.zxc")),
              RawArchive({{"x", 0, 1, 0}, {"X", 1, 1, 0}, {"y", 2, 1, 0}}, "123"));
}

TEST_F(FileFolderTest, FindFileInFolderLoadsRewindsOrFailsWithMessage) {
    WriteFile(dir_.File("f.zxc"), RawArchive({{"GullWake.li", 0, 5, 0}}, "hello"));
    FileFolder folder(dir_.File("f.zxc"));
    // The lookup ignores case, loads the entry if it is not loaded yet, and returns a reference to
    // that entry's stream.
    MemoryStream& stream = FindFileInFolder(folder, "gullwake.LI");
    char buffer[8] = {};
    // Read returns how many bytes it actually read: 5 of the 8 asked for.
    EXPECT_EQ(stream.Read(buffer, sizeof buffer), 5u);
    // Each lookup rewinds the stream to 0, even after the read left it at 5.
    EXPECT_EQ(FindFileInFolder(folder, "GullWake.li").Position(), 0u);
    EXPECT_EQ(&FindFileInFolder(folder, "GullWake.li"), &stream);

    // An added entry already holds its bytes, so finding it needs no load from disk.
    folder.AddFile("added", 0, Bytes("mem"));
    MemoryStream& added = FindFileInFolder(folder, "added");
    EXPECT_EQ(added.Text(), "mem");
    EXPECT_EQ(&stream, &folder.Stream(0));  // adding keeps earlier streams where they were
    EXPECT_EQ(Message([&] { FindFileInFolder(folder, "Artistik.xml"); }),
              "Can not find Artistik.xmlin file folder");
}

TEST(MemoryStreamTest, ReadsStopAtTheEndAndWritesGrow) {
    // Read copies from the current position and stops at the end. Seek past the end clamps to the
    // size. Write overwrites from the position and grows the buffer when needed.
    MemoryStream stream(Bytes("abc"));
    char buffer[4] = {};
    stream.Seek(2);
    // From position 2, only one of the 4 requested bytes is left.
    EXPECT_EQ(stream.Read(buffer, 4), 1u);
    EXPECT_EQ(buffer[0], 'c');
    EXPECT_EQ(stream.Read(buffer, 4), 0u);
    stream.Seek(99);
    // Seeking to 99 on 3 bytes lands at 3.
    EXPECT_EQ(stream.Position(), 3u);
    stream.Seek(1);
    stream.Write("XYZ", 3);
    // "abc" with "XYZ" written at position 1 becomes "aXYZ", and the position moves to 1 + 3 = 4.
    EXPECT_EQ(stream.Text(), "aXYZ");
    EXPECT_EQ(stream.Position(), 4u);
}

}  // namespace
}  // namespace gw
