/*
 * Checks one level file against the content it names and gathers every problem in a CheckProblems
 * list under the file's name, so one run reports all of them. CheckLevel parses the file and hands
 * the root to a LevelChecker, whose Run checks the header, the piece and bonus weights, the
 * effects and then each layer in turn. The header pass must run first, because it records the
 * PictureMap picture count and the cat's screen point, and the layer checks read both. The layers
 * that could be read then go to CheckLayerStack, which checks that they rest on each other and
 * that every completion order reaches every layer.
 */
#include "tools/gwdata/level_check.h"

#include <algorithm>
#include <set>

#include "core/xml_parser.h"
#include "tools/gwdata/scene_plan.h"

namespace gwdata {
namespace {

class LevelChecker {
public:
  LevelChecker(const LevelCheckContext& context, const std::string& file, CheckProblems& problems)
      : c_(context), file_(file), problems_(problems) {}

  std::vector<CheckedLayer> Run(const gw::XmlTag& root);

private:
  void Problem(const std::string& message) { problems_.Add(file_, message); }
  // A strict integer attribute; `fallback` when absent, and a problem when malformed.
  int Int(const gw::XmlTag& tag, const char* name, int fallback, bool required = false);
  void CheckPicture(const std::string& name, const std::string& what);
  void CheckHeader(const gw::XmlTag& root);
  void CheckWeights(const gw::XmlTag* weights);
  void CheckProbabilities(const gw::XmlTag* probabilities);
  void CheckEffects(const gw::XmlTag* effects);
  CheckedLayer CheckLayer(const gw::XmlTag& tag, int index);
  std::vector<int> ReadFrags(const gw::XmlTag* frags, int altitude, const std::string& where);
  void CheckFragEntries(const gw::XmlTag* list, const CheckedLayer& layer, int typeLimit,
                        const std::string& what);
  void CheckFragPlace(int frag, int altitude, const std::string& where);

