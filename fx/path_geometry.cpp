/*
 * Builds, measures, reshapes and samples path segments made of four control points stored as
 * P[component][index]. Kind 0 is a straight line from P0 to P3 and other kinds are cubic Beziers.
 * MakeChordSegment lays a segment on its chord, SmoothJointHandles then moves the handles at a
 * joint and refreshes lengths through SegmentLength, and EvaluateSegment samples the result.
 */
#include "fx/path_geometry.h"

#include <cmath>
#include <numbers>

namespace gw {
namespace {

// Handle length as a share of the chord, scaled by the joint's correction: a 100-unit chord with
// correction 1 gives a handle 40 units from the joint.
constexpr float kHandleShare = 0.4f;
// Deep enough for any curve on screen; stops a degenerate curve from recursing forever.
constexpr int kMaxSplitDepth = 12;

Vect ControlPoint(const PathSegment& s, int index) {
    return {s.P[0][static_cast<size_t>(index)], s.P[1][static_cast<size_t>(index)], s.P[2][static_cast<size_t>(index)]};
}

void SetControlPoint(PathSegment& s, int index, const Vect& v) {
    for (size_t k = 0; k < 3; ++k) {
        s.P[k][static_cast<size_t>(index)] = v[static_cast<int>(k)];
    }
}

Vect Chord(const PathSegment& s) { return ControlPoint(s, 3) - ControlPoint(s, 0); }

Vect Normalized(const Vect& v, int dim) {
    const float length = VectLength(v, dim);
    return length > 0.0f ? v * (1.0f / length) : Vect{};
}

// The same turn as a two-component morph rotation, in the x-y plane.
Vect Rotated(const Vect& v, float degrees) {
    if (std::fabs(degrees) <= 1e-6f) {
        return v;
    }
    const float a = std::numbers::pi_v<float> * degrees / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // With positive degrees this turns against the usual counter-clockwise sense: (1,0) turned by
    // 90 becomes (0,-1). z is left as is.
    return {v.x * c + v.y * s, v.y * c - v.x * s, v.z};
}

// If the control polygon is within 1e-6 of the chord, or the depth limit is reached, the polygon
// is the length; otherwise the curve is halved and both halves are measured.
// (0,0),(0,1),(1,1),(1,0) has polygon 3 against chord 1, so it splits.
double CurveLength(const double p[3][4], int dim, int depth) {
    double polygon = 0.0;
    for (int i = 0; i < 3; ++i) {
        double sq = 0.0;
        for (int k = 0; k < dim; ++k) {
            const double d = p[k][i + 1] - p[k][i];
            sq += d * d;
        }
        polygon += std::sqrt(sq);
    }
    double sq = 0.0;
    for (int k = 0; k < dim; ++k) {
        const double d = p[k][3] - p[k][0];
        sq += d * d;
    }
    const double chord = std::sqrt(sq);
    if (polygon - chord <= 1e-6 || depth >= kMaxSplitDepth) {
        return polygon;
    }
    double left[3][4];
    double right[3][4];
    for (int k = 0; k < dim; ++k) {
        const double* c = p[k];
        const double ab = (c[0] + c[1]) / 2, bc = (c[1] + c[2]) / 2, cd = (c[2] + c[3]) / 2;
        const double abc = (ab + bc) / 2, bcd = (bc + cd) / 2, mid = (abc + bcd) / 2;
        const double l[4] = {c[0], ab, abc, mid};
        const double r[4] = {mid, bcd, cd, c[3]};
        for (int i = 0; i < 4; ++i) {
            left[k][i] = l[i];
            right[k][i] = r[i];
        }
    }
    return CurveLength(left, dim, depth + 1) + CurveLength(right, dim, depth + 1);
}

}  // namespace

// Handles on the thirds make a curved segment trace the straight line at even speed: (0,0) to
// (90,0) gets handles (30,0) and (60,0).
PathSegment MakeChordSegment(const Vect& from, const Vect& to, uint8_t kind) {
    PathSegment s;
    s.Kind = kind;
    const Vect chord = to - from;
    SetControlPoint(s, 0, from);
    SetControlPoint(s, 1, from + chord * (1.0f / 3.0f));
    SetControlPoint(s, 2, from + chord * (2.0f / 3.0f));
    SetControlPoint(s, 3, to);
    return s;
}

float SegmentLength(const PathSegment& segment, int dim) {
    if (segment.Kind == 0) {
        return VectLength(Chord(segment), dim);
    }
    double p[3][4];
    for (size_t k = 0; k < 3; ++k) {
        for (size_t i = 0; i < 4; ++i) {
            p[k][i] = segment.P[k][i];
        }
    }
    return static_cast<float>(CurveLength(p, dim, 0));
}

uint32_t TimingToDuration(float timing, float length) {
    // A timing of 0.3 gives 300 ms; a timing of -2 means 2 units per ms, so a 100-unit segment
    // lasts 50 ms. A speed near zero gives 0.
    if (timing >= 0.0f) {
        return static_cast<uint32_t>(std::lround(static_cast<double>(timing) * 1000.0));
    }
    const double speed = -static_cast<double>(timing);
    if (speed <= 1e-6) {
        return 0;
    }
    return static_cast<uint32_t>(std::lround(static_cast<double>(length) / speed));
}

bool PointsCoincide(const Vect& a, const Vect& b, int dim) {
    for (int k = 0; k < dim; ++k) {
        if (std::fabs(a[k] - b[k]) > 1e-6f) {
            return false;
        }
    }
    return true;
}

void SmoothJointHandles(const JointShape& joint, PathSegment* incoming, PathSegment* outgoing, int dim) {
    const bool inCurved = incoming != nullptr && incoming->Kind == 1;
    const bool outCurved = outgoing != nullptr && outgoing->Kind == 1;
    // Straight segments keep their handles, so a joint between two of them is left alone.
    if (!inCurved && !outCurved) {
        return;
    }
    const float inChord = inCurved ? VectLength(Chord(*incoming), dim) : 0.0f;
    const float outChord = outCurved ? VectLength(Chord(*outgoing), dim) : 0.0f;
    Vect inDir;
    Vect outDir;
    // Both curved: the direction is the sum of start-of-incoming-to-joint and
    // joint-to-end-of-outgoing, and the incoming handle points the opposite way, keeping both
    // handles on one line before turning. Chords of 100 and 50 scale the first vector by 0.5.
    if (inCurved && outCurved) {
        // Shorten the longer chord to the shorter one so a long neighbour does not tip the tangent.
        Vect a = joint.Position - ControlPoint(*incoming, 0);
        Vect b = ControlPoint(*outgoing, 3) - joint.Position;
        if (inChord > outChord && inChord > 0.0f) {
            a = a * (outChord / inChord);
        } else if (outChord > inChord && outChord > 0.0f) {
            b = b * (inChord / outChord);
        }
        outDir = Normalized(a + b, dim);
        inDir = outDir * -1.0f;
    } else if (inCurved) {
        inDir = Normalized(ControlPoint(*incoming, 0) - joint.Position, dim);
    } else {
        outDir = Normalized(ControlPoint(*outgoing, 3) - joint.Position, dim);
    }
    // Each handle turns by its own angle, and its segment's length is recomputed because the curve
    // changed.
    if (inCurved) {
        const Vect handle = Rotated(inDir * (kHandleShare * joint.Correction * inChord), joint.FirstAngle);
        SetControlPoint(*incoming, 2, joint.Position + handle);
        incoming->Length = SegmentLength(*incoming, dim);
    }
    if (outCurved) {
        const Vect handle = Rotated(outDir * (kHandleShare * joint.Correction * outChord), joint.SecondAngle);
        SetControlPoint(*outgoing, 1, joint.Position + handle);
        outgoing->Length = SegmentLength(*outgoing, dim);
    }
}

// Kind 0 ignores the handles and its derivative is the constant chord; other kinds use the cubic
// Bernstein form. u is not clamped to [0, 1].
Vect EvaluateSegment(const PathSegment& segment, float u, bool derivative, int dim) {
    Vect v;
    const float w = 1.0f - u;
    for (int k = 0; k < dim; ++k) {
        const auto& p = segment.P[static_cast<size_t>(k)];
        if (segment.Kind == 0) {
            v[k] = derivative ? p[3] - p[0] : p[0] + (p[3] - p[0]) * u;
        } else if (derivative) {
            v[k] = 3.0f * ((p[1] - p[0]) * w * w + 2.0f * (p[2] - p[1]) * u * w + (p[3] - p[2]) * u * u);
        } else {
            v[k] = p[0] * w * w * w + 3.0f * p[1] * u * w * w + 3.0f * p[2] * u * u * w + p[3] * u * u * u;
        }
    }
    return v;
}

}  // namespace gw
