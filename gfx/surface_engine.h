#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/codec/image.h"
#include "gfx/blend_kernels.h"
#include "gfx/pixel_format.h"
#include "gfx/shader.h"
#include "gfx/surface_record.h"

namespace gw {

class FileFolder;

// Owns every picture of the game as a named surface and does all pixel work on them.
// Rectangles are inclusive unless a method says otherwise; colours are packed with red in
// bits 0-7, green 8-15 and blue 16-23. A name that is not there makes an operation draw
// nothing. Every operation clips to both surfaces, whatever rectangle the caller passes.
class SurfaceEngine {
public:
    // `width` x `height` is the screen (800 x 600), which bounds some operations.
    SurfaceEngine(const SurfPixelFormat& format, int width, int height);
    ~SurfaceEngine();
    SurfaceEngine(const SurfaceEngine&) = delete;
    SurfaceEngine& operator=(const SurfaceEngine&) = delete;

    const SurfPixelFormat& Format() const { return format_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Chooses the row routines (tests compare them); false when the processor lacks them.
    bool UseKernels(KernelLevel level);
    const BlendKernels& Kernels() const { return *kernels_; }

    int IndexOfSurface(const std::string& name) const;
    SurfaceRecord* FindSurface(const std::string& name);
    const SurfaceRecord* FindSurface(const std::string& name) const;
    const std::vector<std::unique_ptr<SurfaceRecord>>& Surfaces() const { return surfaces_; }
    // A blank surface without alpha map; false (and nothing added) for a size below 1.
    bool AddEmptySurface(const std::string& name, int width, int height);
    void DeleteSurface(const std::string& name);
    SurfaceSize GetSurfaceSize(const std::string& name) const;
    void CreateAlphaChannel(const std::string& name, uint8_t fill);
    void ClearSurface(const std::string& name, uint8_t fill);
    void FillSurfaceRect(const std::string& name, const Rect& rect, uint8_t fill);

    // Adds a surface holding a decoded picture; with `withAlpha` its alpha becomes the alpha
    // map. Throws GameError when the surface cannot be created.
    void AddPictureSurface(const std::string& name, const std::string& fileName, const RgbaImage& image,
                           bool withAlpha);
    // Forgets every surface's pixels (the records stay) and switches to a new format; the
    // picture loader then restores them.
    void ChangeFormat(const SurfPixelFormat& format);
    // Gives a record that lost its pixels a new blank surface of its size.
    void RestoreBlankSurface(SurfaceRecord& record);

    // Opaque copy; `rect` has exclusive right and bottom here.
    void DrawSurface(const std::string& source, const std::string& dest, int x, int y,
                     const std::optional<Rect>& rect = std::nullopt);
    void DrawWithAlphaChannel(const std::string& source, const std::string& dest, int x, int y, uint8_t alpha,
                              const std::optional<Rect>& rect = std::nullopt, uint32_t colour = 0, uint8_t level = 0);
    // Sub-pixel placed blend, 32-bit surfaces only.
    void DrawWithAlphaChannelAt(const std::string& source, const std::string& dest, double x, double y,
                                uint8_t alpha, const std::optional<Rect>& rect = std::nullopt, uint32_t colour = 0,
                                uint8_t level = 0);
    void DrawGlyphs(const std::string& source, const std::string& dest, int count, const GlyphRecord* glyphs);
    void DrawRect(const std::string& dest, const Rect& rect, uint32_t colour, uint8_t alpha);
    // target := saturating sum of target and addend over `rect` (exclusive right and bottom)
    // inside `clip` (the screen when none).
    void AddSurfaces(const std::string& target, const std::string& addend, const Rect& rect,
                     const std::optional<Rect>& clip = std::nullopt);

    int IndexOfShader(const std::string& name) const;
    const Shader* FindShader(const std::string& name) const;
    void LoadShader(const std::string& name, const RgbaImage& picture);
    void LoadAllShadersFromFolder(FileFolder& folder);
    void DrawShader(const std::string& dest, const std::string& shader, const std::string& source, int x, int y,
                    const std::optional<Rect>& shaderRect = std::nullopt);

    // The 24-bit bitmap cache of one surface. Saving reports failure as false; loading leaves
    // the surface unchanged when the file is missing, damaged or of another size.
    bool SaveSurfaceToFile(const std::string& name, const std::string& path) const;
    bool LoadSurfaceFromFile(const std::string& name, const std::string& path);

    // Called with 0..100 while pictures load.
    std::function<void(int)> Progress;

private:
    bool CreateSurface(SurfaceRecord& record);
    void ConvertImage(const RgbaImage& image, SurfaceRecord& record) const;
    // Blends the inclusive source rect to (x, y), clipped to the source and to `bound`.
    void BlendClipped(const SurfaceRecord& src, SurfaceRecord& dst, int x, int y, const Rect& rect,
                      const BlendArgs& args, SurfaceSize bound);
    BlendArgs MakeBlendArgs(uint8_t alpha, uint32_t colour, uint8_t level) const;
    void BlendSampledRows(const SurfaceRecord& src, SurfaceRecord& dst, int x, int y, const Rect& rect,
                          double fx, double fy, const BlendArgs& args);

    SurfPixelFormat format_;
    Format16 channels16_;
    int width_;
    int height_;
    const BlendKernels* kernels_;
    std::vector<std::unique_ptr<SurfaceRecord>> surfaces_;
    std::vector<Shader> shaders_;
    std::vector<uint8_t> sampledPixels_;  // scratch rows of the sub-pixel blend
    std::vector<uint8_t> sampledAlpha_;
};

}  // namespace gw
