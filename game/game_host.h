#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw {

struct PicSize {
    int w = 0;
    int h = 0;
};

struct EffectClip {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// A named screen effect to start. `file` is the effect file (for the shared prototypes, the
// prototype's file name). Empty strings mean "not given".
struct EffectRequest {
    std::string name;
    std::string file;
    std::string picture;     // replaces the resource of every particle system
    std::string text;        // drawn with `font` instead of pictures when font is set
    std::string font;
    std::string pathScript;  // a path script that moves the effect (linear slides, arrivals)
    int x = 0;
    int y = 0;
    std::optional<EffectClip> clip;
    bool lowerList = false;  // level effects sit under the pieces
    bool active = true;
    bool scrollWithMap = false;
    int repeatPause = 0;
    int64_t startTime = -1;  // -1: now
};

// The services the gameplay needs from the rest of the game, reached by name. The shell's game
// engine implements it over the interface engine, the sound layer, the effects and the picture
// store; tests use a recording fake. Every call is made on the game's one thread.
class GameHost {
public:
    virtual ~GameHost() = default;

    // Interface engine.
    virtual void ShowModal(const std::string& window) = 0;
    virtual void HideModal(const std::string& window) = 0;
    virtual void SetProperty(const std::string& object, const std::string& property,
                             const std::string& value) = 0;
    // An in-game warning bubble (hint label by name) whose arrow points at (x, y).
    virtual void ShowWarning(const std::string& hint, int x, int y) = 0;
    virtual void CloseAllWindows() = 0;
    virtual void CloseTopWindow() = 0;
    // The name of the window on top, "" when none is open.
    virtual std::string TopWindow() = 0;
    // A property as text, "" when the object or the property does not exist.
    virtual std::string GetProperty(const std::string& object, const std::string& property) = 0;
    // Every control forgets the pointer and its pressed buttons (between windows).
    virtual void ResetInterfaceInput() = 0;

    // Sound layer.
    virtual void PlaySound(const std::string& sample) = 0;
    virtual void ScheduleSound(const std::string& sample, int64_t at) = 0;
    virtual void AddTimedSound(const std::string& sample, int64_t start, int period, int workPeriod,
                               int pausePeriod) = 0;
    virtual void ClearTimedSounds() = 0;
    virtual void PlayMusic(const std::string& file, int fadeInMs, int fadeOutMs, int position) = 0;
    virtual void StopAllSound() = 0;

    // Screen effects. StartEffect returns the names of the pictures the new effect draws.
    virtual std::vector<std::string> StartEffect(const EffectRequest& request) = 0;
    virtual void RemoveEffects(const std::string& name) = 0;
    // A level clear: removes the level effects and every screen effect.
    virtual void ClearLevelEffects() = 0;
    // Gives every particle system of a running prototype effect a new `MaxLifetime`.
    virtual void SetEffectMaxLifetime(const std::string& prototypeFile, int ms) = 0;

    // Picture store.
    virtual bool HasPicture(const std::string& name) = 0;
    virtual void LoadPicture(const std::string& name, bool withAlpha) = 0;
    virtual void FreePicture(const std::string& name) = 0;
    virtual bool IsResidentPicture(const std::string& name) = 0;
    virtual std::optional<PicSize> PictureSizeOf(const std::string& name) = 0;
    // Alpha (mask) value of a picture at (x, y); 0 outside it or when it is missing.
    virtual int PictureAlphaAt(const std::string& name, int x, int y) = 0;

    // The log.
    virtual void WriteLog(const std::string& line) = 0;
};

}  // namespace gw
