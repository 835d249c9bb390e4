// Shader list upkeep and the 3x3 filter of the surface engine.
#include <algorithm>
#include <exception>

#include "assets/codec/png_codec.h"
#include "assets/file_folder.h"
#include "core/game_error.h"
#include "core/log.h"
#include "gfx/surface_engine.h"

namespace gw {

// Linear search; with duplicate names, the first one loaded wins.
int SurfaceEngine::IndexOfShader(const std::string& name) const {
    for (size_t i = 0; i < shaders_.size(); ++i) {
        if (shaders_[i].Name == name) return static_cast<int>(i);
    }
    return -1;
}

const Shader* SurfaceEngine::FindShader(const std::string& name) const {
    const int index = IndexOfShader(name);
    // The pointer points into shaders_, so a later LoadShader that grows the vector can leave it
    // dangling.
    return index < 0 ? nullptr : &shaders_[static_cast<size_t>(index)];
}

void SurfaceEngine::LoadShader(const std::string& name, const RgbaImage& picture) {
    // An existing name is not checked: a duplicate is stored, but FindShader keeps finding the
    // earlier one.
    shaders_.push_back(MakeShader(name, picture));
}

void SurfaceEngine::LoadAllShadersFromFolder(FileFolder& folder) {
    try {
        for (int i = 0; i < folder.Count(); ++i) {
            const std::string name = folder.Entry(i).Name;
            if (!name.starts_with("Shader") || !name.ends_with(".png")) continue;
            const MemoryStream& stream = FindFileInFolder(folder, name);
            try {
                LoadShader(name, DecodePng(stream.Data(), stream.Size()));
            } catch (const GameError& error) {
                // A damaged shader picture costs only that effect, not the start-up.
                WriteLog("Shader " + name + " skipped: " + error.what());
                continue;
            }
            WriteLog("Shader " + name + " loaded.");
        }
    } catch (const std::exception&) {
        // Any std::exception escaping the per-file handling, such as one from the folder listing
        // or lookup, ends the whole load as one GameError.
        throw GameError("Exception error in TSurfEngine.LoadAllShadersFromFolder");
    }
}

void SurfaceEngine::DrawShader(const std::string& dest, const std::string& shader, const std::string& source, int x,
                             int y, const std::optional<Rect>& shaderRect) {
    // The corner must lie on the screen, and only 16- and 32-bit formats are filtered.
    if (x > width_ || y > height_ || x < 0 || y < 0 || (!format_.Is16() && !format_.Is32())) return;
    const Shader* filter = FindShader(shader);
    SurfaceRecord* dst = FindSurface(dest);
    const SurfaceRecord* src = FindSurface(source);
    if (!filter || !dst || !src || !dst->HasPixels() || !src->HasPixels()) return;
    // The shader rect is inclusive; without one, the whole shader is used, and either way it is
    // clipped to the shader's own size.
    Rect rect = shaderRect.value_or(Rect{0, 0, filter->Width - 1, filter->Height - 1});
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, filter->Width - 1);
    rect.bottom = std::min(rect.bottom, filter->Height - 1);
    // The last column and row land inside the screen, the destination and the source, so
    // every written pixel and every neighbour read is in bounds.
    const int lastX = std::min({width_, dst->Width, src->Width}) - 1;
    const int lastY = std::min({height_, dst->Height, src->Height}) - 1;
    // For example, with screen and destination 640 wide, source 800, x = 600 and rect columns 0 to
    // 63: lastX is 639, so right becomes 0 + 39 and 40 columns are drawn.
    rect.right = std::min(rect.right, rect.left + (lastX - x));
    rect.bottom = std::min(rect.bottom, rect.top + (lastY - y));
    // Fewer than three columns or rows leave nothing to filter.
    if (rect.right - rect.left < 2 || rect.bottom - rect.top < 2) return;
    ApplyShader(*filter, rect, *src, *dst, x, y, format_);
}

}  // namespace gw
