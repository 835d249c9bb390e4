#include "tools/gwdata/pictures/picture_catalog.h"

#include "tools/gwdata/piece_catalog.h"
#include "tools/gwdata/pictures/board_pictures.h"
#include "tools/gwdata/pictures/frame_pictures.h"
#include "tools/gwdata/pictures/picture_map.h"
#include "tools/gwdata/pictures/piece_pictures.h"
#include "tools/gwdata/pictures/scene_pictures.h"
#include "tools/gwdata/pictures/sign_pictures.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {
namespace {

void Append(std::vector<Picture>& out, std::vector<Picture> more) {
  for (Picture& p : more) out.push_back(std::move(p));
}

}  // namespace

std::vector<Picture> DrawAllPictures(const std::vector<ScenePlan>& scenes) {
  std::vector<Picture> out = DrawPiecePictures(SimpleTypes(), ComplexTypes());
  Append(out, DrawBoardPictures());
  Append(out, DrawFramePictures());
  Append(out, DrawBonusSigns());
  Append(out, DrawMapPoints());
  out.push_back(DrawLevelMap(scenes));
  for (const ScenePlan& plan : scenes) {
    out.push_back(DrawScenePanorama(plan));
    Append(out, DrawPictureMaps(plan));
  }
  return out;
}

}  // namespace gwdata
