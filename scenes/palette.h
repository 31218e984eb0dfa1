#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"

// The game's colours: the backgrounds (tube and sky), the six brick colours, the ball skins and
// the colours of the screens. Bright bricks on calm, darker tubes, so rings read at a glance.
namespace scenes::palette {

constexpr engine::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
}

// The colour darkened towards black by `factor` (1 keeps it), alpha kept.
constexpr engine::Color Shade(engine::Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

struct Background {
    engine::Color tube;  // the tube wall
    engine::Color sky;   // the camera's clear colour, seen down the far end of the tube
};

// One per background index, in the shop's order.
const std::vector<Background>& Backgrounds();
// Indexed by a brick's colour index; exactly the run's six colours.
const std::vector<engine::Color>& BrickColors();
// One per ball skin index, in the shop's order.
const std::vector<engine::Color>& BallColors();

namespace ui {
inline constexpr engine::Color kText = Hex(0xFFFFFF);
inline constexpr engine::Color kTextDark = Hex(0x2B2D42);
inline constexpr engine::Color kTextSoft = Hex(0xFFFFFF, 0.8f);
inline constexpr engine::Color kCard = Hex(0xFFFFFF, 0.96f);
inline constexpr engine::Color kDim = Hex(0x0B0C1A, 0.62f);
// Behind a page read over the game (a policy): opaque, about the dim twice over the night sky.
inline constexpr engine::Color kPageBackdrop = Hex(0x0D0F1E);
inline constexpr engine::Color kPill = Hex(0x0B0C1A, 0.35f);  // a record over the game
// Behind a line that floats over anything (a prompt, a hint): dark enough for white to read on
// the brightest button and the lightest card.
inline constexpr engine::Color kPrompt = Hex(0x14162B, 0.86f);
inline constexpr engine::Color kPrimary = Hex(0xFF8A3D);    // the main action of a screen
inline constexpr engine::Color kSecondary = Hex(0x3A86FF);  // the other ways on
inline constexpr engine::Color kReward = Hex(0x2EC27E);     // actions that play a video
inline constexpr engine::Color kQuiet = Hex(0x8D99AE);      // close and back
inline constexpr engine::Color kGold = Hex(0xFFC93C);
inline constexpr engine::Color kRuby = Hex(0xE63956);
inline constexpr engine::Color kBadge = Hex(0xFF3D7F);
}  // namespace ui

}  // namespace scenes::palette
