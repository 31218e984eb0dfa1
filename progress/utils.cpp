/*
 * Forwards each call to Progress with the item family filled in, keeping no state and checking no
 * index or count itself. The Curr names reach the worn item and the Select names the selected one,
 * so a caller that wants both set, such as Resolve in skin_draw.cpp, calls both setters. Resolve
 * takes several of these functions as plain function pointers, so their signatures must match its
 * SkinFamily fields.
 */
#include "progress/utils.h"

#include "progress/progress.h"

namespace Brevant {

int Utils::GetBestScore() {
    return Progress::BestScore();
}
// GameOver reads the old best before calling this, because its new-best badge needs the
// comparison, and reads it again for the text.
void Utils::SetBestScore(int newscore) {
    Progress::RecordScore(newscore);
}

bool Utils::IsBuyedBall(int index) {
    return Progress::Owns(ItemFamily::Ball, index);
}
void Utils::SetBuyedBall(int index) {
    Progress::Grant(ItemFamily::Ball, index);
}
bool Utils::IsBuyBg(int index) {
    return Progress::Owns(ItemFamily::Background, index);
}
void Utils::SetBuyedBg(int index) {
    Progress::Grant(ItemFamily::Background, index);
}

int Utils::GetSelectedBallIndex() {
    return Progress::Selected(ItemFamily::Ball);
}
void Utils::SetSelectedBallIndex(int index) {
    Progress::SetSelected(ItemFamily::Ball, index);
}
int Utils::GetSelectBgIndex() {
    return Progress::Selected(ItemFamily::Background);
}
void Utils::SetSelectedBgIndex(int index) {
    Progress::SetSelected(ItemFamily::Background, index);
}

int Utils::GetCurrBall() {
    return Progress::Worn(ItemFamily::Ball);
}
void Utils::SetCurrBall(int index) {
    Progress::SetWorn(ItemFamily::Ball, index);
}
int Utils::GetCurrBg() {
    return Progress::Worn(ItemFamily::Background);
}
void Utils::SetCurrBg(int index) {
    Progress::SetWorn(ItemFamily::Background, index);
}

bool Utils::IsRandomBall() {
    return Progress::IsRandom(ItemFamily::Ball);
}
void Utils::SetIsRandomBall(bool isRandom) {
    Progress::SetRandom(ItemFamily::Ball, isRandom);
}
bool Utils::IsRandomBG() {
    return Progress::IsRandom(ItemFamily::Background);
}
void Utils::SetIsRandomBG(bool isRandom) {
    Progress::SetRandom(ItemFamily::Background, isRandom);
}

// Resolve tests the indexes below this number: a count of 3 tests 0, 1 and 2.
int Utils::GetBallCount() {
    return Progress::Count(ItemFamily::Ball);
}
void Utils::SetBallCount(int _count) {
    Progress::SetCount(ItemFamily::Ball, _count);
}
int Utils::GetBgCount() {
    return Progress::Count(ItemFamily::Background);
}
void Utils::SetBgCount(int _count) {
    Progress::SetCount(ItemFamily::Background, _count);
}

}  // namespace Brevant
