#pragma once

#include <string>

// The two families of things a player owns and wears.
enum class ItemFamily { Ball, Background };

// The player's progress: the one typed model of everything the game remembers between launches
// (the best score, the ruby balance, the owned and worn items, the switches) and the only code
// that knows the store's keys and how each value is stored. It keeps no copy of its own: the
// settings store holds every value in memory, so a read is a lookup there and a change lands in
// the store at once, reaching the disk with the store's next save.
//
// No stored value can stop the game: one that cannot be read is reported once by key, and reads
// as the store's last good copy holds it, else as its default; it stays on disk as it is until a
// new value is written for it.
class Progress {
  public:
    static int BestScore();
    // Stores the score when it beats the best one; true when it did.
    static bool RecordScore(int score);

    static int Balance();
    // Stores the balance and saves the store.
    static void SetBalance(int value);
    // Debits the price and grants the item in one save, so that no interruption can leave the
    // rubies spent and the item not owned. False, changing nothing, when the balance is short.
    static bool Purchase(ItemFamily family, int index, int price);

    // Item 0 of each family is owned from the first launch; ownership is never taken back.
    static bool Owns(ItemFamily family, int index);
    static void Grant(ItemFamily family, int index);

    // What the shop ticks, and what the ball or the tube loads; a choice sets both.
    static int Selected(ItemFamily family);
    static void SetSelected(ItemFamily family, int index);
    static int Worn(ItemFamily family);
    static void SetWorn(ItemFamily family, int index);
    static void Wear(ItemFamily family, int index);

    // With the random mode on, a random owned item is worn on every load.
    static bool IsRandom(ItemFamily family);
    static void SetRandom(ItemFamily family, bool isRandom);
    // How many items the shop lists; 1 until the shop first refreshes.
    static int Count(ItemFamily family);
    static void SetCount(ItemFamily family, int count);

    // A uniform draw among the owned items below the shop's count. Item 0 is always among them,
    // whatever the count says.
    static int DrawOwned(ItemFamily family);
    // The item to wear on a load: the worn one, or with the random mode on a fresh draw. Stored
    // as selected and worn before it is returned.
    static int ResolveWorn(ItemFamily family);

    static bool SoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);
    // The player has been sent to rate the game.
    static void SetRated();
    static void SetUnlockedLevel(int level);
    // The player has steered the ball once: the steering hint is not shown again.
    static bool HasSteered();
    static void SetHasSteered();
    // Counts one more entry into the scene and returns the new count.
    static int CountSceneEntry(const std::string& sceneName);

    // Reads every stored value the model knows, so that one which cannot be read is found (and
    // reported, and answered from the last good copy) before the first save could make the file
    // holding it the last good copy. The app runs it once the store is open.
    static void CheckStoredValues();
    // Writes the store to disk now, where a choice must not wait for the next save point.
    static void Save();
};
