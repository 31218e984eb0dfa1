// The settings store on disk.
//
// Guarantees: at every instant the data directory holds a whole save, the last one completed or
// the one before it, whatever call of a save fails or the process dies at; nothing a player saved
// is dropped without a word: a damaged file is moved aside and reported, a damaged entry stays in
// the file as it was (one nested deeper than any entry keeps only its first levels) and is
// reported by key; a file larger than any save counts as damaged; no file is ever written or read
// through a link.
//
// How: a save writes the whole store to a fresh owner-only file (fsync), copies the file it
// replaces over settings.last-good.json the same way, then renames the fresh file over
// settings.json and syncs the directory. Loading takes settings.json, else the last good copy.
// An entry that cannot be read (malformed, or set aside by a reader that cannot use its value)
// reads as the last good copy's value for its key meanwhile, and a file that holds such an entry
// never becomes the last good copy, so that value outlives later saves.
//
// Data: the entries in memory; the damaged entries as their own JSON text, for saving back
// unchanged; the bytes of the file on disk, which become the next last good copy; and the last
// good copy's entries, which answer the damaged ones.
#include "platform/settings.h"

#include <ctime>
#include <stdexcept>
#include <system_error>

#include "platform/bounded_file.h"
#include "platform/durable_file.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/settings_codec.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using settings_codec::Contents;
using settings_codec::Value;

const std::string kFileName = "settings.json";
const std::string kLastGoodName = "settings.last-good.json";
// Saves write fresh files under these prefixes before renaming them into place.
const std::string kFreshPrefix = kFileName + ".tmp";
const std::string kLastGoodFreshPrefix = kLastGoodName + ".tmp";

struct Store {
    Contents contents;
    fs::path dir;  // empty: the store lives in memory only
    bool readOnly = false;
    // The bytes of the store file on disk while it is one this store loaded or wrote: what the
    // next save keeps as the last good copy.
    std::optional<std::string> fileText;
    // The file behind fileText holds damaged entries: it must not become the last good copy,
    // which would lose the good values it still holds for them.
    bool fileHoldsDamage = false;
    // The last good copy's entries, loaded with the store: what damaged entries read as.
    settings_codec::Entries lastGood;
    // Values of the last good copy that answer reads of damaged entries, by key.
    settings_codec::Entries fallbacks;
    std::vector<std::string> problems;
    int savesWritten = 0;  // saves that reached the disk (or found it holding them already)
    int savesFailed = 0;
};

Store& State() {
    static Store store;
    return store;
}

// A fresh process has no store on disk open: the app opens one at start-up.
const ProcessState::Registration kReset{ProcessState::Stage::Engine, [] { State() = Store{}; }};

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// A store file that cannot be used at all; the text says what it is ("is a directory").
class Unusable : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Report(Store& store, const std::string& problem) {
    Log::Error(problem);
    store.problems.push_back(problem);
}

// ---- reading -------------------------------------------------------------------------------

// Far past any save the game writes (a few kilobytes): a larger file is not one of its saves,
// and reading it whole would stall every start.
constexpr std::size_t kLargestStore = 1 << 20;

