#pragma once

#include <cairo.h>

#include "tools/gwdata/pictures/cat_pose.h"

namespace gwdata {

// The props the cat handles (the caught snow flake, the sun glint it bats), drawn before
// raised paws so the paws hold them.
void DrawCatExtrasBehindPaws(cairo_t* cr, const CatExtras& extras);

// Flourishes over the whole cat: spray thrown off while shaking, startle marks round the
// head at `head`, a glitter of contentment.
void DrawCatExtras(cairo_t* cr, const CatExtras& extras, Pt head);

// Drops running off a drenched cat (`wet` 0..1) at its ears and chin.
void DrawWetDrips(cairo_t* cr, double wet, Pt head, double stretch);

}  // namespace gwdata
