#pragma once

// The attract mode of the home screen, for runs a player sits at: after 20 s of real time on the
// home screen with no key, pointer, wheel or stick touched, the autoplay bot plays a demo (without
// rewarded videos) until the player touches one; then the player's progress and the scroll speed
// are exactly as they were and a fresh home screen is up. Call once the first scene is loaded; not
// together with --autoplay or a script, whose clicks and waits are not a player's.
void EnableAttractMode();
