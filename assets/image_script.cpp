/*
 * Interprets an image script line by line through a ScriptRunner that holds one working picture.
 * AutoImage starts that picture in black, at the given size or, with autosize, at the size of the
 * first AddImage's source rectangle. Until then every other command is skipped. AddImage decodes a
 * picture fetched through the lookup, may rotate and tint it, and composites it into the working
 * picture. The other commands transform the working picture in place. Finish hands over whatever
 * the last AutoImage started.
 */
#include "assets/image_script.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "assets/picture_ops.h"
#include "assets/picture_transform.h"
#include "core/game_error.h"
#include "core/xml_parser.h"
#include "core/text_helpers.h"

namespace gw {

namespace {

// The fallback also covers an attribute that is present but not an integer.
int IntAttr(std::string_view line, std::string_view name, int fallback) {
    return ParseInt(GetAttrValue(line, name)).value_or(fallback);
}

// Reads `count` blank-separated integers; nullopt unless all are there.
std::optional<std::vector<int>> IntList(std::string_view line, std::string_view name, int count) {
    // color="10 20" has only two words, so the list is nullopt and the caller keeps its default.
    const std::string text = GetAttrValue(line, name);
    std::vector<int> values;
    for (int i = 1; i <= count; ++i) {
        const std::optional<int> value = ParseInt(GetWord(text, i));
        if (!value) {
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// The command word after the line's first "<".
std::string_view CommandOf(std::string_view line) {
    // "  <FlipImageVertical/>" gives "FlipImageVertical". A line without "<" gives an empty
    // command, which matches nothing.
    const size_t lt = line.find('<');
    if (lt == std::string_view::npos) {
        return {};
    }
    const size_t end = line.find_first_of(" \t/>", lt + 1);
    return line.substr(lt + 1, (end == std::string_view::npos ? line.size() : end) - lt - 1);
}

// colorValue 0 means no tint. Otherwise color is the tint the source is pulled toward, and alfa
// scales the source's coverage.
struct DrawSettings {
    int left = 0;
    int top = 0;
    int colorValue = 0;
    int color[3] = {255, 255, 255};
    int alfa = 255;
};

class ScriptRunner {
public:
    explicit ScriptRunner(const ScriptPictureLookup& lookup) : lookup_(lookup) {}

    void Execute(std::string_view line);
    ScriptPicture Finish() { return std::move(result_); }

private:
    void AutoImage(std::string_view line);
    void AddImage(std::string_view line);
    void Draw(const RgbaImage& source, int sx0, int sy0, int sx1, int sy1, const DrawSettings& settings);
    uint8_t Blend(uint8_t destination, uint8_t source, int k, int tint, const DrawSettings& settings) const;

    const ScriptPictureLookup& lookup_;
    ScriptPicture result_;
    // firstAdd_ marks that nothing has been drawn since AutoImage. That first draw writes colours
    // without blending over the black start.
    bool autosize_ = false;
    bool firstAdd_ = true;
};

void ScriptRunner::Execute(std::string_view line) {
    const std::string_view command = CommandOf(line);
    if (command == "AutoImage") {
        AutoImage(line);
        return;
    }
    if (!result_.made) {
        return;  // nothing to work on before the first AutoImage
    }
    RgbaImage& picture = result_.picture;
    if (command == "AddImage") {
        AddImage(line);
    } else if (command == "FlipImageHorizontal") {
        FlipHorizontal(picture);
    } else if (command == "FlipImageVertical") {
        FlipVertical(picture);
    } else if (command == "ImageHueChange") {
        ChangeHue(picture, IntAttr(line, "hue", 0), IntAttr(line, "saturation", 0), IntAttr(line, "lightness", 0));
    } else if (command == "RotateImage") {
        RotatePicture(picture, IntAttr(line, "x", picture.width / 2), IntAttr(line, "y", picture.height / 2),
                      IntAttr(line, "angle", 0));
    } else if (command == "ScaleImage") {
        ScalePicture(picture, IntAttr(line, "width", picture.width), IntAttr(line, "height", picture.height));
    } else if (command == "CropImage") {
        CropPicture(picture, IntAttr(line, "left", 0), IntAttr(line, "top", 0), IntAttr(line, "width", picture.width),
                    IntAttr(line, "height", picture.height));
    }
}

void ScriptRunner::AutoImage(std::string_view line) {
    // A later AutoImage replaces the picture and resets both flags, so only the last one's picture
    // survives.
    result_.made = true;
    result_.name = GetAttrValue(line, "name");
    std::string autosize = GetAttrValue(line, "autosize");
    std::transform(autosize.begin(), autosize.end(), autosize.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    // Compared after lowercasing, so "TRUE" and "True" also switch autosize on.
    autosize_ = autosize == "true";
    firstAdd_ = true;
    // With autosize the first AddImage gives the size; until then a 1 x 1 stand-in.
    result_.picture = autosize_ ? MakeBlackPicture(1, 1)
                                : MakeBlackPicture(IntAttr(line, "width", 0), IntAttr(line, "height", 0));
}

void ScriptRunner::AddImage(std::string_view line) {
    const std::string name = GetAttrValue(line, "name");
    const std::vector<uint8_t>* bytes = lookup_(name);
    if (bytes == nullptr) {
        throw GameError("File " + name + " does not exist in File Folder!");
    }
    RgbaImage source = DecodePicture(*bytes);
    DrawSettings settings;
    settings.left = IntAttr(line, "left", 0);
    settings.top = IntAttr(line, "top", 0);
    settings.colorValue = IntAttr(line, "colorvalue", 0);
    settings.alfa = std::clamp(IntAttr(line, "alfa", 255), 0, 255);
    if (const auto color = IntList(line, "color", 3)) {
        std::copy(color->begin(), color->end(), settings.color);
    }
    const std::optional<int> rotate = ParseInt(GetAttrValue(line, "Rotate"));
    if (rotate) {
        RotatePicture(source, source.width / 2, source.height / 2, *rotate);
        // A rotated source is drawn untinted.
        settings.colorValue = 0;
    }
    std::vector<int> rect = {0, 0, source.width - 1, source.height - 1};
    if (const auto given = IntList(line, "srcrect", 4)) {
        rect = *given;
    }
    // The rectangle's right and bottom are inclusive; cut it to the picture.
    const int sx0 = std::max(rect[0], 0);
    const int sy0 = std::max(rect[1], 0);
    // Right and bottom are inclusive: srcrect "2 3 9 7" on a 20 x 20 picture gives columns 2..9
    // and rows 3..7, an 8 x 5 region. The 64-bit sum keeps a right edge of INT_MAX from
    // overflowing.
    const int sx1 = static_cast<int>(std::min<int64_t>(int64_t{rect[2]} + 1, source.width));
    const int sy1 = static_cast<int>(std::min<int64_t>(int64_t{rect[3]} + 1, source.height));
    // Autosize sizes the picture to the clipped region and draws it at the origin. An empty or
    // oversized region makes MakeBlackPicture throw.
    if (autosize_ && firstAdd_) {
        result_.picture = MakeBlackPicture(sx1 - sx0, sy1 - sy0);
        settings.left = settings.top = 0;
    }
    Draw(source, sx0, sy0, sx1, sy1, settings);
    firstAdd_ = false;
}

uint8_t ScriptRunner::Blend(uint8_t destination, uint8_t source, int k, int tint, const DrawSettings& settings) const {
    // The tint mix moves from tint toward source by colorValue/256: tint 255, source 55,
    // colorValue 128 gives 255 - 25600/256 = 155.
    const int value = settings.colorValue == 0 ? source : tint + (source - tint) * settings.colorValue / 256;
    if (firstAdd_) {
        return static_cast<uint8_t>(std::clamp(value, 0, 255));
    }
    // k out of 256 weighs the new value: a = alfa = 255 gives k = 254.
    return static_cast<uint8_t>(std::clamp(((255 - k) * destination + k * value) / 256, 0, 255));
}

void ScriptRunner::Draw(const RgbaImage& source, int sx0, int sy0, int sx1, int sy1, const DrawSettings& settings) {
    RgbaImage& target = result_.picture;
    // A target without alpha gains it from the first source that has it. Then each drawn pixel
    // takes its alpha from the source, while undrawn pixels keep the 255 MakeBlackPicture gave
    // them.
    const bool newAlpha = !target.hasAlpha && source.hasAlpha;
    if (newAlpha) {
        target.hasAlpha = true;
    }
    for (int sy = sy0; sy < sy1; ++sy) {
        const int64_t ty = int64_t{settings.top} + (sy - sy0);
        for (int sx = sx0; sx < sx1; ++sx) {
            const int64_t tx = int64_t{settings.left} + (sx - sx0);
            if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) {
                continue;
            }
            const uint8_t* s = &source.pixels[(static_cast<size_t>(sy) * static_cast<size_t>(source.width) + static_cast<size_t>(sx)) * 4];
            uint8_t* d = &target.pixels[(static_cast<size_t>(ty) * static_cast<size_t>(target.width) + static_cast<size_t>(tx)) * 4];
            const int a = source.hasAlpha ? s[3] : 255;
            if (newAlpha) {
                d[3] = static_cast<uint8_t>(a * settings.alfa / 255);
            }
            if (a == 0) {
                continue;
            }
            const int k = a * settings.alfa / 256;
            // Fully opaque, untinted pixels are copied as they are.
            if (a == 255 && settings.alfa == 255 && settings.colorValue == 0) {
                std::copy_n(s, 3, d);
            } else {
                for (int c = 0; c < 3; ++c) {
                    d[c] = Blend(d[c], s[c], k, settings.color[c], settings);
                }
            }
            if (target.hasAlpha && !newAlpha) {
                // Coverage is laid over the existing alpha: d[3] = 128 under an opaque pixel adds
                // 255 × 127 / 255 = 127, reaching 255.
                d[3] = static_cast<uint8_t>(std::min(255, d[3] + a * settings.alfa / 255 * (255 - d[3]) / 255));
            }
        }
    }
}

}  // namespace

ScriptPicture RunImageScript(std::string_view text, const ScriptPictureLookup& lookup) {
    ScriptRunner runner(lookup);
    for (const std::string& line : SplitTextLines(text)) {
        runner.Execute(line);
    }
    return runner.Finish();
}

}  // namespace gw
