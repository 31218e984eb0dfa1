#pragma once

// The economy's numbers: what a draw in the shop costs, what a rewarded video there gives, how
// much the scroll speed rises every 50 points and how often a brick brings a ruby. The game always
// plays the defaults; only the balance lab sets others, inside its own process, to ask "what if".
struct Economy {
    int drawPrice = 50;
    int videoReward = 20;
    float speedStep = 0.1f;
    int rubyOdds = 4;  // one brick in this many brings a ruby

    // The numbers in play; the defaults again after every process reset.
    static const Economy& Current();
    static void SetForLab(const Economy& economy);
};
