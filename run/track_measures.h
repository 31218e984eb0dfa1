#pragma once

// The measures that the tube, the ball, the rings and the rubies share, read by the run, the scene
// that builds them and the bot that plays them. The ball rides the wall at the rubies' radius, so
// whatever a ring leaves open at that radius is the way through.
namespace track {

inline constexpr float kRideRadius = 1.6f;   // the ball's centre and the rubies, from the axis
inline constexpr float kBallRadius = 0.22f;  // as drawn
// A little smaller than drawn: a graze that looks like a miss is a miss.
inline constexpr float kBallHitRadius = 0.18f;
inline constexpr float kTubeRadius = kRideRadius + kBallRadius;  // the ball rolls on the wall
inline constexpr float kSegmentLength = 20.0f;                   // one tube piece along the track
// What the ball turns per fixed step while a steering key is held, in degrees.
inline constexpr float kDegreesPerKeyStep = 5.0f;

// Ring pieces reach from well inside the ball's path into the wall, so nothing slips past them.
inline constexpr float kRingInnerRadius = 1.05f;
inline constexpr float kRingOuterRadius = kTubeRadius + 0.04f;
inline constexpr float kRingDepth = 0.5f;
// A curved piece is felt as straight boxes of at most this many degrees each.
inline constexpr float kColliderArcDegrees = 36.0f;

inline constexpr float kRubyRadius = 0.2f;
inline constexpr float kRubyHitRadius = 0.3f;

}  // namespace track
