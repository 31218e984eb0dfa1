#pragma once

#include "platform/desktop/mip_chain.h"
#include "platform/ui/rect_transform.h"

namespace engine::desktop {

// The largest rectangle about the picture's centre, of the picture's own proportions, whose
// texels and their filtering neighbours are all fully transparent, as shares of the picture
// (0..1, v down from the top row); empty when the centre is not clear. A picture drawn
// magnified (so its largest level is sampled) may skip it: a vignette is mostly this hole.
Rect ClearCentre(const MipLevel& level);

}  // namespace engine::desktop
