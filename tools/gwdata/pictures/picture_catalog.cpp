#include "tools/gwdata/pictures/picture_catalog.h"

#include "tools/gwdata/piece_catalog.h"
#include "tools/gwdata/pictures/board_pictures.h"
#include "tools/gwdata/pictures/cat_mind_pictures.h"
#include "tools/gwdata/pictures/cat_pictures.h"
#include "tools/gwdata/pictures/control_pictures.h"
#include "tools/gwdata/pictures/effect_pictures.h"
#include "tools/gwdata/pictures/frame_pictures.h"
#include "tools/gwdata/pictures/help_pictures.h"
#include "tools/gwdata/pictures/picture_map.h"
#include "tools/gwdata/pictures/piece_pictures.h"
#include "tools/gwdata/pictures/scene_pictures.h"
#include "tools/gwdata/pictures/sign_pictures.h"
#include "tools/gwdata/pictures/title_pictures.h"
#include "tools/gwdata/pictures/town_life_pictures.h"
#include "tools/gwdata/pictures/window_panels.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {
namespace {

void Append(std::vector<Picture>& out, std::vector<Picture> more) {
  for (Picture& p : more) out.push_back(std::move(p));
}

}  // namespace

std::vector<Picture> DrawAllPictures(const std::vector<ScenePlan>& scenes) {
  // The loading screen's pictures first: the start-up loads the pictures in this order and can
  // show the loading screen, and its bar filling, only once they are in.
  std::vector<Picture> out = {DrawTitlePicture()};
  Append(out, DrawLoadingBarPictures());
  Append(out, DrawPiecePictures(SimpleTypes(), ComplexTypes()));
  Append(out, DrawBoardPictures());
  Append(out, DrawFramePictures());
  Append(out, DrawBonusSigns());
  Append(out, DrawEffectPictures());
  Append(out, DrawTownLifePictures());
  Append(out, DrawCatPictures());
  Append(out, DrawCatMindPictures());
  Append(out, DrawMapPoints());
  out.push_back(DrawLevelMap(scenes));
  for (const ScenePlan& plan : scenes) {
    out.push_back(DrawScenePanorama(plan));
    Append(out, DrawPictureMaps(plan));
  }
  Append(out, DrawWindowPanels());
  Append(out, DrawHintBubbles());
  Append(out, DrawControlPictures());
  Append(out, DrawGameModePictures());
  // The help pages show the game's own pieces, so they are composed last.
  Append(out, DrawHelpPictures(out));
  return out;
}

}  // namespace gwdata
