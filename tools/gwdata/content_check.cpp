/*
 * Runs every content check in a fixed order and gathers all findings in one CheckProblems instead
 * of stopping at the first. The shipped geometry is read first because the block probes, the
 * catalogue and the levels all take it. The catalogue's type names then go with the geometry into
 * the level context, and the scenes yield the level count that the map path check needs. The scene
 * and map files are opened through Root, which reports a missing file or a wrong root tag and
 * returns null so the caller skips the rest of that file.
 */
#include "tools/gwdata/content_check.h"

#include "core/xml_parser.h"
#include "core/xml_text.h"
#include "tools/gwdata/catalogue_check.h"
#include "tools/gwdata/effect_check.h"
#include "tools/gwdata/level_check.h"
#include "tools/gwdata/shipped_geometry.h"
#include "tools/gwdata/tutorial_check.h"

namespace gwdata {
namespace {

// Scene files are looked up as Scene1.xml through Scene12.xml; higher numbers are never read.
constexpr int kMaxScenes = 12;

// Pictures the board draws by fixed names (the hint bubbles: those a hint is moved into).
constexpr const char* kBoardPictures[] = {
    "GamePlay_Top.png", "GamePlay_Left.png", "GamePlay_Right.png", "GamePlay_Bottom.png",
    "Stack.png", "3.png", "DropSection.png", "GProgress.png", "GProgressRed.png",
    "GProgressGreen.png", "CubicPlate0.png", "CubicPlate1.png", "CubicPlate2.png",
    "CubicOreol.png", "ShadowOreol.png", "HelpShadowLine1.png", "HelpShadowLine2.png",
    "HelpShadowLine3.png", "HelpShadowLine4.png", "CubicPlateColor1.png", "CubicPlateColor2.png",
    "CubicPlateColor1s.png", "CubicPlateColor2s.png", "FishStar.png", "FishStar_1.png", "FishStar_2.png",
    "FishStar_1s.png", "FishStar_2s.png", "FishBomb.png", "BonusSignFlake.png",
    "BonusSignSun.png", "BonusSignWater.png", "BonusSignBoom.png", "HintWindowLeftTop.png",
    "HintWindowRightTop.png", "HintWindowLeft.png", "HintWindowRight.png", "KeyCursor.png",
    "KeyCursorDrop.png"};

// The caller passes in the parser, so the returned tag, taken from it, is used while that parser
// is still in scope. A missing file reads as empty text through ContentIndex::Text and ends in the
// same problem as a wrong root name.
const gw::XmlTag* Root(gw::XmlParser& parser, const ContentIndex& content,
                           const std::string& file, const char* rootName, CheckProblems& problems) {
  parser.LoadFromText(content.Text(file));
  const gw::XmlTag* root = parser.GetTag(0);
  if (!root || root->Name != rootName) {
    problems.Add(file, std::string("missing, or its root tag is not ") + rootName);
    return nullptr;
  }
  return root;
}

// Checks every scene file there is; returns the number of levels of the game.
int CheckScenes(const LevelCheckContext& context, CheckProblems& problems) {
  int levelCount = 0;
  for (int scene = 1; scene <= kMaxScenes; ++scene) {
    const std::string file = "Scene" + std::to_string(scene) + ".xml";
    // Scene 1 is always checked, so its absence is reported; later scenes are optional and a gap
    // does not stop the loop, e.g. with Scene2 missing and Scene3 present, Scene3 is still
    // checked.
    if (scene > 1 && !context.content.Has(file)) {
      continue;
    }
    gw::XmlParser parser;
    const gw::XmlTag* root = Root(parser, context.content, file, "Tidecraft_Scene", problems);
    const gw::XmlTag* levels = root ? root->TagByName("Levels") : nullptr;
    std::vector<std::vector<CheckedLayer>> layers;
    // Each child of Levels counts as a level, and one without a Name is still checked, with an
    // empty name.
    for (int k = 0; levels && k < levels->TagCount(); ++k) {
      const gw::XmlAttribute* name = levels->GetTag(k)->AttributeByName("Name");
      layers.push_back(CheckLevel(context, name ? name->Value : std::string(), problems));
    }
    if (root && layers.empty()) {
      problems.Add(file, "the scene has no levels");
    }
    // The tutorial check needs the layers of every scene-1 level, so it runs after the loop over
    // them.
    if (scene == 1 && root) {
      CheckSceneOneTutorial(context.geometry, layers, problems);
    }
    levelCount += static_cast<int>(layers.size());
  }
  return levelCount;
}

void CheckPathPoints(const ContentIndex& content, int levelCount, CheckProblems& problems) {
  const std::string file = "PathPoints.xml";
  gw::XmlParser parser;
  const gw::XmlTag* root = Root(parser, content, file, "PathPoints", problems);
  if (!root) {
    return;
  }
  // Fewer points than levels is a problem; extra points are allowed.
  if (root->TagCount() < levelCount) {
    problems.Add(file, "the map has " + std::to_string(root->TagCount()) + " points for " +
                           std::to_string(levelCount) + " levels");
  }
  for (int k = 0; k < root->TagCount(); ++k) {
    const gw::XmlAttribute* x = root->GetTag(k)->AttributeByName("x");
    const gw::XmlAttribute* y = root->GetTag(k)->AttributeByName("y");
    int px = -1;
    int py = -1;
    // Both coordinates must be whole numbers with x in 0..799 and y in 0..599; for example x="800"
    // or y="-1" is reported.
    if (!x || !y || !ParseStrictInt(x->Value, px) || !ParseStrictInt(y->Value, py) || px < 0 ||
        px >= 800 || py < 0 || py >= 600) {
      problems.Add(file, "point " + std::to_string(k) + " is not a point of the map");
    }
  }
}

void CheckPictureLists(const ContentIndex& content, CheckProblems& problems) {
  const std::string file = "surfaces.dat";
  // A missing list is reported, and the loop below then sees empty text and finds no lines.
  if (!content.Has(file)) {
    problems.Add(file, "the list of start-up pictures is missing");
  }
  for (const std::string& line : gw::SplitTextLines(content.Text(file))) {
    const std::string name = gw::Trim(line);
    // Blank lines, after trimming, are skipped.
    if (!name.empty() && !content.HasPicture(name)) {
      problems.Add(file, "lists the missing picture \"" + name + "\"");
    }
  }
  for (const std::string& name : BoardPictureNames()) {
    if (!content.HasPicture(name)) {
      problems.Add(name, "the board draws this picture, but it is missing");
    }
  }
  if (!content.Has("FishCombinations.dat")) {
    problems.Add("FishCombinations.dat", "missing; the game cannot start without it");
  }
}

}  // namespace

void CheckGameParams(const std::string& text, CheckProblems& problems) {
  const std::string file = "GameParams.xml";
  gw::XmlParser parser;
  parser.LoadFromText(text);
  const gw::XmlTag* root = parser.GetTag(0);
  if (!root || root->Name != "GamePlayParams") {
    problems.Add(file, "missing, or its root tag is not GamePlayParams");
    return;
  }
  // A missing tag yields empty text, which ParseStrictInt rejects, so an absent whole-number value
  // is reported.
  const auto value = [&](const char* name) {
    const gw::XmlTag* tag = root->TagByName(name);
    return tag ? gw::Trim(tag->Text) : std::string();
  };
  struct Range { const char* name; int low; int high; };
  for (const Range& r : {Range{"FishkaShiftYUp", 0, 20}, Range{"CheckBornBonusTime", 500, 60000},
                         Range{"BonusLifeTime", 1000, 120000}}) {
    int v = 0;
    // Bounds are inclusive: CheckBornBonusTime 500 passes and 499 fails.
    if (!ParseStrictInt(value(r.name), v) || v < r.low || v > r.high) {
      problems.Add(file, std::string(r.name) + " must be a whole number from " + std::to_string(r.low) +
                             " to " + std::to_string(r.high));
    }
  }
  const double chance = gw::StrToFloatZero(value("BonusBornProb"));
  // Zero is rejected and exactly 1 is accepted.
  if (chance <= 0 || chance > 1) {
    problems.Add(file, "BonusBornProb must lie above 0 and at most 1");
  }
}

const std::vector<std::string>& BoardPictureNames() {
  // Built once, on the first call, from the fixed array.
  static const std::vector<std::string> names(std::begin(kBoardPictures), std::end(kBoardPictures));
  return names;
}

CheckProblems CheckContent(const ContentIndex& content) {
  CheckProblems problems;
  const ShippedGeometry geometry = ReadShippedGeometry(content, problems);
  CheckBlockProbes(geometry, problems);
  const std::set<std::string> typeNames = CheckCatalogue(content, geometry, problems);
  const LevelCheckContext context{content, geometry, typeNames};
  const int levelCount = CheckScenes(context, problems);
  CheckPathPoints(content, levelCount, problems);
  CheckPictureLists(content, problems);
  CheckEffects(content, problems);
  return problems;
}

}  // namespace gwdata