  const LevelCheckContext& c_;
  std::string file_;
  CheckProblems& problems_;
  // CheckHeader counts every PictureMap child here, even one whose picture is missing. A layer's
  // Pic type must be below this count, so without a PictureMap every Pic entry is reported.
  int pictureCount_ = 0;
  // With no CatPoint this default stays. A frag corner would then need x between -1050 and -950 to
  // count as under the cat, so no corner does.
  ScreenPoint cat_{-1000, -1000};
};

// Returns the parsed value or `fallback`. A malformed value is reported and replaced, so later
// checks see the fallback. A required attribute that is absent can draw two problems: a missing
// NewFishkaPeriod is reported once as absent and once as below 1000 ms.
int LevelChecker::Int(const gw::XmlTag& tag, const char* name, int fallback, bool required) {
  const gw::XmlAttribute* a = tag.AttributeByName(name);
  int value = fallback;
  if (!a) {
    if (required) {
      Problem(tag.Name + " has no " + name);
    }
  } else if (!ParseStrictInt(a->Value, value)) {
    Problem(tag.Name + " " + name + "=\"" + a->Value + "\" is not an integer");
    value = fallback;
  }
  return value;
}

void LevelChecker::CheckPicture(const std::string& name, const std::string& what) {
  if (name.empty() || !c_.content.HasPicture(name)) {
    Problem(what + " names the missing picture \"" + name + "\"");
  }
}

void LevelChecker::CheckHeader(const gw::XmlTag& root) {
  // The progress bar divides the period into seven steps; a short period also floods the queue.
  if (Int(root, "NewFishkaPeriod", 0, true) < 1000) {
    Problem("NewFishkaPeriod must be at least 1000 ms");
  }
  if (Int(root, "DropSectionRegeneration", 3000) < 0) {
    Problem("DropSectionRegeneration must not be negative");
  }
  const gw::XmlTag* back = root.TagByName("BackPicture");
  int backX = 0;
  if (!back) {
    Problem("BackPicture is missing");
  } else {
    CheckPicture(back->Text, "BackPicture");
    backX = Int(*back, "x", 0);
    if (backX < 0) {
      Problem("the background offset must not be negative");
    }
  }
  const gw::XmlTag* cat = root.TagByName("CatPoint");
  if (!cat) {
    Problem("CatPoint is missing");
  } else {
    // The cat stands on the scene: the view's background offset moves it on the screen.
    cat_ = {Int(*cat, "x", 0, true) - backX, Int(*cat, "y", 0, true)};
    // The cat's body (x - 50, y - 50)-(x + 50, y + 100) and its thought bubble up to
    // (x + 105, y - 100) must both be on the board.
    if (cat_.x < 55 || cat_.x > 690 || cat_.y < 130 || cat_.y > 495) {
      // The message adds the offset back, so it gives x as written in the file: file x 400 with
      // offset 100 is tested as 300 but reported as 400. The lower bounds come from the board
      // rectangle: x - 50 >= 5 gives 55, y - 100 >= 30 gives 130, and y + 100 <= 595 gives 495.
      Problem("the cat point (" + std::to_string(cat_.x + backX) + ", " + std::to_string(cat_.y) +
              ") puts the cat or its bubble off the board");
    }
  }
  const gw::XmlTag* map = root.TagByName("PictureMap");
  for (int k = 0; map && k < map->TagCount(); ++k) {
    const gw::XmlTag* pic = map->GetTag(k);
    CheckPicture(pic->Text, "PictureMap picture " + std::to_string(k));
    Int(*pic, "dx", 0);
    Int(*pic, "dy", 0);
    ++pictureCount_;
  }
}

// Sums only the positive weights of known types. Star and Bomb skip the name test and never add to
// the sum, so a level weighted only with them is still reported. A child without Name is looked up
// as the empty string, and a missing FishkaWeights tag leaves the sum at 0.
void LevelChecker::CheckWeights(const gw::XmlTag* weights) {
  long sum = 0;
  for (int k = 0; weights && k < weights->TagCount(); ++k) {
    const gw::XmlTag* fish = weights->GetTag(k);
    const gw::XmlAttribute* name = fish->AttributeByName("Name");
    const std::string typeName = name ? name->Value : std::string();
    const int weight = Int(*fish, "Weight", 0, true);
    if (weight < 0) {
      Problem("the weight of \"" + typeName + "\" is negative");
    }
    if (typeName == "Star" || typeName == "Bomb") {
      continue;
    }
    if (!c_.typeNames.contains(typeName)) {
      Problem("FishkaWeights names the unknown piece type \"" + typeName + "\"");
    } else if (weight > 0) {
      sum += weight;
    }
  }
  if (sum <= 0) {
    Problem("the piece weights must sum above 0");
  }
}

void LevelChecker::CheckProbabilities(const gw::XmlTag* probabilities) {
  // Without the tag the colour list stays empty and the first new piece cannot be drawn.
  if (!probabilities) {
    Problem("Probabilities is missing");
    return;
  }
  const gw::XmlTag* colours = probabilities->TagByName("ColorWeights");
  if (colours) {
    const int normal = Int(*colours, "Normal", 1);
    const int yellow = Int(*colours, "Yellow", 0);
    const int green = Int(*colours, "Green", 0);
    if (normal < 0 || yellow < 0 || green < 0 || normal + yellow + green <= 0) {
      Problem("the colour weights must be non-negative and sum above 0");
    }
  }
  const gw::XmlTag* bonuses = probabilities->TagByName("BonusWeights");
  if (!bonuses) {
    Problem("BonusWeights is missing");
    return;
  }
  int sum = 0;
  for (const char* name : {"Flake", "Sun", "Water", "Boom"}) {
    const int w = Int(*bonuses, name, 0);
    if (w < 0) {
      Problem(std::string("the bonus weight ") + name + " is negative");
    }
    // Negative weights are clamped before summing, so each is reported once and cannot cancel a
    // positive one. For example, Flake=-2 with Sun=1 sums to 1 and passes the sum test.
    sum += std::max(w, 0);
  }
  if (sum <= 0) {
    Problem("the bonus weights must sum above 0");
  }
}

void LevelChecker::CheckEffects(const gw::XmlTag* effects) {
  for (int k = 0; effects && k < effects->TagCount(); ++k) {
    const gw::XmlTag& tag = *effects->GetTag(k);
    if (tag.Name == "Effect") {
      const gw::XmlAttribute* file = tag.AttributeByName("Filename");
      if (!file || !c_.content.Has(file->Value)) {
        Problem("Effect names the missing effect file \"" + (file ? file->Value : std::string()) + "\"");
      }
    } else if (tag.Name == "SoundEffect" && Int(tag, "Period", 0) <= 0) {
      // A repeating sound with no period would play on every tick.
      Problem("SoundEffect needs a Period above 0");
    }
  }
}

// Precondition: `frag` is a frag of the shipped geometry, which ReadFrags has already checked.
// Each corner is raised by the layer's altitude and then tested. The first corner that fails ends
// the check with one problem for the frag, naming the reason in the order outside, queue, cat.
// Example: a corner at (600, 450) lies on the board, but x > 490 and x + y = 1050 > 1030, so it is
// reported as under the queue.
void LevelChecker::CheckFragPlace(int frag, int altitude, const std::string& where) {
  const int raise = kAltitudeStep * altitude;
  for (const ScreenPoint& p : c_.geometry.frags[static_cast<size_t>(frag)].corners) {
    const int x = p.x;
    const int y = p.y - raise;
    const bool outside = x < Lattice::kBoardLeft || x > Lattice::kBoardRight ||
                         y < Lattice::kBoardTop || y > Lattice::kBoardBottom;
    // A click there would reach the queue or the drop section before the board.
    const bool underPlay = (x > 490 && x + y > 1030) || (x >= 675 && y >= 500);
    // The cat sits on the background beside the building, never on its cells.
    const bool underCat = x > cat_.x - 50 && x < cat_.x + 50 && y > cat_.y - 50 && y < cat_.y + 100;
    if (outside || underPlay || underCat) {
      Problem(where + ": frag " + std::to_string(frag) +
              (outside ? " lies outside the board"
                       : underPlay ? " lies under the queue or the drop section" : " lies under the cat"));
      return;
    }
  }
}

// Tabs become spaces and runs of spaces give empty tokens, which are skipped. A token that is not
// a board frag is reported and dropped, and so is a repeat. A token smaller than the one before is
// reported but still kept and placed. Example: "3 5 4 5" yields 3, 5, 4 with one order problem and
// one duplicate problem. A missing tag reads as empty text and draws the no-frags problem.
std::vector<int> LevelChecker::ReadFrags(const gw::XmlTag* frags, int altitude, const std::string& where) {
  std::string text = frags ? frags->Text : std::string();
  std::replace(text.begin(), text.end(), '\t', ' ');
  std::vector<int> list;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(' ', start), text.size());
    const std::string token = text.substr(start, end - start);
    start = end + 1;
    int frag = 0;
    if (token.empty()) {
      continue;
    }
    if (!ParseStrictInt(token, frag) || !c_.geometry.IsFrag(frag)) {
      Problem(where + ": \"" + token + "\" is not a frag of the board");
    } else if (std::find(list.begin(), list.end(), frag) != list.end()) {
      Problem(where + ": frag " + token + " is listed twice");
    } else {
      if (!list.empty() && frag < list.back()) {
        Problem(where + ": frag " + token + " is out of ascending order");
      }
      CheckFragPlace(frag, altitude, where);
      list.push_back(frag);
    }
  }
  if (list.empty()) {
    Problem(where + " has no frags");
  }
  return list;
}

