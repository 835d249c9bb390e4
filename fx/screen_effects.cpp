/*
 * Creates, ticks and draws the game's screen effects. Create builds a record from an EffectStart,
 * loads its effect, runs an optional path script and checks every picture, shader or font it
 * draws. It then starts the effect and only after that appends it to the lower or upper list. Each
 * frame, Tick advances both lists and the cursor, and DrawList and DrawCursor paint through the
 * shared painter and report what they covered.
 */
#include "fx/screen_effects.h"

#include <algorithm>
#include <exception>

#include "core/game_error.h"
#include "core/log.h"
#include "fx/effect_files.h"
#include "fx/effect_path.h"
#include "gfx/redraw_list.h"
#include "gfx/surface_engine.h"
#include "ui/font_engine.h"

namespace gw {
namespace {

const std::string& ResourceOf(const ScreenEffect& record, const ParticleSystem& system) {
    return record.PictureName.empty() ? system.Resource : record.PictureName;
}

// The effect, EndTime and RestartTime keep their defaults here; Create fills in the effect, and
// the start time goes to the effect rather than the record.
std::unique_ptr<ScreenEffect> NewRecord(const EffectStart& start) {
    auto record = std::make_unique<ScreenEffect>();
    record->Name = start.name;
    record->PictureName = start.picture;
    record->X = start.x;
    record->Y = start.y;
    record->Text = start.text;
    record->Clip = start.clip.value_or(kWholeScreenClip);
    record->FontMode = !start.font.empty();
    record->FontName = start.font;
    record->ScrollWithMap = start.scrollWithMap;
    record->FontColor = start.fontColour;
    record->Active = start.active;
    record->RepeatPause = start.repeatPause;
    record->OnDelete = start.onDelete;
    return record;
}

}  // namespace

ScreenEffects::ScreenEffects(SurfaceEngine& surfaces, const FontEngine* fonts, EffectFiles& files)
    : surfaces_(surfaces), fonts_(fonts), files_(files), painter_(surfaces) {}

ScreenEffect& ScreenEffects::Create(EffectLayer layer, const EffectStart& start, uint32_t now) {
    std::unique_ptr<ScreenEffect> record = NewRecord(start);
    // Any step before the Add may throw; the record is then destroyed without its OnDelete being
    // called, and started_ does not count it.
    record->Effect = files_.Load(start.file);
    if (!start.pathScript.empty()) {
        RunEffectPathScript(*record->Effect, start.pathScript);
    }
    CheckResources(*record);
    // A negative startTime means now. A given one may lie in the future, and DrawList skips the
    // effect until then.
    record->Effect->Start(start.startTime < 0 ? now : static_cast<uint32_t>(start.startTime));
    if (record->Active) {
        record->Effect->Init();
    }
    ++started_;
    return List(layer).Add(std::move(record));
}

void ScreenEffects::CheckResources(const ScreenEffect& record) const {
    const std::string tail = " in Effect " + record.Effect->Name + "!";
    // A font effect is checked only for its font; with no font engine, every font counts as
    // missing.
    if (record.FontMode) {
        if (fonts_ == nullptr || fonts_->ResolveFont(record.FontName) == nullptr) {
            throw MissingEffectResource("Can not find font " + record.FontName + tail, record.FontName);
        }
        return;
    }
    const ParticleSystemLib& systems = record.Effect->Systems();
    for (int s = 0; s < systems.Count(); ++s) {
        const ParticleSystem& system = *systems.At(s);
        const std::string& resource = ResourceOf(record, system);
        // Systems with OutputMode 2 draw through a shader and the others through a surface, so the
        // name is looked up in the matching table; the first missing one throws.
        const bool found = system.OutputMode == 2 ? surfaces_.FindShader(resource) != nullptr
                                                  : surfaces_.FindSurface(resource) != nullptr;
        if (!found) {
            throw MissingEffectResource("Can not find surface " + resource + tail, resource);
        }
    }
}

std::vector<std::string> ScreenEffects::Pictures(const ScreenEffect& record) {
    std::vector<std::string> names;
    if (!record.Effect || record.FontMode) {
        return names;
    }
    for (int s = 0; s < record.Effect->Systems().Count(); ++s) {
        const std::string& resource = ResourceOf(record, *record.Effect->Systems().At(s));
        // Each name is kept once, in first-seen order. With PictureName set, the result is that
        // single name.
        if (std::find(names.begin(), names.end(), resource) == names.end()) {
            names.push_back(resource);
        }
    }
    return names;
}

void ScreenEffects::Tick(uint32_t now) {
    lastTick_ = now;
    lower_.Tick(now);
    upper_.Tick(now);
    cursor_.Update(now);
}

EffectPlacement ScreenEffects::PlacementOf(const ScreenEffect& record) const {
    EffectPlacement where;
    where.x = record.X - (record.ScrollWithMap ? ScrollOffset : 0);
    where.y = record.Y;
    where.clip = record.Clip;
    where.picture = &record.PictureName;
    // The font may still resolve to null; DrawList then skips the record.
    if (record.FontMode && fonts_ != nullptr) {
        where.font = fonts_->ResolveFont(record.FontName);
        where.text = &record.Text;
        where.fontColour = record.FontColor;
    }
    return where;
}

void ScreenEffects::DrawList(EffectLayer layer, const std::string& dest, uint32_t now, RedrawList& redraw) {
    const ScreenEffectList& list = List(layer);
    CoveredArea& covered = layer == EffectLayer::Lower ? lowerArea_ : upperArea_;
    // A frame goes on without the effects that failed to draw; the log says so.
    try {
        // The loop sits inside the try, so after a failure the remaining records of this list are
        // left out for the frame; Report below still runs.
        for (int i = 0; i < list.Count(); ++i) {
            const ScreenEffect& record = list.At(i);
            // The difference is taken unsigned and read as signed so that it holds across timer
            // wraparound. Started at 2500 and drawn at 2000, it is -500 and the effect waits.
            if (!record.Effect || !record.Active || static_cast<int32_t>(now - record.Effect->StartTime()) < 0) {
                continue;
            }
            const EffectPlacement where = PlacementOf(record);
            if (!record.FontMode || where.font != nullptr) {
                painter_.Draw(*record.Effect, where, dest, covered);
            }
        }
    } catch (const std::exception&) {
        WriteLog("Exception error it TKelGameEngine.DrawKelScreenEffects!");
    }
    covered.Report(redraw, surfaces_.Width(), surfaces_.Height());
}

void ScreenEffects::DrawEffect(const ParticleEffect& effect, const std::string& dest, int x, int y,
                               const std::optional<Rect>& clip, uint8_t alphaFactor, uint32_t colour, uint8_t level,
                               CoveredArea& covered) {
    EffectPlacement where;
    where.x = x;
    where.y = y;
    where.clip = clip.value_or(kWholeScreenClip);
    where.gameplay = true;
    where.alphaFactor = alphaFactor;
    where.overrideColour = colour;
    where.overrideLevel = level;
    painter_.Draw(effect, where, dest, covered);
}

void ScreenEffects::DrawCursor(const std::string& dest, int mouseX, int mouseY, RedrawList& redraw) {
    if (cursor_.Effect() != nullptr) {
        EffectPlacement where;
        where.x = mouseX + cursor_.Offset.x;
        where.y = mouseY + cursor_.Offset.y;
        painter_.Draw(*cursor_.Effect(), where, dest, cursor_.Covered);
    }
    cursor_.Covered.Report(redraw, surfaces_.Width(), surfaces_.Height());
}

void ScreenEffects::ChangeCursorType(int type, uint32_t now, ScreenPoint hand, const EffectStart* move) {
    // The early return keeps repeated calls from restarting the cursor effect or starting another
    // move effect.
    if (type == cursor_.Type) {
        return;
    }
    try {
        if (type == 1) {
            if (move != nullptr) {
                EffectStart start = *move;
                start.file = "efMove.xml";
                Create(EffectLayer::Upper, start, now);
            }
            cursor_.Change(files_, "efMouseCursor.xml", now);
            cursor_.Offset = CursorEffect::kHotSpot;
        } else if (type == 2) {
            // Type 2 keeps the current cursor effect and only changes its offset and notes the
            // time.
            cursor_.Offset = hand;
            cursor_.ChangeTime = now;
        } else if (type == 3) {
            cursor_.Change(files_, "efMagicArrow.xml", now);
            cursor_.Offset = CursorEffect::kHotSpot;
        }
        // Type is stored last, so after a failure it keeps its old value and the next call with
        // the same type tries again. Any other type number is stored without changing the cursor.
        cursor_.Type = type;
    } catch (const GameError&) {
        throw GameError("Exception error in TKelGameEngine.ChangeCursorType!");
    }
}

}  // namespace gw
