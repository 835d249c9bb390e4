/*
 * Checks LoadLevelText, which reads a level's XML into the fixture's session (settings, timers,
 * layers and pieces) and drives the host. Through the host it loads and frees pictures, starts
 * effects, timed sounds and music, and moves the loading progress bar; the test host and hooks
 * record all of it for checking. Tests cover a level using every section, the defaults when parts
 * are missing, other roots and missing text, the message each broken section throws as a
 * GameError, and the rollback when a number falls outside the board. Scene files and archive
 * loading through LoadScene and LoadLevel close the file.
 */
#include <gtest/gtest.h>

#include "core/game_error.h"
#include "game/data_error.h"
#include "game/level_loader.h"
#include "test_board.h"

namespace gw::test {
namespace {

class LevelLoader : public BoardFixture, public ::testing::Test {
protected:
    // Wraps the body in the level root with any root attributes and loads it at clock 1000.
    void Load(const std::string& body, const std::string& rootAttributes = "") {
        LoadLevelText(ctx, "L.xml", "<Tidecraft_Level " + rootAttributes + ">" + body + "</Tidecraft_Level>", 1000);
    }
    // Returns the GameError message, or "no error" if the load passes; exceptions of other types
    // leave the test.
    std::string ErrorOf(const std::string& body) {
        try {
            Load(body);
        } catch (const GameError& e) {
            return e.what();
        }
        return "no error";
    }
};

// Weights are stored ten times larger, so 5 becomes 50 and 2 becomes 20. Star and Bomb take the
// two slots after the piece types. The second piece on frag 7 and the Roof layer test the rules
// noted in ReadsEverySection.
const char* kFullLevel = R"(<Tidecraft_Level NewFishkaPeriod="5000" DropSectionRegeneration="2500" PlayMusic="sea.mo3">
  <BackPicture x="120">Harbour.jpg</BackPicture>
  <CatPoint x="400" y="300"/>
  <PictureMap><Picture dx="3" dy="-4">House.png</Picture><Picture>Boat.png</Picture></PictureMap>
  <FishkaWeights><Fish Name="13" Weight="5"/><Fish Name="Ring" Weight="2"/><Fish Name="Star" Weight="1"/>
    <Fish Name="Bomb" Weight="3"/><Fish Name="Unknown" Weight="9"/></FishkaWeights>
  <Probabilities><FishkaWithBonus>0.25</FishkaWithBonus><ColorWeights Normal="5" Yellow="2"/>
    <BonusWeights Sun="4"/></Probabilities>
  <LevelEffects>
    <Effect Filename="efWave.xml" x="10" y="20" Name="Wave" Visible="false" Period="700"/>
    <SoundEffect Name="Gull.ogg" Period="9000" WorkPeriod="2000" PausePeriod="100"/>
  </LevelEffects>
  <Layers>
    <Layer Altitude="0"><Frags>7 8	9</Frags>
      <Fishkas><Fishka frag="7" type="6"/><Fishka frag="7" type="1"/><Fishka frag="8"/></Fishkas>
      <PictureMap><Pic frag="7" type="1"/></PictureMap></Layer>
    <Roof Altitude="3" BlockPicture="Slate.png"><Frags>8</Frags></Roof>
  </Layers>
</Tidecraft_Level>)";

TEST_F(LevelLoader, ReadsEverySection) {
    host.effectPictures["efWave.xml"] = {"Foam.png"};
    host.pictures = {"Old.png", "Boat.png", "Resident.png"};
    host.resident = {"Resident.png"};
    s.settings.pictures = {"Old.png", "Boat.png", "Resident.png"};
    // The host starts with Old, Boat and Resident loaded and Resident marked resident, so the
    // picture swap below can be checked.
    ASSERT_TRUE(LoadLevelText(ctx, "L.xml", std::string(kFullLevel), 1000));
    const LevelSettings& set = s.settings;
    EXPECT_EQ(set.newPiecePeriod, 5000);
    // The first new piece is due at the load clock plus the period: 1000 + 5000 = 6000.
    EXPECT_EQ(s.timers.nextNewPiece, 6000);
    EXPECT_EQ(set.dropSectionRegeneration, 2500);
    EXPECT_EQ(set.backPicture, "Harbour.jpg");
    EXPECT_EQ(set.backOffset, 120);
    EXPECT_EQ(set.music, "sea.mo3");
    ASSERT_EQ(set.pictureMap.size(), 2u);
    EXPECT_EQ(set.pictureMap[0].dx, 3);
    EXPECT_EQ(set.pictureMap[0].dy, -4);
    const int types = geo.TypeCount();
    EXPECT_EQ(set.pieceWeights.size(), static_cast<std::size_t>(types + 2));
    EXPECT_EQ(set.pieceWeights[6], 50);
    EXPECT_EQ(set.pieceWeights[static_cast<std::size_t>(geo.PieceTypeByName("Ring"))], 20);
    EXPECT_EQ(set.pieceWeights[static_cast<std::size_t>(types)], 10);
    EXPECT_EQ(set.pieceWeights[static_cast<std::size_t>(types + 1)], 30);
    EXPECT_EQ(set.pieceWithBonus, 0.25);
    // Colour weights keep the order Normal, Yellow, then a third colour left at 0. Bonus weights
    // put Sun at index 1 and every bonus not named at 0.
    EXPECT_EQ(set.colorWeights, (std::vector<int>{5, 2, 0}));
    EXPECT_EQ(set.bonusWeights, (std::vector<int>{0, 4, 0, 0}));

    ASSERT_EQ(host.effects.size(), 1u);
    const EffectRequest& e = host.effects[0];
    EXPECT_EQ(e.name, "Wave");
    EXPECT_FALSE(e.active);
    EXPECT_TRUE(e.scrollWithMap);
    // Visible="false" leaves the effect inactive, and Period becomes the pause between repeats.
    EXPECT_EQ(e.repeatPause, 700);
    EXPECT_TRUE(e.lowerList);
    ASSERT_TRUE(e.clip);
    EXPECT_EQ(e.clip->right, 794);
    // A timed sound gets the load clock followed by Period, WorkPeriod and PausePeriod, in that
    // order.
    EXPECT_TRUE(host.Has("TimedSound Gull.ogg 1000 9000 2000 100"));

    ASSERT_EQ(s.layers.size(), 2u);
    const Layer& base = s.layers[0];
    // The frag list is split on spaces and tabs alike.
    EXPECT_EQ(base.frags, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(base.variant.size(), 3u);
    EXPECT_TRUE(base.active);
    // The second piece on frag 7 is dropped; the third repeats the previous type.
    EXPECT_EQ(base.occupied, (std::vector<int>{7, 8}));
    // The dropped piece still set the type, so the piece on frag 8, which names none, takes 1 and
    // not 6.
    EXPECT_EQ(base.occupiedTypes, (std::vector<int>{6, 1}));
    EXPECT_EQ(base.occupiedPieces, (std::vector<int>{0, 1}));
    ASSERT_EQ(s.pieces.size(), 2u);
    EXPECT_EQ(s.pieces[0].state, kStateBoard);
    EXPECT_EQ(s.pieces[0].x, geo.RefX(7));
    EXPECT_EQ(s.pieces[0].y, geo.RefY(7));
    EXPECT_EQ(base.pics.size(), 1u);
    // A layer without BlockPicture gets this default.
    EXPECT_EQ(base.blockPicture, "CubicColor2.png");
    // Any tag name is a layer; a raised layer starts inactive.
    EXPECT_EQ(s.layers[1].blockPicture, "Slate.png");
    EXPECT_EQ(s.layers[1].altitude, 3);
    EXPECT_FALSE(s.layers[1].active);

    // Pictures: new ones loaded (png with alpha), kept ones untouched, old ones freed unless resident.
    EXPECT_TRUE(host.Has("Load Harbour.jpg"));
    EXPECT_TRUE(host.Has("LoadAlpha House.png"));
    EXPECT_TRUE(host.Has("LoadAlpha Foam.png"));
    // Boat was already loaded, so it is not loaded again.
    EXPECT_FALSE(host.Has("LoadAlpha Boat.png"));
    EXPECT_TRUE(host.Has("Free Old.png"));
    EXPECT_FALSE(host.Has("Free Resident.png"));
    EXPECT_TRUE(host.Has("Set WLoadLevel_PBLoadLevel.Position=0"));
    EXPECT_TRUE(host.Has("Set WLoadLevel_PBLoadLevel.Position=100"));
    EXPECT_TRUE(host.Has("Music sea.mo3 1000 1000 0"));
    EXPECT_TRUE(hooks.Has("ReopenArchive"));
    EXPECT_TRUE(hooks.Has("CatSurfaces"));
    EXPECT_TRUE(hooks.Has("Lights 1"));
    // Cat rectangles follow the cat point and the background offset.
    EXPECT_TRUE(s.InCatRect(400 - 120, 300));
    EXPECT_TRUE(s.InCatRect(400 - 120 + 60, 300 - 60));
    EXPECT_FALSE(s.InCatRect(400, 300));
    EXPECT_EQ(s.timers.lastAction, 3000);
}

TEST_F(LevelLoader, DefaultsWhenAttributesAndSectionsAreMissing) {
    // Values set before the load show which settings keep their old value when the attribute is
    // missing.
    s.settings.newPiecePeriod = 4000;
    s.settings.music = "old.mo3";
    s.timers.nextNewPiece = 77;
    Load("<Layers/>");
    EXPECT_EQ(s.settings.newPiecePeriod, 4000);
    EXPECT_EQ(s.timers.nextNewPiece, 77);
    EXPECT_EQ(s.settings.music, "old.mo3");
    // Drop-section regeneration, unlike the others, falls back to 3000.
    EXPECT_EQ(s.settings.dropSectionRegeneration, 3000);
    EXPECT_TRUE(s.settings.colorWeights.empty());
    EXPECT_TRUE(s.settings.bonusWeights.empty());
    EXPECT_EQ(s.settings.pieceWeights, std::vector<int>(static_cast<std::size_t>(geo.TypeCount() + 2), 0));

    // An empty Probabilities section gives fixed defaults: colour weights 1, 0, 0 and four zero
    // bonus weights.
    Load("<Probabilities/>");
    EXPECT_EQ(s.settings.colorWeights, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(s.settings.bonusWeights, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(LevelLoader, OtherRootGivesAnEmptyBoardAndMissingFileChangesNothing) {
    AddLayer({1, 2});
    // Without text the load succeeds and the existing layer stays.
    EXPECT_TRUE(LoadLevelText(ctx, "L.xml", std::nullopt, 0));
    EXPECT_EQ(s.layers.size(), 1u);
    // A Tidecraft_Scene root is not a level: the load succeeds and leaves no layers at all.
    EXPECT_TRUE(LoadLevelText(ctx, "L.xml", std::string("<Tidecraft_Scene><Layers><A/></Layers></Tidecraft_Scene>"), 0));
    EXPECT_TRUE(s.layers.empty());
    try {
        LoadLevelText(ctx, "L.xml", std::string("just text"), 0);
        FAIL();
    } catch (const GameError& e) {
        // Text with no tags throws a message that begins with the file name, with no separator
        // before the text.
        EXPECT_STREQ(e.what(), "L.xmlXML file does not has tags!");
    }
}

// Each broken attribute throws its own section's message. A frag list that does not parse is
// reported with the Fishkas message, and a bad Altitude gives the integer conversion message.
TEST_F(LevelLoader, SectionErrorsNameTheSection) {
    struct Case {
        const char* body;
        const char* message;
    } cases[] = {
        {"<PictureMap><Picture dx=\"x1\">a.png</Picture></PictureMap>", "PictureMap tag error!"},
        {"<FishkaWeights><Fish Name=\"0\" Weight=\"heavy\"/></FishkaWeights>", "FishkaWeights tag error!"},
        {"<FishkaWeights><Fish Name=\"0\"/></FishkaWeights>", "FishkaWeights tag error!"},
        {"<Probabilities><ColorWeights Normal=\"?\"/></Probabilities>", "Probabilities tag error!"},
        {"<LevelEffects><Effect Filename=\"a.xml\" x=\"1\" y=\"2\"/></LevelEffects>", "Error in LevelEffects tag in L.xml"},
        {"<LevelEffects><Effect Filename=\"a.xml\" x=\"1\" y=\"2\" Name=\"n\" Visible=\"maybe\"/></LevelEffects>",
         "Error in LevelEffects tag in L.xml"},
        {"<Layers><L><Frags>1 two</Frags></L></Layers>", "Fishkas tag error!"},
        {"<Layers><L><Frags>1</Frags><PictureMap/></L><L Altitude=\"high\"/></Layers>",
         "'high' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.body), c.message) << c.body;
    }
}

// Frags 24 and -1 fall outside the board. A piece on frag 2 is refused because its layer holds
// only frag 1. Type 16 is not a piece type, and with no top-level PictureMap, picture type 0 is
// refused.
TEST_F(LevelLoader, NumbersOutsideTheGeometryAreRejectedAndLeaveAnEmptyBoard) {
    struct Case {
        const char* body;
        const char* message;
    } cases[] = {
        {"<L><Frags>1 24</Frags></L>", "L.xml: frag number 24 is out of range!"},
        {"<L><Frags>-1</Frags></L>", "L.xml: frag number -1 is out of range!"},
        {"<L><Frags>1</Frags><Fishkas><Fishka frag=\"2\" type=\"0\"/></Fishkas></L>",
         "L.xml: frag number of a piece 2 is out of range!"},
        {"<L><Frags>1</Frags><Fishkas><Fishka frag=\"1\" type=\"16\"/></Fishkas></L>",
         "L.xml: piece type 16 is out of range!"},
        {"<L><Frags>1</Frags><PictureMap><Pic frag=\"99\" type=\"0\"/></PictureMap></L>",
         "L.xml: frag number of a picture 99 is out of range!"},
        {"<L><Frags>1</Frags><PictureMap><Pic frag=\"1\" type=\"0\"/></PictureMap></L>",
         "L.xml: picture type 0 is out of range!"},
    };
    for (const Case& c : cases) {
        // A good layer with a piece comes first, so the failure has something to undo.
        const std::string good = "<Ok><Frags>3</Frags><Fishkas><Fishka frag=\"3\" type=\"1\"/></Fishkas></Ok>";
        EXPECT_EQ(ErrorOf("<Layers>" + good + c.body + "</Layers>"), c.message) << c.body;
        EXPECT_TRUE(s.layers.empty());
        EXPECT_TRUE(s.pieces.empty());
    }
}

TEST_F(LevelLoader, SinglePictureLevelFillsTheProgressBar) {
    // With a single picture to load, the progress bar still reaches 100.
    Load("<BackPicture>Only.jpg</BackPicture>");
    EXPECT_TRUE(host.Has("Set WLoadLevel_PBLoadLevel.Position=100"));
}

TEST_F(LevelLoader, SceneListsItsLevelsInOrder) {
    // Only Level tags under Levels are listed, in file order, and a root other than
    // Tidecraft_Scene gives an empty list.
    const auto levels = ReadSceneText(
        "<Tidecraft_Scene><Levels><Level Name=\"a.xml\"/><Other Name=\"x\"/><Level Name=\"b.xml\"/></Levels></Tidecraft_Scene>");
    EXPECT_EQ(levels, (std::vector<std::string>{"a.xml", "b.xml"}));
    EXPECT_TRUE(ReadSceneText("<Scene><Levels><Level Name=\"a.xml\"/></Levels></Scene>").empty());

    auto folder = MakeArchive({{"Scene2.xml", "<Tidecraft_Scene><Levels><Level Name=\"z.xml\"/></Levels></Tidecraft_Scene>"},
                               {"z.xml", "<Tidecraft_Level><Layers><A><Frags>4 5</Frags></A></Layers></Tidecraft_Level>"}});
    // Scene number 2 reads Scene2.xml from the archive.
    LoadScene(s, *folder, 2);
    ASSERT_EQ(s.sceneLevels, std::vector<std::string>{"z.xml"});
    // The name is matched regardless of case, so Z.XML finds z.xml.
    EXPECT_TRUE(LoadLevel(ctx, *folder, "Z.XML", 0));
    ASSERT_EQ(s.layers.size(), 1u);
    EXPECT_EQ(s.layers[0].frags, (std::vector<int>{4, 5}));
    // A level missing from the archive still returns true and leaves the board as it was.
    EXPECT_TRUE(LoadLevel(ctx, *folder, "missing.xml", 0));
    EXPECT_EQ(s.layers.size(), 1u);
}

}  // namespace
}  // namespace gw::test