// Entries of a layer's "PictureMap" or "Fishkas": each names a frag of the layer and a number
// below `typeLimit`.
void LevelChecker::CheckFragEntries(const gw::XmlTag* list, const CheckedLayer& layer, int typeLimit,
                                    const std::string& what) {
  for (int k = 0; list && k < list->TagCount(); ++k) {
    // Absent attributes fall back to -1, which matches no layer frag and fails the type range. An
    // entry without frag or type is therefore reported twice: once by Int and once below.
    const int frag = Int(*list->GetTag(k), "frag", -1, true);
    const int type = Int(*list->GetTag(k), "type", -1, true);
    if (std::find(layer.frags.begin(), layer.frags.end(), frag) == layer.frags.end() || type < 0 ||
        type >= typeLimit) {
      Problem(what + " " + std::to_string(k) + " names a frag or " +
              (what.ends_with("Pic") ? "picture" : "piece type") + " the level lacks");
    }
  }
}

CheckedLayer LevelChecker::CheckLayer(const gw::XmlTag& tag, int index) {
  const std::string where = "layer " + std::to_string(index);
  CheckedLayer layer;
  layer.altitude = Int(tag, "Altitude", 0);
  if (layer.altitude < 0) {
    Problem(where + ": the altitude must not be negative");
  }
  layer.frags = ReadFrags(tag.TagByName("Frags"), layer.altitude, where);
  CheckFragEntries(tag.TagByName("PictureMap"), layer, pictureCount_, where + ": Pic");
  CheckFragEntries(tag.TagByName("Fishkas"), layer, static_cast<int>(c_.geometry.simpleTypes.size()),
                   where + ": Fishka");
  return layer;
}

// CheckHeader must come first, because it fills pictureCount_ and cat_ for the layer checks. A
// layer's index is its position under Layers; the messages use it, and so does CheckLayerStack's
// masks.
std::vector<CheckedLayer> LevelChecker::Run(const gw::XmlTag& root) {
  CheckHeader(root);
  CheckWeights(root.TagByName("FishkaWeights"));
  CheckProbabilities(root.TagByName("Probabilities"));
  CheckEffects(root.TagByName("LevelEffects"));
  std::vector<CheckedLayer> layers;
  const gw::XmlTag* tags = root.TagByName("Layers");
  for (int k = 0; tags && k < tags->TagCount(); ++k) {
    layers.push_back(CheckLayer(*tags->GetTag(k), k));
  }
  CheckLayerStack(file_, layers, problems_);
  return layers;
}

