/*
 * Maps a gameplay EffectRequest onto the ScreenEffects start record and layer. Every field copies
 * one to one, except for the default file and the clip's change of rectangle type.
 */
#include "shell/effect_requests.h"

namespace gw {

EffectStart EffectStartFor(const EffectRequest& request) {
    EffectStart start;
    start.name = request.name;
    // A given file always wins, and with both file and path empty the file stays empty.
    start.file = request.file.empty() && !request.pathScript.empty() ? "efMove.xml" : request.file;
    start.picture = request.picture;
    start.text = request.text;
    start.font = request.font;
    start.pathScript = request.pathScript;
    start.x = request.x;
    start.y = request.y;
    // Without a clip, start.clip keeps its default.
    if (request.clip) {
        start.clip = Rect{request.clip->left, request.clip->top, request.clip->right, request.clip->bottom};
    }
    start.scrollWithMap = request.scrollWithMap;
    start.active = request.active;
    start.repeatPause = request.repeatPause;
    start.startTime = request.startTime;
    return start;
}

EffectLayer EffectLayerFor(const EffectRequest& request) {
    // Any request without lowerList goes to the upper layer.
    return request.lowerList ? EffectLayer::Lower : EffectLayer::Upper;
}

}  // namespace gw
