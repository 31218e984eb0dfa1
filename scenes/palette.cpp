#include "scenes/palette.h"

namespace scenes::palette {

const std::vector<Background>& Backgrounds() {
    // The walls are deep enough for every brick colour to stand out from them.
    static const std::vector<Background> backgrounds = {
        {Hex(0x2F4E86), Hex(0x0E1A33)},  // ocean
        {Hex(0xB0543F), Hex(0x3A1C24)},  // sunset
        {Hex(0x2A8C82), Hex(0x0A2B28)},  // mint
        {Hex(0x6B5B95), Hex(0x1C1530)},  // lavender
        {Hex(0xAE6584), Hex(0x3A1B2C)},  // candy
        {Hex(0x2B2D4A), Hex(0x08080F)},  // night
        {Hex(0x8E6D24), Hex(0x33270C)},  // desert
        {Hex(0x3F7A4A), Hex(0x0E1F12)},  // forest
    };
    return backgrounds;
}

const std::vector<engine::Color>& BrickColors() {
    static const std::vector<engine::Color> colors = {
        Hex(0xFF595E),  // coral
        Hex(0xFFCA3A),  // sun
        Hex(0x9EE236),  // lime
        Hex(0x4CC9F0),  // sky
        Hex(0xF72585),  // magenta
        Hex(0xFF924C),  // tangerine
    };
    return colors;
}

const std::vector<engine::Color>& BallColors() {
    static const std::vector<engine::Color> colors = {
        Hex(0xF8F9FA),  // snow
        Hex(0xFFD166),  // gold
        Hex(0xEF476F),  // rose
        Hex(0x06D6A0),  // jade
        Hex(0x118AB2),  // sea
        Hex(0x9B5DE5),  // violet
        Hex(0xF15BB5),  // bubblegum
        Hex(0xB5E48C),  // pistachio
        Hex(0xF77F00),  // pumpkin
        Hex(0xADB5BD),  // silver
        Hex(0xC1121F),  // cherry
        Hex(0x343A40),  // graphite
    };
    return colors;
}

}  // namespace scenes::palette
