#pragma once

#include <vector>

#include "platform/desktop/mip_chain.h"
#include "platform/ui/rect_transform.h"

namespace engine::desktop {

// Rectangles, as shares of the picture (0..1, v down from the top row), that together cover
// every texel that is not fully transparent and every place linear filtering reaches one from;
// what they leave out samples as nothing when the picture is drawn magnified (so that its
// largest level is sampled), and a software rasteriser need not draw it. The rows are taken in
// bands, and in each band the run of clear columns about the middle is left out, so a vignette
// keeps only its dark rim. Neighbouring bands alike are one rectangle. Empty when the middle of
// no band is clear: the picture is drawn whole.
std::vector<Rect> VisibleParts(const MipLevel& level);

}  // namespace engine::desktop
