#pragma once

namespace Brevant {

// The progress queries by the names the game's screens know them by, one family of items each:
// best score, owned and selected ball skins and backgrounds, the random modes and the shop's
// counts. Progress holds the keys and the rules; every query reads the store and every change
// writes it (to disk with the store's next save).
class Utils {
  public:
    static int GetBestScore();
    // Only a strictly higher score is stored.
    static void SetBestScore(int newscore);

    // Index 0 of each family is owned from the first launch; ownership is never taken back.
    static bool IsBuyedBall(int index);
    static void SetBuyedBall(int index);
    static bool IsBuyBg(int index);
    static void SetBuyedBg(int index);

    // What the shop ticks as selected.
    static int GetSelectedBallIndex();
    static void SetSelectedBallIndex(int index);
    static int GetSelectBgIndex();
    static void SetSelectedBgIndex(int index);

    // What the ball and the tube load.
    static int GetCurrBall();
    static void SetCurrBall(int index);
    static int GetCurrBg();
    static void SetCurrBg(int index);

    static bool IsRandomBall();
    static void SetIsRandomBall(bool isRandom);
    static bool IsRandomBG();
    static void SetIsRandomBG(bool isRandom);

    // How many skins and backgrounds the shop lists; 1 until the shop first refreshes.
    static int GetBallCount();
    static void SetBallCount(int _count);
    static int GetBgCount();
    static void SetBgCount(int _count);
};

}  // namespace Brevant
