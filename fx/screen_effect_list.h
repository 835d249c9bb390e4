#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fx/screen_effect.h"

namespace gw {

// An ordered list of screen effects, drawn in order. Deleting a record calls its OnDelete first.
// Errors inside an operation reach the caller as GameError with the operation's own message.
class ScreenEffectList {
public:
    ScreenEffect& Add(std::unique_ptr<ScreenEffect> record);
    int Count() const { return static_cast<int>(records_.size()); }
    ScreenEffect& At(int index) const { return *records_[static_cast<size_t>(index)]; }
    // The first record of that name, or -1.
    int IndexByName(const std::string& name) const;

    // Out-of-range indices delete nothing.
    void Delete(int index);
    void DeleteByName(const std::string& name);
    void DeleteAllByName(const std::string& name);
    void Clear();

    // Updates the active effects; an ended one is deleted, or paused until its restart time
    // when it repeats; paused ones whose time has come start again.
    void Tick(uint32_t now);

private:
    void DeleteAt(size_t index);
    void UpdateActive(uint32_t now);
    void RestartPaused(uint32_t now);

    std::vector<std::unique_ptr<ScreenEffect>> records_;
};

}  // namespace gw
