#pragma once

#include <cstdint>

#include "fx/piecewise_func.h"

namespace gw {

// A segment from `from` to `to` with its handles at one and two thirds of the chord.
PathSegment MakeChordSegment(const Vect& from, const Vect& to, uint8_t kind);

// Chord length for a straight segment; for a curve, the control polygon once it is as long as
// the chord, splitting the curve in halves until then.
float SegmentLength(const PathSegment& segment, int dim);

// A timing of 0 or more is seconds; a negative one is a speed (units per ms) over the length.
uint32_t TimingToDuration(float timing, float length);

bool PointsCoincide(const Vect& a, const Vect& b, int dim);

struct JointShape {
    Vect Position;
    float Correction = 1.0f;
    float FirstAngle = 0.0f;   // degrees, turns the incoming handle
    float SecondAngle = 0.0f;  // degrees, turns the outgoing handle
};

// Sets the handles at a joint: the incoming segment's P2 and the outgoing segment's P1 (either
// may be absent), and recomputes the lengths of the segments it changed.
void SmoothJointHandles(const JointShape& joint, PathSegment* incoming, PathSegment* outgoing, int dim);

// Value (or derivative with respect to u) of a segment at u in [0, 1].
Vect EvaluateSegment(const PathSegment& segment, float u, bool derivative, int dim);

}  // namespace gw
