/*
 * A path-shaped MorphFunc built from scripts. Each RunScript appends its points to points_; when
 * there are at least two, it records a Run of indexes into points_ and segments_ and builds that
 * run's segments: chord segments first, then smoothed joints, then durations. The segments of all
 * runs sit in one list, so time passes from one run's last segment to the next run's first.
 * Evaluate maps a time through the end mode to a segment and a local u.
 */
#include "fx/piecewise_func.h"

#include <cmath>
#include <numbers>

#include "fx/number_text.h"
#include "fx/path_geometry.h"

namespace gw {

std::unique_ptr<MorphFunc> PiecewiseFunc::CreateSame() const {
    return std::make_unique<PiecewiseFunc>();
}

bool PiecewiseFunc::Assign(const MorphFunc& source) {
    const auto* other = dynamic_cast<const PiecewiseFunc*>(&source);
    if (other == nullptr) {
        return false;
    }
    CopyBase(source);
    points_ = other->points_;
    runs_ = other->runs_;
    segments_ = other->segments_;
    totalDuration_ = other->totalDuration_;
    totalLength_ = other->totalLength_;
    endMode_ = other->endMode_;
    endVector_ = other->endVector_;
    settings_ = other->settings_;
    return true;
}

int PiecewiseFunc::GetParamIdx(const std::string& paramName) const {
    // "[2]" names point 2 when at least two points exist; "[0]" or an index past the end goes to
    // MorphFunc.
    if (paramName.size() > 2 && paramName.front() == '[' && paramName.back() == ']') {
        int index = 0;
        if (ParseIntText(paramName.substr(1, paramName.size() - 2), index) && index >= 1 &&
            static_cast<size_t>(index) <= points_.size()) {
            return index;
        }
    }
    return MorphFunc::GetParamIdx(paramName);
}

void PiecewiseFunc::SetParam(int index, const Vect& value) {
    if (index < 1 || static_cast<size_t>(index) > points_.size()) {
        MorphFunc::SetParam(index, value);
        return;
    }
    // Only the first Dim components change. Every run is rebuilt, not just the one holding the
    // point, and the totals follow.
    Vect& position = points_[static_cast<size_t>(index - 1)].Position;
    for (int k = 0; k < Dim; ++k) {
        position[k] = value[k];
    }
    for (const Run& run : runs_) {
        BuildRun(run);
    }
    RecomputeTotals();
}

void PiecewiseFunc::RunScript(const std::string& script) {
    // settings_ is updated in place, so Set statements carry over into later scripts.
    PathScript parsed = ParsePathScript(script, settings_);
    if (parsed.HasEnding) {
        endMode_ = parsed.EndMode;
    }
    if (parsed.HasEndVector) {
        endVector_ = parsed.EndVector;
    }
    // Fewer than two points make no run: they are stored and can be named as parameters, but they
    // get no segments.
    if (parsed.Points.size() < 2) {
        points_.insert(points_.end(), parsed.Points.begin(), parsed.Points.end());
        return;
    }
    // With 3 points and 2 segments already stored, a 4-point script gives Run{3, 4, 2} and grows
    // segments_ to 5.
    Run run{points_.size(), parsed.Points.size(), segments_.size()};
    points_.insert(points_.end(), parsed.Points.begin(), parsed.Points.end());
    segments_.resize(segments_.size() + run.PointCount - 1);
    runs_.push_back(run);
    BuildRun(run);
    RecomputeTotals();
}

void PiecewiseFunc::BuildRun(const Run& run) {
    const size_t count = run.PointCount - 1;
    for (size_t i = 0; i < count; ++i) {
        const PathPoint& from = points_[run.FirstPoint + i];
        PathSegment& seg = segments_[run.FirstSegment + i];
        seg = MakeChordSegment(from.Position, points_[run.FirstPoint + i + 1].Position, from.Interpolation);
        seg.Length = SegmentLength(seg, Dim);
    }
    // Joints run from 1 to the last point, and joint 0 comes last; for a closed run, joint 0
    // rewrites the last segment's incoming handle, so its setting wins. Durations come after
    // smoothing because smoothing changes lengths.
    for (size_t p = 1; p < run.PointCount; ++p) {
        SmoothJoint(run, p);
    }
    SmoothJoint(run, 0);
    for (size_t i = 0; i < count; ++i) {
        PathSegment& seg = segments_[run.FirstSegment + i];
        seg.Duration = TimingToDuration(points_[run.FirstPoint + i].Timing, seg.Length);
    }
}

void PiecewiseFunc::SmoothJoint(const Run& run, size_t point) {
    const size_t count = run.PointCount - 1;
    const PathPoint& joint = points_[run.FirstPoint + point];
    // A run is closed when its first and last points coincide; joint 0 then takes the last segment
    // as incoming.
    const bool closed = PointsCoincide(points_[run.FirstPoint].Position,
                                       points_[run.FirstPoint + count].Position, Dim);
    PathSegment* incoming = nullptr;
    if (point > 0) {
        incoming = &segments_[run.FirstSegment + point - 1];
    } else if (closed) {
        incoming = &segments_[run.FirstSegment + count - 1];
    }
    PathSegment* outgoing = point < count ? &segments_[run.FirstSegment + point] : nullptr;
    // Only FirstCorrection reaches the shape.
    JointShape shape{joint.Position, joint.FirstCorrection, joint.FirstAngle, joint.SecondAngle};
    SmoothJointHandles(shape, incoming, outgoing, Dim);
}

void PiecewiseFunc::RecomputeTotals() {
    totalDuration_ = 0;
    totalLength_ = 0.0f;
    for (const PathSegment& seg : segments_) {
        totalDuration_ += seg.Duration;
        totalLength_ += seg.Length;
    }
}

bool PiecewiseFunc::Locate(uint32_t t, size_t& segment, float& u) const {
    // Past the total, Stop yields false, Loop wraps, ReverseStop plays back once and Reverse goes
    // back and forth. With a total of 1000: Loop 2500 gives 500; ReverseStop 1300 gives 700 and
    // 2100 gives false; Reverse 1300 gives 700 and 2300 gives 300. 64-bit arithmetic keeps 2*total
    // from overflowing.
    const uint64_t total = totalDuration_;
    uint64_t time = t;
    if (time > total) {
        switch (endMode_) {
            case PathEndMode::Stop:
                return false;
            case PathEndMode::Loop:
                time = total == 0 ? 0 : time % total;
                break;
            case PathEndMode::ReverseStop:
                if (time > 2 * total) {
                    return false;
                }
                time = 2 * total - time;
                break;
            case PathEndMode::Reverse:
                time = total == 0 ? 0 : ((time / total) % 2 == 0 ? time % total : total - time % total);
                break;
        }
    }
    uint64_t start = 0;
    for (size_t i = 0; i < segments_.size(); ++i) {
        const uint64_t end = start + segments_[i].Duration;
        // The first segment whose end reaches the time wins, so a boundary time maps to u = 1 of
        // the earlier segment; a zero-duration segment gives u = 0.
        if (end >= time) {
            segment = i;
            const uint32_t duration = segments_[i].Duration;
            u = duration == 0 ? 0.0f : static_cast<float>(static_cast<double>(time - start) / duration);
            return true;
        }
        start = end;
    }
    return false;
}

Vect PiecewiseFunc::Evaluate(uint32_t t, bool derivative) const {
    size_t segment = 0;
    float u = 0.0f;
    // No segments, or Stop and ReverseStop past their end, give endVector_.
    if (segments_.empty() || !Locate(t, segment, u)) {
        return endVector_;
    }
    return EvaluateSegment(segments_[segment], u, derivative, Dim);
}

}  // namespace gw
