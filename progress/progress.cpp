/*
 * Maps each piece of progress to a key and stores it as an int through CPlayerPrefs. Getters go
 * through ReadInt or ReadBool, which absorb unreadable values, so callers get a number or a switch
 * and no PrefsReadError. Setters change the store in memory; only SetBalance, Purchase and Save
 * ask for it to be saved. CheckStoredValues runs the same reads over all known keys up front, with
 * IsModelKey choosing them.
 */
#include "progress/progress.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "progress/c_player_prefs.h"
#include "progress/pref_keys.h"
#include "progress/prefs_read_error.h"

namespace {

// The keys of one family of items.
struct FamilyKeys {
    // Completed by the item's index: ball 3 is owned under "buyed_ball_3".
    const char* ownedPrefix;
    const char* selected;
    const char* worn;
    const char* random;
    const char* count;
};

// These spellings are the stored format. Changing one would make existing saves read as defaults.
constexpr FamilyKeys kBallKeys{"buyed_ball_", "selected_ball", "Curr_ball", "IsRandomBall",
                               "Ball_Count"};
constexpr FamilyKeys kBackgroundKeys{"buyed_bg_", "selected_bg", "Curr_bg", "IsRandomBG",
                                     "Bg_Count"};

constexpr const char* kBestScore = "best_score";
constexpr const char* kSoundEnabled = "sound_enabled";
constexpr const char* kMusicEnabled = "music_enabled";
constexpr const char* kRated = "rate_game";
constexpr const char* kUnlockedLevel = "unlocked_level";
constexpr const char* kSceneEntriesPrefix = "numof_enter_scene_";
constexpr const char* kHasSteered = "has_steered";

// Anything that is not Ball gets the background keys, so a third family would need its own branch
// here.
const FamilyKeys& KeysOf(ItemFamily family) {
    return family == ItemFamily::Ball ? kBallKeys : kBackgroundKeys;
}

std::string OwnedKey(ItemFamily family, int index) {
    return KeysOf(family).ownedPrefix + std::to_string(index);
}

// Logs one line for a value that could not be read, naming the source of the value used in its
// place.
void ReportUnreadable(const std::string& failure, bool fromLastGood) {
    engine::Log::Error(failure +
                       "; until a new value is stored it stays in the file as it is and reads as " +
                       (fromLastGood ? "the last good copy's value" : "its default"));
}

// The stored int, else the last good copy's when the stored one cannot be read, else the
// default. Each failed read sets the entry aside, so at most two reads fail and the third finds
// the key absent.
int ReadInt(std::string_view key, int defaultValue) {
    // Keeps the first failure, the one about the value originally stored; a second would describe
    // the last good copy's.
    std::string failure;
    bool fromLastGood = false;
    // With a bad stored value and a good copy, attempt 0 fails and sets the entry aside, then
    // attempt 1 reads the copy and reports it. If the copy is bad too, attempt 2 finds no key and
    // returns the default.
    for (int attempt = 0; attempt < 3; ++attempt) {
        try {
            const int value = CPlayerPrefs::GetInt(key, defaultValue);
            if (!failure.empty()) ReportUnreadable(failure, fromLastGood);
            return value;
        } catch (const PrefsReadError& unreadable) {
            if (failure.empty()) failure = unreadable.what();
            // Overwritten by each failure, so the report reflects what the latest set-aside left
            // to read.
            fromLastGood = engine::Settings::SetAsideUnreadable(key);
        }
    }
    // Reached only if all three reads fail; the default is still returned, so no PrefsReadError
    // leaves this function.
    ReportUnreadable(failure, false);
    return defaultValue;
}

// Booleans are stored as the int 1 or 0, and only 1 reads as true.
bool ReadBool(std::string_view key, bool defaultValue) {
    constexpr int kAbsent = -1;
    const int value = ReadInt(key, kAbsent);
    // A stored -1 looks the same as the absent marker, so HasKey settles it: with the key present
    // the result is false, without it the default. It is asked after ReadInt because an unreadable
    // entry may have been set aside by that read.
    if (value == kAbsent && !CPlayerPrefs::HasKey(key)) return defaultValue;
    return value == 1;
}

// Every key of the model, by name or by the prefix of its indexed keys.
bool IsModelKey(std::string_view key) {
    static constexpr std::array<std::string_view, 15> kNamed = {kBestScore,
                                                                PrefKeys::CURRENCY,
                                                                kBallKeys.selected,
                                                                kBallKeys.worn,
                                                                kBallKeys.random,
                                                                kBallKeys.count,
                                                                kBackgroundKeys.selected,
                                                                kBackgroundKeys.worn,
                                                                kBackgroundKeys.random,
                                                                kBackgroundKeys.count,
                                                                kSoundEnabled,
                                                                kMusicEnabled,
                                                                kRated,
                                                                kUnlockedLevel,
                                                                kHasSteered};
    static constexpr std::array<std::string_view, 3> kPrefixes = {
        kBallKeys.ownedPrefix, kBackgroundKeys.ownedPrefix, kSceneEntriesPrefix};
    for (std::string_view named : kNamed) {
        if (key == named) return true;
    }
    for (std::string_view prefix : kPrefixes) {
        // substr stops at the key's end, so a key shorter than the prefix simply fails to match.
        if (key.substr(0, prefix.size()) == prefix) return true;
    }
    return false;
}

}  // namespace