// The file's bytes, or nothing when there is no file. A link is never followed, and neither a
// link nor a directory nor a device nor a file larger than any save is taken for a save.
std::optional<std::string> ReadStoreFile(const fs::path& path) {
    BoundedRead read = ReadBoundedFile(path, kLargestStore, Links::Refuse);
    if (read.absent) return std::nullopt;
    if (!read.problem.empty()) throw Unusable(read.problem);
    return std::move(read.bytes);
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

fs::path FreeAsideName(const fs::path& path) {
    const std::string base = path.string() + ".damaged-" + Timestamp();
    fs::path candidate = base;
    for (int n = 2; Exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// The game keeps what it cannot use beside the store, under a new name, and starts without it;
// a reader leaves it where it is.
void ReportUnusableFile(Store& store, const fs::path& path, const std::string& what) {
    const std::string subject = "settings file " + Quoted(path) + " " + what;
    if (store.readOnly) {
        Report(store, subject + " (left as it is)");
        return;
    }
    const fs::path aside = FreeAsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Report(store, subject + " and could not be moved aside: " + error.message());
        return;
    }
    Report(store, subject + "; kept it as " + Quoted(aside));
}

// The last good copy's value for the key now answers its reads, when it has one.
bool AnswerFromLastGood(Store& store, std::string_view key) {
    auto found = store.lastGood.find(key);
    if (found == store.lastGood.end()) return false;
    store.fallbacks.insert_or_assign(found->first, found->second);
    return true;
}

void ReportDamagedEntries(Store& store, const fs::path& path) {
    for (const auto& [key, damaged] : store.contents.damaged) {
        const bool answered = AnswerFromLastGood(store, key);
        Report(store, "settings file " + Quoted(path) + ": entry \"" + key + "\" is damaged (" +
                          damaged.reason + "); it stays in the file and reads as " +
                          (answered ? "the last good copy's value" : "its default"));
    }
}

// The contents of the file, or nothing when it is absent or unusable (then reported). `text`
// receives the file's bytes.
std::optional<Contents> LoadFile(Store& store, const fs::path& path, std::string& text) {
    std::string what;
    try {
        auto bytes = ReadStoreFile(path);
        if (!bytes) return std::nullopt;
        Contents contents = settings_codec::Parse(*bytes);
        text = std::move(*bytes);
        return contents;
    } catch (const Unusable& unusable) {
        what = unusable.what();
    } catch (const settings_codec::DamagedFile& damage) {
        what = std::string("is damaged (") + damage.what() + ")";
    }
    ReportUnusableFile(store, path, what);
    return std::nullopt;
}

// Fresh files of a save that never finished; only their renamed copies count.
void RemoveUnfinishedSaves(const fs::path& dir) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(kFreshPrefix) && !name.starts_with(kLastGoodFreshPrefix)) continue;
        if (!entry.is_directory(error)) RemoveQuietly(entry.path());
    }
}

// The last good copy's entries for answering damaged ones, read quietly: the next save replaces
// a copy that cannot be read.
settings_codec::Entries QuietlyLoadedEntries(const fs::path& path) {
    try {
        if (auto bytes = ReadStoreFile(path)) return settings_codec::Parse(*bytes).entries;
    } catch (const std::exception&) {
    }
    return {};
}

void Load(Store& store) {
    std::string text;
    const fs::path file = store.dir / kFileName;
    const fs::path lastGood = store.dir / kLastGoodName;
    if (auto contents = LoadFile(store, file, text)) {
        store.contents = std::move(*contents);
        store.fileText = std::move(text);
        store.fileHoldsDamage = !store.contents.damaged.empty();
        store.lastGood = QuietlyLoadedEntries(lastGood);
        ReportDamagedEntries(store, file);
        return;
    }
    if (auto contents = LoadFile(store, lastGood, text)) {
        store.contents = std::move(*contents);
        ReportDamagedEntries(store, lastGood);
        Log::Info("settings loaded from the last good copy " + Quoted(lastGood));
    }
}

void OpenStore(const fs::path& dataDir, bool readOnly) {
    Store& store = State();
    store = Store{};
    store.dir = dataDir;
    store.readOnly = readOnly;
    if (!readOnly) {
        if (std::string error = CreatePrivateDirectory(dataDir); !error.empty()) {
            Log::Error("settings directory: " + error);
        }
        RemoveUnfinishedSaves(dataDir);
    }
    Load(store);
}

// ---- writing -------------------------------------------------------------------------------

// Renames a fresh file into place; on failure the fresh file goes.
void MoveIntoPlace(const fs::path& fresh, const fs::path& target) {
    try {
        RenameFile(fresh, target);
    } catch (...) {
        RemoveQuietly(fresh);
        throw;
    }
}

// The store file holds a whole save, old or new, at every instant: the previous file is first
// copied over the last good copy, and only then is the new one renamed over the store file.
void WriteStore(Store& store, const std::string& text) {
    const fs::path fresh = WriteFreshFile(store.dir, kFreshPrefix, text);
    try {
        if (store.fileText && !store.fileHoldsDamage) {
            const fs::path copy = WriteFreshFile(store.dir, kLastGoodFreshPrefix, *store.fileText);
            MoveIntoPlace(copy, store.dir / kLastGoodName);
            SyncDirectory(store.dir);
        }
    } catch (...) {
        RemoveQuietly(fresh);
        throw;
    }
    MoveIntoPlace(fresh, store.dir / kFileName);
    store.fileText = text;
    store.fileHoldsDamage = !store.contents.damaged.empty();
    SyncDirectory(store.dir);
}

// The store file on disk already holds exactly `text` (a quit that changed nothing since the
// last save): writing it again would only wait for the disk, and would copy the same save over
// the last good one, which holds the save before it. Read afresh, so a file removed or changed
// meanwhile is written.
bool AlreadyOnDisk(const Store& store, const std::string& text) {
    try {
        return ReadStoreFile(store.dir / kFileName) == text;
    } catch (const Unusable&) {
        return false;
    }
}

