#pragma once

#include <random>

#include "balance/records.h"
#include "run/game_manager.h"

namespace balance {

// Skins and backgrounds: how many the shop lists and how many are owned.
struct Collection {
    int owned = 0;
    int listed = 0;
};
Collection OwnedNow(const GameManager& game);

// What a player does on the home screen before the next run: with rubies enough they open the
// shop and draw until they cannot (from the tab with more left to draw, OK on each), and now and
// then they watch the shop's video for rubies. They work the shop's own controls' operations.
// Draws are counted into the sitting.
void VisitShop(GameManager& game, double videoChance, std::mt19937& random, SessionRecord& sitting);

}  // namespace balance
