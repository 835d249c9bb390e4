#pragma once

#include <string>
#include <vector>

namespace platform {

// Pixel layouts of the game image: 32-bit XRGB8888 (blue in the low byte of each pixel as
// the display sees it) or 16-bit RGB565.
enum class PixelFormat { XRGB8888, RGB565 };

// Screen rectangle of the 800 x 600 game image; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

inline int BytesPerPixel(PixelFormat format) { return format == PixelFormat::RGB565 ? 2 : 4; }

// A copy of everything presented so far: the whole game image in the display's format.
struct FrameImage {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::XRGB8888;
    int pitch = 0;  // bytes per row
    std::vector<unsigned char> bytes;
};

// Shows the game's image. The game composes frames in its own memory buffers and hands over
// only the rectangles that changed.
class Display {
public:
    virtual ~Display() = default;
    // Opens (or reopens) the display for a width x height image at 16 or 32 bits per pixel,
    // full screen or in a window. False when that is impossible; LastError() says why.
    virtual bool Init(int width, int height, int bitsPerPixel, bool fullScreen) = 0;
    virtual void Release() = 0;
    virtual bool IsOpen() const = 0;
    virtual PixelFormat Format() const = 0;
    // Copies the rectangles of `pixels` (in Format(), `pitchBytes` per row, the whole game
    // image) to the screen and shows the result.
    virtual void Present(const void* pixels, int pitchBytes, const std::vector<Rect>& rects) = 0;
    // The parts of the game image the user can see, in game coordinates (one rectangle for an
    // unobscured window, none while minimised).
    virtual std::vector<Rect> VisibleRegion() const = 0;
    virtual std::string LastError() const = 0;
    // The image as the user sees it after the last Present (for screenshots).
    virtual const FrameImage& LastFrame() const = 0;
};

}  // namespace platform
