/*
 * Tests the content checker by building a ContentIndex from the generated scene data, every
 * picture name the game draws, the shipped hand-written content files and one font entry, then
 * running CheckContent over it. Content takes an optional edit that changes the entry list before
 * indexing, so each negative test breaks one thing and asserts that the joined problem report
 * contains a given message. Most edits come from Replace, which swaps the first match of a
 * substring inside one text entry. The parameterised BrokenLevel suite pairs such edits with the
 * expected message and the file the message must start with. Later tests cover board geometry, the
 * piece catalogue, start-up lists, game parameters and the case-insensitive index itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tools/gwdata/content_check.h"
#include "tools/gwdata/data_build.h"
#include "tools/gwdata/piece_catalog.h"
#include "tools/gwdata/pictures/cat_pictures.h"
#include "tools/gwdata/pictures/effect_pictures.h"
#include "tools/gwdata/pictures/town_life_pictures.h"
#include "shipped_scenes.h"

namespace gwdata {
namespace {

// The generated data with stand-in pictures (the check only asks whether they exist), after
// `edit` has changed some entries.
ContentIndex Content(const std::function<void(std::vector<DataEntry>&)>& edit = {}) {
  // The same scene plans drive both the generated level files and the background and level picture
  // names collected below, so every picture a generated level names is among the entries.
  const auto& scenes = ShippedScenes();
  std::vector<DataEntry> entries = GeneratedEntries(scenes, {});
  std::vector<std::string> pictures = BoardPictureNames();
  for (const std::string& name : AllTypeNames()) {
    // Each piece type needs its plain picture, both coloured ones and their symbol variants. For
    // type 134 that gives 134.png, 134_1.png, 134_2.png, 134_1s.png and 134_2s.png, and
    // BrokenCatalogueIsFound relies on 134_2.png being one of them.
    for (const char* suffix : {".png", "_1.png", "_2.png", "_1s.png", "_2s.png"}) {
      pictures.push_back(name + suffix);
    }
  }
  for (const ScenePlan& scene : scenes) {
    pictures.push_back(scene.backPicture);
    for (const PlanLevel& level : scene.levels) {
      for (const PlanPicture& pic : level.pictures) {
        pictures.push_back(pic.name);
      }
    }
  }
  // Only the names of the drawn effect and town-life pictures are kept; their images are dropped.
  for (const auto& drawn : {DrawEffectPictures(), DrawTownLifePictures()}) {
    for (const Picture& picture : drawn) {
      pictures.push_back(picture.name);
    }
  }
  for (const CatStrip& strip : CatStrips()) {
    pictures.push_back(strip.picture);
  }
  // Every collected name becomes an entry with a one-byte body; the index built below receives
  // names and bytes only, so the tag given here is not passed on.
  for (const std::string& name : pictures) {
    entries.push_back({name, {1}, kTagPicture});
  }
  // The hand-written effect files, and the font their texts use.
  DataSet content;
  // Reads the real effect files from the source tree, so broken-effect cases such as efMove.xml
  // and efBomb.xml edit the files the game ships.
  AddContentFiles(GW_SOURCE_DIR "/content", content);
  for (DataEntry& e : content.archive) {
    entries.push_back(std::move(e));
  }
  // Lets effects that write text with ArtistikDigits find their font, so the unedited content
  // passes and the efScoreUp case reports only the renamed font.
  entries.push_back({"ArtistikDigits.xml", {1}, kTagFile});
  // The edit runs after every entry has been added, so it can rename, rewrite or empty any of
  // them, and before indexing, so the index sees only the edited state.
  if (edit) {
    edit(entries);
  }
  ContentIndex index;
  for (DataEntry& e : entries) {
    index.Add(e.name, e.bytes);
  }
  return index;
}

// Returns a mutable reference so edits change the entry in place. The name must match exactly,
// case included, and a missing name throws, which gtest records as a failure of the calling test.
DataEntry& EntryNamed(std::vector<DataEntry>& entries, const std::string& name) {
  for (DataEntry& e : entries) {
    if (e.name == name) {
      return e;
    }
  }
  throw std::runtime_error("no entry " + name);
}

// Replaces the first occurrence of `from` in a text entry.
std::function<void(std::vector<DataEntry>&)> Replace(std::string file, std::string from, std::string to) {
  // Captures copies of the three strings, because the returned function runs later inside Content.
  return [=](std::vector<DataEntry>& entries) {
    DataEntry& e = EntryNamed(entries, file);
    std::string text(e.bytes.begin(), e.bytes.end());
    const size_t at = text.find(from);
    // An ASSERT inside this void lambda only leaves the lambda, so when `from` is absent the entry
    // stays unchanged and the test goes on with unedited content while recording this failure.
    ASSERT_NE(at, std::string::npos) << from;
    // Only the first occurrence changes, so a case that matches several places in a file affects
    // just the earliest one.
    text.replace(at, from.size(), to);
    e.bytes.assign(text.begin(), text.end());
  };
}

// Puts every problem on its own line so a test can search the whole report with one find and print
// it on failure.
std::string Joined(const CheckProblems& problems) {
  std::string all;
  for (const std::string& p : problems.List()) {
    all += p + "\n";
  }
  return all;
}

TEST(ContentCheck, TheGeneratedContentPasses) {
  const CheckProblems problems = CheckContent(Content());
  EXPECT_TRUE(problems.Empty()) << Joined(problems);
}

// One broken-level case: `what` names the case, `from` and `to` give the text swap inside `file`,
// and `expected` must appear somewhere in the report.
struct BrokenCase {
  const char* what;
  const char* file;
  const char* from;
  const char* to;
  const char* expected;
  const char* named = nullptr;  // the file the message names, when not the edited one
};

class BrokenLevel : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLevel, IsRejectedWithAClearMessage) {
  const BrokenCase& c = GetParam();
  // Each case edits a single file, and TheGeneratedContentPasses shows the unedited content yields
  // no problems, so a matching message can only come from this edit.
  const CheckProblems problems = CheckContent(Content(Replace(c.file, c.from, c.to)));
  const std::string all = Joined(problems);
  EXPECT_NE(all.find(c.expected), std::string::npos) << c.what << "\n" << all;
  // Requires the file name followed by ": ". For example, the missing-level case edits Scene1.xml,
  // but its message must begin with Scene1_Level9.xml, the file that entry now names.
  EXPECT_NE(all.find(std::string(c.named ? c.named : c.file) + ": "), std::string::npos)
      << "the message names the file";
}

// Each `from` is replaced only at its first match. For instance, the two layer cases each change
// just the first Altitude attribute with that value in their file.
INSTANTIATE_TEST_SUITE_P(
    ContentCheck, BrokenLevel,
    ::testing::Values(
        BrokenCase{"missing frag", "Scene1_Level3.xml", "<Frags>", "<Frags>9999 ",
                   "\"9999\" is not a frag of the board"},
        BrokenCase{"malformed frag", "Scene1_Level3.xml", "<Frags>", "<Frags>12x ", "\"12x\" is not a frag"},
        BrokenCase{"missing picture", "Scene1_Level1.xml", "S1L1Map1.png</Picture>", "Nowhere.png</Picture>",
                   "names the missing picture \"Nowhere.png\""},
        BrokenCase{"missing background", "Scene1_Level2.xml", "Scene1Back.jpg", "Scene13Back.jpg",
                   "BackPicture names the missing picture"},
        BrokenCase{"unknown piece type", "Scene1_Level2.xml", "Name=\"13\"", "Name=\"135\"",
                   "unknown piece type \"135\""},
        BrokenCase{"missing effect file", "Scene1_Level2.xml", "<LevelEffects>",
                   "<LevelEffects><Effect Filename=\"efNone.xml\" x=\"1\" y=\"1\" Name=\"a\"/>",
                   "names the missing effect file \"efNone.xml\""},
        BrokenCase{"sound without a period", "Scene1_Level2.xml", "Period=\"9000\"", "Period=\"0\"",
                   "SoundEffect needs a Period above 0"},
        BrokenCase{"weights sum to 0", "Scene1_Level0.xml", "<FishkaWeights>",
                   "<FishkaWeights><Fish Name=\"Star\" Weight=\"5\"/></FishkaWeights><Unused>",
                   "the piece weights must sum above 0"},
        BrokenCase{"negative weight", "Scene1_Level0.xml", "<FishkaWeights>",
                   "<FishkaWeights><Fish Name=\"0\" Weight=\"-2\"/>", "the weight of \"0\" is negative"},
        BrokenCase{"no colours", "Scene1_Level4.xml", "Normal=\"5\" Yellow=\"3\" Green=\"3\"",
                   "Normal=\"0\" Yellow=\"0\" Green=\"0\"", "colour weights"},
        BrokenCase{"too short a period", "Scene1_Level4.xml", "NewFishkaPeriod=\"7000\"",
                   "NewFishkaPeriod=\"6\"", "NewFishkaPeriod must be at least"},
        BrokenCase{"a layer floating in the air", "Scene1_Level3.xml", "Altitude=\"3\"", "Altitude=\"4\"", "floats"},
        BrokenCase{"a layer never reached", "Scene1_Level4.xml", "Altitude=\"3\"", "Altitude=\"2\"",
                   "never becomes active"},
        BrokenCase{"frag outside the board", "Scene1_Level3.xml", "<Frags>", "<Frags>0 ", "lies outside the board"},
        BrokenCase{"frag under the queue", "Scene1_Level3.xml", "<Frags>", "<Frags>464 ",
                   "under the queue or the drop section"},
        BrokenCase{"cat on the building", "Scene1_Level0.xml", "<CatPoint x=\"150\" y=\"450\"",
                   "<CatPoint x=\"380\" y=\"260\"", "lies under the cat"},
        BrokenCase{"cat off the board", "Scene1_Level0.xml", "<CatPoint x=\"150\" y=\"450\"",
                   "<CatPoint x=\"150\" y=\"90\"", "puts the cat or its bubble off the board"},
        BrokenCase{"cat left behind by the scrolled view", "Scene2_Level1.xml", "<CatPoint x=\"554\" y=\"440\"",
                   "<CatPoint x=\"110\" y=\"440\"", "puts the cat or its bubble off the board"},
        BrokenCase{"picture map on a foreign frag", "Scene1_Level1.xml", "<Pic frag=\"180\"", "<Pic frag=\"179\"",
                   "names a frag or picture the level lacks"},
        BrokenCase{"piece on a foreign frag", "Scene1_Level2.xml", "</Frags>",
                   "</Frags><Fishkas><Fishka frag=\"1\" type=\"3\"/></Fishkas>",
                   "Fishka 0 names a frag or piece type the level lacks"},
        BrokenCase{"wrong root", "Scene1_Level2.xml", "Tidecraft_Level", "Tidecraft_Levels",
                   "root tag is not Tidecraft_Level"},
        BrokenCase{"scene names a missing level", "Scene1.xml", "Scene1_Level4.xml", "Scene1_Level9.xml",
                   "the level file is missing", "Scene1_Level9.xml"},
        BrokenCase{"effect that does not parse", "efMove.xml", "<Morphs>", "<Morphz>",
                   "does not load: [TKelParticleEffect.AnalyzeXML]: Effect \"efMove.xml\" XML description has no "
                   "<Morphs> tag"},
        BrokenCase{"effect drawing a missing picture", "efBomb.xml", "fxSpark.png", "fxNowhere.png",
                   "particle system \"Fuse\" draws \"fxNowhere.png\", which is neither a picture nor a font"},
        BrokenCase{"font effect with a missing font", "efScoreUp.xml", "ArtistikDigits", "Artistic",
                   "draws \"Artistic\""}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) {
      // Builds the gtest parameter name from `what`: every character that is not a letter or digit
      // becomes an underscore, so "frag under the queue" becomes frag_under_the_queue. The cast to
      // unsigned char keeps isalnum defined for bytes above 127.
      std::string name = param.param.what;
      for (char& ch : name) {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      }
      return name;
    });

TEST(ContentCheck, EveryEffectTheGameStartsMustBeThere) {
  // Renaming removes efTitle.xml by name without taking any other entry away, and the report must
  // name the file the game asks for, not the new name.
  const auto renamed = [](std::vector<DataEntry>& entries) { EntryNamed(entries, "efTitle.xml").name = "efTitles.xml"; };
  const std::string all = Joined(CheckContent(Content(renamed)));
  EXPECT_NE(all.find("efTitle.xml: the game starts this effect, but the file is missing"), std::string::npos) << all;
}

TEST(ContentCheck, TheTutorialPlacementsMustStayLegal) {
  // Without the cell up-right of (382, 250) the "13" there would open toward the outside.
  const auto edit = Replace("Scene1_Level0.xml", " 264 ", " ");
  const std::string all = Joined(CheckContent(Content(edit)));
  EXPECT_NE(all.find("must take \"13\" at (382, 250)"), std::string::npos) << all;
}

TEST(ContentCheck, TheTutorialNeedsItsLayers) {
  // Only the first layer at altitude 2 is turned into altitude 1, so the tutorial level is left
  // without its second layer.
  const auto edit = Replace("Scene1_Level1.xml", "Altitude=\"2\"", "Altitude=\"1\"");
  const std::string all = Joined(CheckContent(Content(edit)));
  EXPECT_NE(all.find("level 1 needs layers 1 and 2"), std::string::npos) << all;
}

TEST(ContentCheck, BrokenGeometryIsFound) {
  // Moving one lattice point skews the cells around it, so some four-cell probe misses.
  const auto movePoint = [](std::vector<DataEntry>& entries) {
    DataEntry& points = EntryNamed(entries, "Romb_Points.dat");
    const size_t point = 11 * 26 + 13;  // a vertex in the middle of the board
    // Point records are 4 bytes apart, so point * 4 + 2 is the third byte of point 299's record
    // (11 * 26 + 13). Adding 30 wraps modulo 256 through the uint8_t cast.
    points.bytes[point * 4 + 2] = static_cast<uint8_t>(points.bytes[point * 4 + 2] + 30);
  };
  EXPECT_NE(Joined(CheckContent(Content(movePoint))).find("four-cell probe"), std::string::npos);

  const auto badIndex = [](std::vector<DataEntry>& entries) {
    DataEntry& frags = EntryNamed(entries, "Romb_Frags.dat");
    // Overwrites bytes 2 and 3 of the first record, which the check must report as frag 0 naming a
    // point that does not exist.
    frags.bytes[2] = 0xFF;
    frags.bytes[3] = 0xFF;
  };
  EXPECT_NE(Joined(CheckContent(Content(badIndex))).find("frag 0 names a missing point"), std::string::npos);

  const auto truncated = [](std::vector<DataEntry>& entries) {
    // Dropping the last byte leaves a length that is no longer a multiple of 8.
    EntryNamed(entries, "Romb_Connects.dat").bytes.pop_back();
  };
  EXPECT_NE(Joined(CheckContent(Content(truncated))).find("not a whole number of 8-byte records"),
            std::string::npos);
}

TEST(ContentCheck, BrokenCatalogueIsFound) {
  // The check follows BlockExitA's NextRotateName, so pointing it at BlockExitC must be reported
  // under BlockExitA's name.
  const auto wrongTurn = Replace("ComplexFishkaTypes.xml", "NextRotateName=\"BlockExitB\"",
                                 "NextRotateName=\"BlockExitC\"");
  EXPECT_NE(Joined(CheckContent(Content(wrongTurn))).find("BlockExitA: \"BlockExitC\" is not this block turned"),
            std::string::npos);
  const auto halfChannel = Replace("ComplexFishkaTypes.xml", "Type=\"23\" ConnectedBorders=\"23\"",
                                   "Type=\"2\" ConnectedBorders=\"2\"");
  EXPECT_NE(Joined(CheckContent(Content(halfChannel))).find("open on one side only"), std::string::npos);
  // Renaming takes 134_2.png away by name while leaving every other picture in place.
  const auto noPicture = [](std::vector<DataEntry>& entries) { EntryNamed(entries, "134_2.png").name = "x.png"; };
  EXPECT_NE(Joined(CheckContent(Content(noPicture))).find("the piece picture 134_2.png is missing"),
            std::string::npos);
  const auto unknownRotation = [](std::vector<DataEntry>& entries) {
    DataEntry& types = EntryNamed(entries, "Romb_FishkasTypes.dat");
    types.bytes[126 * 5 + 33 + 1] = '4';  // "12" now turns into "43"
  };
  EXPECT_NE(Joined(CheckContent(Content(unknownRotation))).find("type \"12\" turns into"), std::string::npos);
}

TEST(ContentCheck, StartUpListsAndTheMapAreChecked) {
  const auto extra = [](std::vector<DataEntry>& entries) {
    // Replaces the whole start-up list with two CRLF-terminated names, the second of which no
    // entry carries.
    EntryNamed(entries, "surfaces.dat").bytes = TextBytes("Stack.png\r\nGhost.png\r\n");
  };
  EXPECT_NE(Joined(CheckContent(Content(extra))).find("lists the missing picture \"Ghost.png\""), std::string::npos);
  // Renaming Stack.png away must bring a problem that names Stack.png as a picture the board
  // draws.
  const auto noFrame = [](std::vector<DataEntry>& entries) { EntryNamed(entries, "Stack.png").name = "Other.png"; };
  EXPECT_NE(Joined(CheckContent(Content(noFrame))).find("Stack.png: the board draws this picture"), std::string::npos);
  // Moving the first path point to x = -5 must be reported as point 0 not being a point of the
  // map.
  const auto shortPath = Replace("PathPoints.xml", "<Point x=\"70\"", "<Point x=\"-5\"");
  EXPECT_NE(Joined(CheckContent(Content(shortPath))).find("point 0 is not a point of the map"), std::string::npos);
}

TEST(ContentCheck, GameParamsMustHoldSensibleValues) {
  // A parameter set that passes the check; each case below removes one element from it.
  const std::string good =
      "<GamePlayParams><FishkaShiftYUp>5</FishkaShiftYUp><BonusBornProb>0.3</BonusBornProb>"
      "<CheckBornBonusTime>5000</CheckBornBonusTime><BonusLifeTime>15000</BonusLifeTime></GamePlayParams>";
  CheckProblems ok;
  CheckGameParams(good, ok);
  EXPECT_TRUE(ok.Empty()) << Joined(ok);
  const std::pair<std::string, std::string> broken[] = {
      {"<BonusBornProb>0.3</BonusBornProb>", "BonusBornProb"},
      {"<CheckBornBonusTime>5000</CheckBornBonusTime>", "CheckBornBonusTime"},
      {"<FishkaShiftYUp>5</FishkaShiftYUp>", "FishkaShiftYUp"}};
  for (const auto& [remove, expected] : broken) {
    std::string text = good;
    // The find cannot miss, since every `remove` string is copied verbatim from `good`.
    text.erase(text.find(remove), remove.size());
    CheckProblems problems;
    CheckGameParams(text, problems);
    EXPECT_NE(Joined(problems).find(expected), std::string::npos) << remove;
  }
  CheckProblems missing;
  // Empty text counts as a missing file and is reported under GameParams.xml.
  CheckGameParams("", missing);
  EXPECT_NE(Joined(missing).find("GameParams.xml: missing"), std::string::npos);
}

TEST(ContentIndex, FindsNamesAndCompactPicturesWhateverTheCase) {
  ContentIndex index;
  // Lookups ignore case, and a picture stored as a ._JPG colour part with a ._PNG mask counts as
  // the .png picture, while a mask with no colour part does not.
  index.Add("Stack.png", {1});
  index.Add("cat_idle1._PNG", {2});
  index.Add("cat_idle1._JPG", {3});
  index.Add("Lonely._PNG", {4});
  EXPECT_TRUE(index.Has("STACK.PNG"));
  EXPECT_TRUE(index.HasPicture("stack.png"));
  EXPECT_TRUE(index.HasPicture("cat_idle1.png"));
  EXPECT_FALSE(index.HasPicture("Lonely.png")) << "a mask without its colour is no picture";
  // Find returns nullptr for a name that was never added.
  EXPECT_EQ(index.Find("nothing"), nullptr);
}

}  // namespace
}  // namespace gwdata
