/*
 * Builds the XML files for a planned scene. LevelFile fills a Tidecraft_Level document with the
 * header, the weights, the effects and the layers, in that order. SceneFiles lists each level in a
 * Tidecraft_Scene document and returns it together with every level file. The tag and attribute
 * names match those the level checker reads back.
 */
#include "tools/gwdata/level_files.h"

#include <string>

#include "tools/gwdata/xml_document.h"

namespace gwdata {
namespace {

std::string Str(int value) { return std::to_string(value); }

std::string JoinFrags(const std::vector<int>& frags) {
  std::string text;
  for (int frag : frags) {
    text += (text.empty() ? "" : " ") + Str(frag);
  }
  return text;
}

void AddHeader(gw::XmlTag& root, const ScenePlan& scene, const PlanLevel& level) {
  root.AddAttribute("NewFishkaPeriod", Str(level.newPiecePeriod));
  root.AddAttribute("DropSectionRegeneration", Str(level.dropRegeneration));
  if (!level.music.empty()) {
    root.AddAttribute("PlayMusic", level.music);
  }
  AddTag(root, "BackPicture", {{"x", Str(level.backX)}}, scene.backPicture);
  // The game keeps the cat on the scene, which the view scrolls by the background offset.
  AddTag(root, "CatPoint", {{"x", Str(level.cat.x + level.backX)}, {"y", Str(level.cat.y)}});
  gw::XmlTag* map = AddTag(root, "PictureMap", {});
  for (const PlanPicture& pic : level.pictures) {
    AddTag(*map, "Picture", {{"dx", Str(pic.dx)}, {"dy", Str(pic.dy)}}, pic.name);
  }
}

void AddDrawing(gw::XmlTag& root, const PlanLevel& level) {
  gw::XmlTag* weights = AddTag(root, "FishkaWeights", {});
  // Types not named keep weight 0, so only the pieces that come are listed.
  for (const FishWeight& w : level.weights) {
    if (w.weight == 0) {
      continue;
    }
    AddTag(*weights, "Fish", {{"Name", w.name}, {"Weight", Str(w.weight)}});
  }
  gw::XmlTag* prob = AddTag(root, "Probabilities", {});
  // These two probabilities are written as fixed 0 values, whatever the plan holds.
  AddTag(*prob, "FishkaWithBonus", {}, "0");
  AddTag(*prob, "QuestFishkaProb", {}, "0");
  const auto& c = level.colourWeights;
  AddTag(*prob, "ColorWeights", {{"Normal", Str(c[0])}, {"Yellow", Str(c[1])}, {"Green", Str(c[2])}});
  const auto& b = level.bonusWeights;
  AddTag(*prob, "BonusWeights",
         {{"Flake", Str(b[0])}, {"Sun", Str(b[1])}, {"Water", Str(b[2])}, {"Boom", Str(b[3])}});
}

void AddEffects(gw::XmlTag& root, const PlanLevel& level) {
  gw::XmlTag* effects = AddTag(root, "LevelEffects", {});
  for (size_t k = 0; k < level.effects.size(); ++k) {
    const PlacedEffect& e = level.effects[k];
    AddTag(*effects, "Effect",
           {{"Filename", e.file}, {"x", Str(e.x)}, {"y", Str(e.y)}, {"Name", "LevelEffect" + Str(static_cast<int>(k))}});
  }
  for (const TimedSound& sound : level.sounds) {
    AddTag(*effects, "SoundEffect",
           {{"Name", sound.name}, {"Period", Str(sound.period)}, {"WorkPeriod", Str(sound.work)},
            {"PausePeriod", Str(sound.pause)}});
  }
}

void AddLayers(gw::XmlTag& root, const PlanLevel& level) {
  gw::XmlTag* layers = AddTag(root, "Layers", {});
  for (const PlanLayer& layer : level.layers) {
    gw::XmlTag* tag = AddTag(*layers, "Layer",
                                 {{"Altitude", Str(layer.altitude)}, {"BlockPicture", "CubicColor2.png"}});
    // Frags are written in the plan's order, and the checker reports any frag that is not
    // ascending.
    AddTag(*tag, "Frags", {}, JoinFrags(layer.frags));
    gw::XmlTag* pics = AddTag(*tag, "PictureMap", {});
    // A Pic's type is the picture's index in level.pictures. AddHeader writes those pictures in
    // the same order, so the type is also the picture's position in the header PictureMap and
    // stays below the count the checker takes from there. Every index must be valid for
    // level.pictures.
    for (int index : layer.pictures) {
      const PlanPicture& pic = level.pictures[static_cast<size_t>(index)];
      AddTag(*pics, "Pic", {{"frag", Str(pic.frag)}, {"type", Str(index)}});
    }
  }
}

}  // namespace

DataEntry LevelFile(const ScenePlan& scene, const PlanLevel& level) {
  XmlDocument doc("Tidecraft_Level");
  AddHeader(doc.Root(), scene, level);
  AddDrawing(doc.Root(), level);
  AddEffects(doc.Root(), level);
  AddLayers(doc.Root(), level);
  return {level.file, doc.Bytes()};
}

std::vector<DataEntry> SceneFiles(const ScenePlan& scene) {
  XmlDocument doc("Tidecraft_Scene");
  gw::XmlTag* levels = AddTag(doc.Root(), "Levels", {});
  std::vector<DataEntry> files;
  for (const PlanLevel& level : scene.levels) {
    AddTag(*levels, "Level", {{"Name", level.file}});
    files.push_back(LevelFile(scene, level));
  }
  // The scene document is serialized only after every level is listed, then placed first. The
  // result is the scene file followed by the level files in scene order.
  files.insert(files.begin(), DataEntry{scene.sceneFile, doc.Bytes()});
  return files;
}

DataEntry PathPointsFile(const std::vector<PathPoint>& points) {
  XmlDocument doc("PathPoints");
  for (const PathPoint& p : points) {
    AddTag(doc.Root(), "Point",
           {{"x", Str(p.x)}, {"y", Str(p.y)}, {"Big", p.big ? "true" : "false"}});
  }
  return {"PathPoints.xml", doc.Bytes()};
}

}  // namespace gwdata
