#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/codec/image.h"

namespace gw {

// Finds the bytes of a picture named by an AddImage command; nullptr when there is none.
using ScriptPictureLookup = std::function<const std::vector<uint8_t>*(std::string_view name)>;

// What an image script produced: the AutoImage name and the working picture.
struct ScriptPicture {
    bool made = false;  // false when the script never started a picture
    std::string name;
    RgbaImage picture;
};

// Runs an image script: one XML-like command per line (AutoImage, AddImage, the flips,
// ImageHueChange, RotateImage, ScaleImage, CropImage), attributes read with GetAttrValue.
// Unknown lines are ignored. Throws GameError "File <name> does not exist in File Folder!"
// for a missing picture, and on corrupt pictures or absurd sizes.
ScriptPicture RunImageScript(std::string_view text, const ScriptPictureLookup& lookup);

}  // namespace gw