// ---- entries -------------------------------------------------------------------------------

const Value* FindIn(const settings_codec::Entries& entries, std::string_view key) {
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const Value* Find(std::string_view key) {
    const Store& store = State();
    const Value* value = FindIn(store.contents.entries, key);
    return value ? value : FindIn(store.fallbacks, key);
}

template <typename Map>
void EraseKey(Map& map, std::string_view key) {
    if (auto found = map.find(key); found != map.end()) map.erase(found);
}

void ForgetDamaged(std::string_view key) {
    EraseKey(State().contents.damaged, key);
    EraseKey(State().fallbacks, key);
}

void Put(std::string_view key, Value value) {
    auto& entries = State().contents.entries;
    auto found = entries.find(key);
    if (found != entries.end()) {
        found->second = std::move(value);
        return;
    }
    std::string newKey(key);
    // The file is JSON, which holds only UTF-8 keys.
    if (!settings_codec::IsJsonText(newKey)) {
        throw std::invalid_argument("settings key is not UTF-8 text");
    }
    ForgetDamaged(key);
    entries.emplace(std::move(newKey), std::move(value));
}

template <typename T>
const T* FindAs(std::string_view key) {
    const Value* value = Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

void Settings::Open(const fs::path& dataDir) {
    OpenStore(dataDir, /*readOnly=*/false);
}

void Settings::OpenForReading(const fs::path& dataDir) {
    OpenStore(dataDir, /*readOnly=*/true);
}

void Settings::OpenInMemory() {
    State() = Store{};
}

fs::path Settings::FilePath() {
    const Store& store = State();
    return store.dir.empty() ? fs::path() : store.dir / kFileName;
}

const std::vector<std::string>& Settings::Problems() {
    return State().problems;
}

bool Settings::EverySaveFailed() {
    return State().savesFailed > 0 && State().savesWritten == 0;
}

bool Settings::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

std::optional<Settings::Kind> Settings::KindOf(std::string_view key) {
    const Value* value = Find(key);
    if (!value) return std::nullopt;
    return static_cast<Kind>(value->index());
}

std::vector<std::string> Settings::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : State().contents.entries) keys.push_back(key);
    return keys;
}

bool Settings::SetAsideUnreadable(std::string_view key) {
    Store& store = State();
    auto found = store.contents.entries.find(key);
    if (found == store.contents.entries.end()) {
        EraseKey(store.fallbacks, key);
        return false;
    }
    store.contents.damaged.insert_or_assign(
        found->first,
        settings_codec::DamagedEntry{settings_codec::EntryJson(found->second), "unreadable"});
    store.contents.entries.erase(found);
    store.fileHoldsDamage = true;
    return AnswerFromLastGood(store, key);
}

void Settings::DeleteKey(std::string_view key) {
    EraseKey(State().contents.entries, key);
    ForgetDamaged(key);
}

void Settings::DeleteAll() {
    State().contents = Contents{};
    State().fallbacks.clear();
}

bool Settings::Save() {
    Store& store = State();
    if (store.dir.empty()) return false;
    if (store.readOnly) {
        Log::Error("settings not saved: the store was opened for reading only");
        return false;
    }
    try {
        std::string text = settings_codec::Serialize(store.contents);
        // The next start would read it as damaged and fall back to an older save.
        if (text.size() > kLargestStore) {
            throw std::length_error("it would be larger than any save the game reads (1 MiB)");
        }
        const bool changed = !AlreadyOnDisk(store, text);
        if (changed) WriteStore(store, text);
        ++store.savesWritten;
        if (changed) Written().Raise();
        return true;
    } catch (const std::exception& failure) {
        Log::Error(std::string("settings not saved: ") + failure.what());
        ++store.savesFailed;
        return false;
    }
}

Event<>& Settings::Written() {
    static Event<> written;
    return written;
}

int Settings::GetInt(std::string_view key, int defaultValue) {
    const int* value = FindAs<int>(key);
    return value ? *value : defaultValue;
}

void Settings::SetInt(std::string_view key, int value) {
    Put(key, value);
}

float Settings::GetFloat(std::string_view key, float defaultValue) {
    const float* value = FindAs<float>(key);
    return value ? *value : defaultValue;
}

void Settings::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

std::string Settings::GetString(std::string_view key, const std::string& defaultValue) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : defaultValue;
}

void Settings::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

const std::string* Settings::FindString(std::string_view key) {
    return FindAs<std::string>(key);
}

}  // namespace engine
