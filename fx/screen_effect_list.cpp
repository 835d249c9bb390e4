/*
 * Keeps owned screen-effect records in order and drives them through time. Every deletion ends in
 * DeleteAt, which unlinks the record before running its OnDelete. Tick first advances the active
 * effects, deleting or pausing those that ended, then restarts paused repeaters whose time has
 * come. Delete, DeleteByName, DeleteAllByName and Tick run inside Guarded.
 */
#include "fx/screen_effect_list.h"

#include <exception>
#include <utility>

#include "core/game_error.h"
#include "core/log.h"

namespace gw {
namespace {

// Runs `work`; a failure inside (its own text is in the log by then) is raised again under
// `message`.
template <class Work>
void Guarded(const char* message, Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (const GameError&) {
        throw GameError(message);
    } catch (const std::exception& e) {
        WriteLog(e.what());
        throw GameError(message);
    }
}

bool Ended(const ScreenEffect& record, uint32_t now) {
    // An EndTime of 0 or -1 sets no limit; with EndTime 5000 the effect ends at now 5000 even if
    // its particles still run.
    return record.Effect->Finished() || (record.EndTime > 0 && int64_t{now} >= record.EndTime);
}

}  // namespace

ScreenEffect& ScreenEffectList::Add(std::unique_ptr<ScreenEffect> record) {
    records_.push_back(std::move(record));
    return *records_.back();
}

int ScreenEffectList::IndexByName(const std::string& name) const {
    for (size_t i = 0; i < records_.size(); ++i) {
        if (records_[i]->Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ScreenEffectList::DeleteAt(size_t index) {
    // Taken out first, so an OnDelete that touches the list sees it without this record.
    std::unique_ptr<ScreenEffect> record = std::move(records_[index]);
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
    if (record->OnDelete) {
        record->OnDelete();
    }
}

void ScreenEffectList::Delete(int index) {
    Guarded("Exception error in DeleteKelScreenEffect", [&] {
        if (index >= 0 && index < Count()) {
            DeleteAt(static_cast<size_t>(index));
        }
    });
}

void ScreenEffectList::DeleteByName(const std::string& name) {
    Guarded("Exception error in DeleteKelScreenEffectByName", [&] {
        const int index = IndexByName(name);
        if (index >= 0) {
            DeleteAt(static_cast<size_t>(index));
        }
    });
}

void ScreenEffectList::DeleteAllByName(const std::string& name) {
    Guarded("Exception error in DeleteAllScreenEffectByName", [&] {
        // The name is looked up from the start after every deletion, because an OnDelete callback
        // can add or remove records and shift the indices.
        for (int index = IndexByName(name); index >= 0; index = IndexByName(name)) {
            DeleteAt(static_cast<size_t>(index));
        }
    });
}

void ScreenEffectList::Clear() {
    while (!records_.empty()) {
        // Deleting from the back means no erase shifts later records. OnDelete callbacks run last
        // to first, and a failing one is not turned into a GameError here.
        DeleteAt(records_.size() - 1);
    }
}

void ScreenEffectList::Tick(uint32_t now) {
    Guarded("Exception error in TickEffectsTimer", [&] {
        UpdateActive(now);
        RestartPaused(now);
    });
}

void ScreenEffectList::UpdateActive(uint32_t now) {
    for (size_t i = 0; i < records_.size();) {
        ScreenEffect& record = *records_[i];
        if (!record.Effect || !record.Active) {
            ++i;
            continue;
        }
        record.Effect->Update(now);
        if (!Ended(record, now)) {
            ++i;
        } else if (record.RepeatPause <= 0) {
            // i stays as it is, since the next record now sits at index i.
            DeleteAt(i);
        } else {
            record.Active = false;
            // The pause counts from the effect's start, not its end. Started at 1000 with
            // RepeatPause 500 and ended at 2000, RestartTime is 1500, so RestartPaused in the same
            // Tick starts it again at once.
            record.RestartTime = int64_t{record.Effect->StartTime()} + record.RepeatPause;
            ++i;
        }
    }
}

void ScreenEffectList::RestartPaused(uint32_t now) {
    for (const auto& record : records_) {
        if (!record->Effect || record->Active || record->RestartTime <= 0 || int64_t{now} < record->RestartTime) {
            continue;
        }
        // Start comes before Init, the same order Create uses; RestartTime -1 keeps the record
        // from being restarted again.
        record->Effect->Start(now);
        record->Active = true;
        record->RestartTime = -1;
        record->Effect->Init();
    }
}

}  // namespace gw
