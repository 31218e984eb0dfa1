#pragma once

// A scale effect for a shop cell (grow to `scaleTo` over `time` seconds and back); kept with the
// shop's data, read by none of its operations.
struct ScaleItem {
    bool enabled = false;
    float scaleNormal = 1.0f;
    float scaleTo = 1.2f;
    float time = 0.3f;
};
