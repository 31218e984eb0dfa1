/*
 * Maps each progress value to one named entry of CPlayerPrefs, with the getter's default standing
 * in for an entry that has not been written yet. Single values use a fixed key, while ownership
 * uses one boolean entry per item, with the index at the end of the key. Indexes and counts pass
 * through without a range check here.
 */
#include "progress/utils.h"

#include <string>

#include "progress/c_player_prefs.h"

namespace Brevant {
namespace {

// These strings are the keys of saved progress, so changing the spelling or case of one makes the
// values already stored under it read as their defaults.
constexpr const char* kBestScore = "best_score";
constexpr const char* kSelectedBall = "selected_ball";
constexpr const char* kCurrBall = "Curr_ball";
constexpr const char* kSelectedBg = "selected_bg";
constexpr const char* kCurrBg = "Curr_bg";
constexpr const char* kBuyedBallPrefix = "buyed_ball_";
constexpr const char* kBuyedBgPrefix = "buyed_bg_";
constexpr const char* kIsRandomBall = "IsRandomBall";
constexpr const char* kIsRandomBg = "IsRandomBG";
constexpr const char* kBallCount = "Ball_Count";
constexpr const char* kBgCount = "Bg_Count";

// Prefix "buyed_ball_" with index 3 gives "buyed_ball_3".
std::string IndexedKey(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

}  // namespace

int Utils::GetBestScore() {
    return CPlayerPrefs::GetInt(kBestScore, 0);
}

void Utils::SetBestScore(int newscore) {
    // With 12 stored, another 12 writes nothing and 13 replaces it.
    if (newscore > GetBestScore()) CPlayerPrefs::SetInt(kBestScore, newscore);
}

bool Utils::IsBuyedBall(int index) {
    // Ownership of index 0 is only the default for a missing entry, so nothing has to be written
    // at first launch.
    return CPlayerPrefs::GetBool(IndexedKey(kBuyedBallPrefix, index), index == 0);
}
void Utils::SetBuyedBall(int index) {
    CPlayerPrefs::SetBool(IndexedKey(kBuyedBallPrefix, index), true);
}

bool Utils::IsBuyBg(int index) {
    return CPlayerPrefs::GetBool(IndexedKey(kBuyedBgPrefix, index), index == 0);
}
void Utils::SetBuyedBg(int index) {
    CPlayerPrefs::SetBool(IndexedKey(kBuyedBgPrefix, index), true);
}

int Utils::GetSelectedBallIndex() {
    return CPlayerPrefs::GetInt(kSelectedBall, 0);
}
void Utils::SetSelectedBallIndex(int index) {
    CPlayerPrefs::SetInt(kSelectedBall, index);
}
int Utils::GetSelectBgIndex() {
    return CPlayerPrefs::GetInt(kSelectedBg, 0);
}
void Utils::SetSelectedBgIndex(int index) {
    CPlayerPrefs::SetInt(kSelectedBg, index);
}

int Utils::GetCurrBall() {
    return CPlayerPrefs::GetInt(kCurrBall, 0);
}
void Utils::SetCurrBall(int index) {
    CPlayerPrefs::SetInt(kCurrBall, index);
}
int Utils::GetCurrBg() {
    return CPlayerPrefs::GetInt(kCurrBg, 0);
}
void Utils::SetCurrBg(int index) {
    CPlayerPrefs::SetInt(kCurrBg, index);
}

bool Utils::IsRandomBall() {
    return CPlayerPrefs::GetBool(kIsRandomBall, false);
}
void Utils::SetIsRandomBall(bool isRandom) {
    CPlayerPrefs::SetBool(kIsRandomBall, isRandom);
}
bool Utils::IsRandomBG() {
    return CPlayerPrefs::GetBool(kIsRandomBg, false);
}
void Utils::SetIsRandomBG(bool isRandom) {
    CPlayerPrefs::SetBool(kIsRandomBg, isRandom);
}

int Utils::GetBallCount() {
    return CPlayerPrefs::GetInt(kBallCount, 1);
}
void Utils::SetBallCount(int _count) {
    CPlayerPrefs::SetInt(kBallCount, _count);
}
int Utils::GetBgCount() {
    // The default of 1 works with the owned index 0: a random background pick finds one candidate
    // even before a count is stored.
    return CPlayerPrefs::GetInt(kBgCount, 1);
}
void Utils::SetBgCount(int _count) {
    CPlayerPrefs::SetInt(kBgCount, _count);
}

}  // namespace Brevant