// True when no unfinished layer lower than layer m shares a frag with it. Every lower layer counts
// here, not only the one a single step below. `complete` is a bit mask indexed by layer position.
bool AllUnderComplete(const std::vector<CheckedLayer>& layers, size_t m, unsigned complete) {
  for (size_t k = 0; k < layers.size(); ++k) {
    if (k == m || (complete >> k) & 1u || layers[k].altitude >= layers[m].altitude) {
      continue;
    }
    for (int frag : layers[m].frags) {
      if (std::find(layers[k].frags.begin(), layers[k].frags.end(), frag) != layers[k].frags.end()) {
        return false;
      }
    }
  }
  return true;
}

// Explores every order in which the player may complete the active layers; false when one of
// them leaves a layer that never becomes active.
bool EveryOrderFinishes(const std::vector<CheckedLayer>& layers, unsigned active, unsigned complete,
                        std::set<std::pair<unsigned, unsigned>>& seen) {
  // The masks fit because CheckLayerStack allows at most 16 layers. Active and complete stay
  // disjoint and each step adds one layer to complete, so the search cannot cycle. A state already
  // in `seen` was fully explored with a true result, since any false result ends the whole search.
  const unsigned all = (1u << layers.size()) - 1;
  if (complete == all) {
    return true;
  }
  if (!seen.insert({active, complete}).second) {
    return true;
  }
  // Completing layer l activates at most one idle layer: the first by index that is higher than l
  // and whose lower overlapping layers are all complete. Example: A and B are at altitude 0 and C
  // is at 1 over A only. Completing A first activates C. Completing B first does not, since A
  // still lies under C, but A's later completion does. If no layer is active before all are
  // complete, `any` stays false.
  bool any = false;
  for (size_t l = 0; l < layers.size(); ++l) {
    if (!((active >> l) & 1u)) {
      continue;
    }
    any = true;
    const unsigned done = complete | (1u << l);
    unsigned nowActive = active & ~(1u << l);
    for (size_t m = 0; m < layers.size(); ++m) {
      const bool idle = !((nowActive >> m) & 1u) && !((done >> m) & 1u);
      if (idle && layers[m].altitude > layers[l].altitude && AllUnderComplete(layers, m, done)) {
        nowActive |= 1u << m;
        break;
      }
    }
    if (!EveryOrderFinishes(layers, nowActive, done, seen)) {
      return false;
    }
  }
  return any;
}

}  // namespace

std::vector<CheckedLayer> CheckLevel(const LevelCheckContext& context, const std::string& file,
                                     CheckProblems& problems) {
  if (!context.content.Has(file)) {
    problems.Add(file, "the level file is missing");
    return {};
  }
  gw::XmlParser parser;
  parser.LoadFromText(context.content.Text(file));
  const gw::XmlTag* root = parser.GetTag(0);
  if (!root || root->Name != "Tidecraft_Level") {
    problems.Add(file, "the root tag is not Tidecraft_Level");
    return {};
  }
  return LevelChecker(context, file, problems).Run(*root);
}

// Layers at altitude 0 start active. Each frag of a higher layer must appear in some layer exactly
// one altitude lower, and each one that does not is reported on its own. Floating frags do not
// stop the order search.
void CheckLayerStack(const std::string& file, const std::vector<CheckedLayer>& layers,
                     CheckProblems& problems) {
  // The limit of 16 gives each layer one bit in the unsigned masks of the search.
  if (layers.empty() || layers.size() > 16) {
    problems.Add(file, "a level needs 1 to 16 layers");
    return;
  }
  unsigned active = 0;
  for (size_t k = 0; k < layers.size(); ++k) {
    if (layers[k].altitude == 0) {
      active |= 1u << k;
      continue;
    }
    for (int frag : layers[k].frags) {
      const bool supported = std::any_of(layers.begin(), layers.end(), [&](const CheckedLayer& below) {
        return below.altitude == layers[k].altitude - 1 &&
               std::find(below.frags.begin(), below.frags.end(), frag) != below.frags.end();
      });
      if (!supported) {
        problems.Add(file, "layer " + std::to_string(k) + ": frag " + std::to_string(frag) +
                               " floats: no layer one step lower holds it");
      }
    }
  }
  std::set<std::pair<unsigned, unsigned>> seen;
  if (active == 0) {
    problems.Add(file, "no layer lies at altitude 0");
  } else if (!EveryOrderFinishes(layers, active, 0, seen)) {
    problems.Add(file, "some order of completing the layers leaves a layer that never becomes active");
  }
}

}  // namespace gwdata