int Progress::BestScore() {
    return ReadInt(kBestScore, 0);
}

bool Progress::RecordScore(int score) {
    // An equal score is not a new record, and with nothing stored a score of 0 is not one either.
    if (score <= BestScore()) return false;
    // Stays in memory until the next save; the caller decides when that is.
    CPlayerPrefs::SetInt(kBestScore, score);
    return true;
}

int Progress::Balance() {
    return ReadInt(PrefKeys::CURRENCY, 0);
}

void Progress::SetBalance(int value) {
    CPlayerPrefs::SetInt(PrefKeys::CURRENCY, value);
    CPlayerPrefs::Save();
}

// Does not look at whether the item is already owned: a repeated call takes the price again.
bool Progress::Purchase(ItemFamily family, int index, int price) {
    const int balance = Balance();
    if (price > balance) return false;
    // Both changes are made in memory before the single Save. Saving in between, or calling
    // SetBalance here, would put the debit on disk without the item.
    CPlayerPrefs::SetInt(PrefKeys::CURRENCY, balance - price);
    Grant(family, index);
    CPlayerPrefs::Save();
    return true;
}

bool Progress::Owns(ItemFamily family, int index) {
    // The default does the work for item 0: it is owned with no key stored, while other items need
    // a stored 1.
    return ReadBool(OwnedKey(family, index), index == 0);
}

void Progress::Grant(ItemFamily family, int index) {
    CPlayerPrefs::SetBool(OwnedKey(family, index), true);
}

int Progress::Selected(ItemFamily family) {
    return ReadInt(KeysOf(family).selected, 0);
}

void Progress::SetSelected(ItemFamily family, int index) {
    CPlayerPrefs::SetInt(KeysOf(family).selected, index);
}

int Progress::Worn(ItemFamily family) {
    return ReadInt(KeysOf(family).worn, 0);
}

void Progress::SetWorn(ItemFamily family, int index) {
    CPlayerPrefs::SetInt(KeysOf(family).worn, index);
}

// Keeps the two values equal; calling only one of the setters lets the shop's tick and the loaded
// item differ.
void Progress::Wear(ItemFamily family, int index) {
    SetSelected(family, index);
    SetWorn(family, index);
}

bool Progress::IsRandom(ItemFamily family) {
    return ReadBool(KeysOf(family).random, false);
}

void Progress::SetRandom(ItemFamily family, bool isRandom) {
    CPlayerPrefs::SetBool(KeysOf(family).random, isRandom);
}

int Progress::Count(ItemFamily family) {
    return ReadInt(KeysOf(family).count, 1);
}

void Progress::SetCount(ItemFamily family, int count) {
    CPlayerPrefs::SetInt(KeysOf(family).count, count);
}

int Progress::DrawOwned(ItemFamily family) {
    // Item 0 is put in without asking Owns, so the list is never empty and the draw always has
    // something to return.
    std::vector<int> owned{0};
    for (int i = 1; i < Count(family); ++i) {
        if (Owns(family, i)) owned.push_back(i);
    }
    // Draws a position in the list, not an item index. With a count of 4 and items 0 and 2 owned,
    // the list is {0, 2} and position 1 gives item 2. The list's size is passed as the bound,
    // which relies on Range leaving its upper end out.
    return owned[engine::Random::Range(0, static_cast<int>(owned.size()))];
}

// Stores the result even when random mode is off, which also brings the selected item back in line
// with the worn one. Each call in random mode draws again, so a caller needing the same item twice
// must keep the returned index.
int Progress::ResolveWorn(ItemFamily family) {
    const int index = IsRandom(family) ? DrawOwned(family) : Worn(family);
    Wear(family, index);
    return index;
}

bool Progress::SoundEnabled() {
    // Sound and music count as on until a switch is stored.
    return ReadBool(kSoundEnabled, true);
}

void Progress::SetSoundEnabled(bool enabled) {
    CPlayerPrefs::SetBool(kSoundEnabled, enabled);
}

bool Progress::MusicEnabled() {
    return ReadBool(kMusicEnabled, true);
}

void Progress::SetMusicEnabled(bool enabled) {
    CPlayerPrefs::SetBool(kMusicEnabled, enabled);
}

void Progress::SetRated() {
    CPlayerPrefs::SetBool(kRated, true);
}

bool Progress::HasSteered() {
    return ReadBool(kHasSteered, false);
}

void Progress::SetHasSteered() {
    CPlayerPrefs::SetBool(kHasSteered, true);
}

void Progress::SetUnlockedLevel(int level) {
    CPlayerPrefs::SetInt(kUnlockedLevel, level);
}

int Progress::CountSceneEntry(const std::string& sceneName) {
    const std::string key = kSceneEntriesPrefix + sceneName;
    // The count wraps at 32 bits like every stored int instead of overflowing.
    const auto next = static_cast<int>(static_cast<std::uint32_t>(ReadInt(key, 0)) + 1u);
    CPlayerPrefs::SetInt(key, next);
    return next;
}

void Progress::Save() {
    CPlayerPrefs::Save();
}

void Progress::CheckStoredValues() {
    for (const std::string& key : engine::Settings::Keys()) {
        // The result is dropped, since the read itself does the reporting and setting aside.
        // Switches can be read this way too, being stored as ints.
        if (IsModelKey(key)) ReadInt(key, 0);
    }
}
