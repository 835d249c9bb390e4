#pragma once

#include <array>
#include <vector>

#include "fx/morph_func.h"
#include "fx/path_script.h"

namespace gw {

// One cubic piece of a path. P[k] holds the control points P0..P3 of component k; a straight
// segment uses only P0 and P3.
struct PathSegment {
    uint32_t Duration = 1000;
    float Length = 0.0f;
    uint8_t Kind = 1;  // 0 straight, 1 curved
    std::array<std::array<float, 4>, 3> P{};
};

// A vector moving along a path of straight and curved segments (written in the path language of
// ParsePathScript). Parameter i (i >= 1, named "[i]") is the i-th path point.
class PiecewiseFunc final : public MorphFunc {
public:
    const char* ClassName() const override { return "TKelPiecewiseFunc"; }
    std::unique_ptr<MorphFunc> CreateSame() const override;
    bool Assign(const MorphFunc& source) override;
    bool IsValid() const override { return !segments_.empty(); }
    int GetParamIdx(const std::string& paramName) const override;
    void SetParam(int index, const Vect& value) override;
    Vect Evaluate(uint32_t t, bool derivative) const override;

    // Parses a script and extends the path with its points.
    void RunScript(const std::string& script);

    const std::vector<PathSegment>& Segments() const { return segments_; }
    uint32_t TotalDuration() const { return totalDuration_; }
    float TotalLength() const { return totalLength_; }
    PathEndMode EndMode() const { return endMode_; }
    const Vect& EndVector() const { return endVector_; }

private:
    // Points of one script; each run builds its own chain of segments.
    struct Run {
        size_t FirstPoint = 0;
        size_t PointCount = 0;
        size_t FirstSegment = 0;
    };

    void BuildRun(const Run& run);
    void SmoothJoint(const Run& run, size_t point);
    void RecomputeTotals();
    // Segment index and local parameter u for time t; false when t is past the end.
    bool Locate(uint32_t t, size_t& segment, float& u) const;

    std::vector<PathPoint> points_;
    std::vector<Run> runs_;
    std::vector<PathSegment> segments_;
    uint32_t totalDuration_ = 0;
    float totalLength_ = 0.0f;
    PathEndMode endMode_ = PathEndMode::Stop;
    Vect endVector_;
    PathSettings settings_;
};

}  // namespace gw
