#include "platform/sdl_clipboard.h"

#include <SDL.h>

#include "platform/text_codec.h"

namespace platform {

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return {};
    }
    // SDL's returned text must be freed with SDL_free, so it is converted with Latin1FromUtf8
    // first and freed afterwards.
    std::string result = Latin1FromUtf8(text);
    SDL_free(text);
    return result;
}

void SdlClipboard::SetText(const std::string& text) { SDL_SetClipboardText(Utf8FromLatin1(text).c_str()); }

}  // namespace platform
