/*
 * Builds a small content folder in a temporary directory once for the suite: copies of the shipped
 * effects and scenes, a few loose files, and bass-line music sources. It then runs BuildDataSet
 * and writes the result into two output folders. The tests read the archive back the way the game
 * does, through FileFolder, GraphicsInstaller and the audio back end. They also compare the two
 * outputs and a second build byte for byte, and check how entries are named, encoded and listed.
 * Every test reads root_ and data_, which SetUpTestSuite fills and TearDownTestSuite deletes
 * together with the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "assets/graphics_installer.h"
#include "platform/audio_module.h"
#include "platform/audio_sample.h"
#include "tools/gwdata/content_index.h"
#include "tools/gwdata/content_check.h"
#include "tools/gwdata/data_build.h"
#include "tools/gwdata/sound/sound_check.h"

namespace gwdata {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened yields an empty vector, because the unopened stream gives an
  // empty range.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) {
  // Creates the parent folders first, so nested paths can be written into an empty root.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// An effect with every section empty, used to show that archive files are copied byte for byte.
constexpr const char* kTestEffect =
    "<ParticleEffect Name=\"T\"><Functions/><Morphs/><Particles/><ParticleSystems/></ParticleEffect>";

// A content folder of a few loose and archived files, built into a data folder once for the
// whole suite (drawing the pictures takes a while).
class DataBuild : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    // The process id keeps concurrent test processes apart, and remove_all clears anything left by
    // an earlier run that had the same id.
    root_ = new fs::path(fs::temp_directory_path() / ("gwdata_build_" + std::to_string(::getpid())));
    fs::remove_all(*root_);
    // The game's own effect files, which the check requires, beside a test file of ours.
    fs::create_directories(*root_ / "content/archive/effects");
    fs::copy(fs::path(GW_SOURCE_DIR) / "content/archive/effects", *root_ / "content/archive/effects");
    WriteText(*root_ / "content/archive/effects/efTest.xml", kTestEffect);
    WriteText(*root_ / "content/archive/Readme.txt", "hello");
    WriteText(*root_ / "content/data/GameParams.xml", "<GamePlayParams/>");
    WriteText(*root_ / "content/data/lng/English.lng", "lang");
    WriteText(*root_ / "content/notes.md", "not data");
    // The music the game and the shipped scenes name, each a plain bass line: 24 orders of two
    // bars at 60 BPM, 192 s.
    for (const char* module : {"vibe-bgm", "harbour", "market", "evening", "festival", "storm"}) {
      // Each source names its own .mo3 output. The form line repeats section A 24 times, which is
      // the order count EverySoundLoadsInTheGamesSoundBackEnd expects.
      WriteText(*root_ / "content/music" / (std::string(module) + ".txt"),
                "module " + std::string(module) + ".mo3\ntempo 60\nvoice bass fingered-bass octave 2\nsection A\n"
                "chords | C | G |\nbass bass\nform A A A A A A A A A A A A A A A A A A A A A A A A\n");
    }
    fs::copy(fs::path(GW_SOURCE_DIR) / "content/scenes", *root_ / "content/scenes");
    // The build is kept on the heap behind a static pointer so all tests share it. Writing it
    // twice gives SameSourcesGiveTheSameBytes two outputs to compare.
    data_ = new DataSet(BuildDataSet(*root_ / "content"));
    WriteDataFolder(*data_, *root_ / "out1");
    WriteDataFolder(*data_, *root_ / "out2");
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete data_;
    delete root_;
  }

  // Compares lower-cased names, so "efTest.xml" finds an entry whatever its case. Returns nullptr
  // when nothing matches.
  static const DataEntry* Find(const std::vector<DataEntry>& entries, const std::string& name) {
    for (const DataEntry& e : entries) {
      if (LowerCase(e.name) == LowerCase(name)) {
        return &e;
      }
    }
    return nullptr;
  }

  static fs::path* root_;
  static DataSet* data_;
};

fs::path* DataBuild::root_ = nullptr;
DataSet* DataBuild::data_ = nullptr;

TEST_F(DataBuild, TheProducedArchivePassesTheCheckAsTheGameReadsIt) {
  gw::FileFolder folder((*root_ / "out1/game.zxc").string());
  folder.LoadAll();
  ContentIndex index;
  // Indexes the entries as FileFolder stores them, so the check sees stored names such as 13._JPG
  // and 13._PNG rather than the build's own entry names.
  for (int k = 0; k < folder.Count(); ++k) {
    index.Add(folder.Entry(k).Name, folder.Stream(k).Bytes());
  }
  CheckProblems problems = CheckContent(index);
  CheckSounds(index, problems);
  // Prints only the first problem to keep the failure output short.
  EXPECT_TRUE(problems.Empty()) << (problems.Empty() ? "" : problems.List().front());
  for (const char* name : {"Romb_Frags.dat", "ComplexFishkaTypes.xml", "FishCombinations.dat",
                           "Scene1.xml", "Scene1_Level0.xml", "PathPoints.xml", "surfaces.dat",
                           "Scene1Back.jpg", "13._JPG", "13._PNG", "Stack._PNG"}) {
    EXPECT_GE(folder.IndexOf(name), 0) << name;
  }
  EXPECT_LT(folder.IndexOf("13.png"), 0) << "pictures with transparency travel as colour and mask";
}

TEST_F(DataBuild, EverySoundLoadsInTheGamesSoundBackEnd) {
  int samples = 0;
  for (const DataEntry& entry : data_->archive) {
    std::string error;
    if (entry.name.ends_with(".ogg")) {
      platform::AudioSample sample;
      // Each .ogg must decode at 44100 Hz to more than 1000 frames. Only these decoded samples are
      // counted toward the minimum below.
      EXPECT_TRUE(platform::AudioSample::DecodeVorbis(entry.bytes, 44100, sample, error)) << entry.name << error;
      EXPECT_GT(sample.FrameCount(), 1000u) << entry.name;
      ++samples;
    } else if (entry.name.ends_with(".mo3")) {
      const auto module = platform::AudioModule::Load(entry.bytes, error);
      ASSERT_NE(module, nullptr) << entry.name << error;
      EXPECT_EQ(module->OrderCount(), 24);
    }
  }
  EXPECT_GE(samples, 29);
  EXPECT_NE(Find(data_->archive, "vibe-bgm.mo3"), nullptr);
}

TEST_F(DataBuild, InstallingRestoresEveryPictureWithItsTransparency) {
  gw::GraphicsInstaller install(90);
  const fs::path installed = *root_ / "installed.zxc";
  install.ConvertArchive((*root_ / "out1/game.zxc").string(), installed.string());
  gw::FileFolder folder(installed.string());
  // Every entry of the build, looked up by its build name, must be present in the installed
  // archive.
  for (const DataEntry& entry : data_->archive) {
    EXPECT_GE(folder.IndexOf(entry.name), 0) << entry.name;
  }
  const DataEntry* original = Find(data_->archive, "13_1.png");
  ASSERT_NE(original, nullptr);
  const gw::MemoryStream& joined = gw::FindFileInFolder(folder, "13_1.png");
  const gw::RgbaImage before = gw::DecodePng(original->bytes.data(), original->bytes.size());
  const gw::RgbaImage after = gw::DecodePng(joined.Data(), joined.Size());
  ASSERT_EQ(after.width, before.width);
  ASSERT_EQ(after.height, before.height);
  // Starting at index 3 and stepping by 4 visits only the alpha byte of each RGBA pixel, so colour
  // bytes are not compared.
  for (size_t k = 3; k < before.pixels.size(); k += 4) {
    ASSERT_EQ(after.pixels[k], before.pixels[k]) << "the mask keeps the alpha exactly, pixel " << k / 4;
  }
}

TEST_F(DataBuild, SameSourcesGiveTheSameBytes) {
  EXPECT_EQ(ReadAll(*root_ / "out1/game.zxc"), ReadAll(*root_ / "out2/game.zxc"));
  // A fresh build from the same sources must give the same entries, in the same order, with
  // identical bytes.
  const DataSet again = BuildDataSet(*root_ / "content");
  ASSERT_EQ(again.archive.size(), data_->archive.size());
  for (size_t k = 0; k < again.archive.size(); ++k) {
    EXPECT_EQ(again.archive[k].name, data_->archive[k].name);
    EXPECT_TRUE(again.archive[k].bytes == data_->archive[k].bytes) << again.archive[k].name;
  }
}

TEST_F(DataBuild, ContentFilesAreCopiedAsTheyAre) {
  const DataEntry* effect = Find(data_->archive, "efTest.xml");
  ASSERT_NE(effect, nullptr) << "archive files are named by their file name alone";
  EXPECT_EQ(std::string(effect->bytes.begin(), effect->bytes.end()), kTestEffect);
  EXPECT_NE(Find(data_->archive, "Readme.txt"), nullptr);
  EXPECT_EQ(Find(data_->archive, "notes.md"), nullptr) << "only archive/ and data/ are data";
  EXPECT_EQ(ReadAll(*root_ / "out1/lng/English.lng"), TextBytes("lang"));
  EXPECT_EQ(ReadAll(*root_ / "out1/GameParams.xml"), TextBytes("<GamePlayParams/>"));
  // No temporary file may be left beside the written archive.
  EXPECT_FALSE(fs::exists(*root_ / "out1/game.zxc.tmp"));
}

TEST_F(DataBuild, PicturesAreEncodedByTheirExtension) {
  const DataEntry* jpeg = Find(data_->archive, "Scene1Back.jpg");
  const DataEntry* png = Find(data_->archive, "Stack.png");
  ASSERT_TRUE(jpeg && png);
  // FF D8 begins every JPEG, and 'P' at offset 1 belongs to the PNG signature.
  EXPECT_EQ(jpeg->bytes[0], 0xFF);
  EXPECT_EQ(jpeg->bytes[1], 0xD8);
  EXPECT_EQ(png->bytes[1], 'P');
  EXPECT_EQ(png->tag, kTagPicture);
}

TEST_F(DataBuild, StartUpListLeavesOutWhatEachLevelLoads) {
  const DataEntry* surfaces = Find(data_->archive, "surfaces.dat");
  ASSERT_NE(surfaces, nullptr);
  const std::string text(surfaces->bytes.begin(), surfaces->bytes.end());
  // Board and piece pictures stay in the start-up list, each followed by CRLF. Pictures a level
  // loads itself, such as Scene1Back.jpg and S1L0Map0.png, are left out.
  EXPECT_NE(text.find("Stack.png\r\n"), std::string::npos);
  EXPECT_NE(text.find("13_2.png\r\n"), std::string::npos);
  EXPECT_EQ(text.find("Scene1Back.jpg"), std::string::npos);
  EXPECT_EQ(text.find("S1L0Map0.png"), std::string::npos);
}

TEST(DataBuildNames, ANameUsedTwiceStopsTheBuild) {
  const fs::path root = fs::temp_directory_path() / ("gwdata_dup_" + std::to_string(::getpid()));
  fs::remove_all(root);
  // The two names differ only in case. AddContentFiles keeps both entries, but BuildDataSet must
  // throw, because archive names are compared without regard to case.
  WriteText(root / "archive/a/Same.xml", "1");
  WriteText(root / "archive/b/same.XML", "2");
  DataSet data;
  AddContentFiles(root, data);
  EXPECT_EQ(data.archive.size(), 2u);
  EXPECT_THROW(BuildDataSet(root), std::runtime_error);
  fs::remove_all(root);
}

}  // namespace
}  // namespace gwdata
