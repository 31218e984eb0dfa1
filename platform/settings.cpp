#include "platform/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <variant>

#include "platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

constexpr const char* kFileName = "settings.json";
constexpr const char* kLastGoodName = "settings.last-good.json";
constexpr const char* kTempName = "settings.json.tmp";
constexpr const char* kFormat = "pipeball settings";
constexpr int kVersion = 1;

struct Store {
    Entries entries;
    fs::path dir;  // empty: the store lives in memory only
    // The file on disk is one this store loaded or wrote, so it may become the last good copy.
    bool fileIsGood = false;
};

Store& State() {
    static Store store;
    return store;
}

// A file whose content is not a settings file this build can read.
class DamagedFile : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// ---- entry encoding ------------------------------------------------------------------------

std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(std::begin(buffer), std::end(buffer), value);
    return std::string(buffer, result.ptr);
}

float ParseFloat(const std::string& text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DamagedFile("float entry \"" + text + "\" is not a number");
    }
    return value;
}

bool IsJsonText(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// Texts that are not UTF-8 (JSON cannot hold them) are kept as hexadecimal bytes instead.
std::string HexBytes(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::string BytesFromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) throw DamagedFile("bytes entry has an odd number of digits");
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        if (error != std::errc() || end != hex.data() + i + 2) {
            throw DamagedFile("bytes entry holds a non-hexadecimal digit");
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

json EncodeValue(const Value& value) {
    if (auto* number = std::get_if<int>(&value)) return {{"int", *number}};
    if (auto* number = std::get_if<float>(&value)) return {{"float", FloatText(*number)}};
    const auto& text = std::get<std::string>(value);
    if (IsJsonText(text)) return {{"string", text}};
    return {{"bytes", HexBytes(text)}};
}

int DecodeInt(const json& number) {
    if (!number.is_number_integer()) throw DamagedFile("int entry is not an integer");
    // Non-negative numbers parse as unsigned: compare them as such, so that huge ones do not wrap.
    const bool inRange = number.is_number_unsigned()
                             ? number.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                             : number.get<std::int64_t>() >= std::numeric_limits<int>::min();
    if (!inRange) {
        throw DamagedFile("int entry " + number.dump() + " is out of range");
    }
    return number.get<int>();
}

const std::string& DecodeText(const json& text, const char* kind) {
    if (!text.is_string()) throw DamagedFile(std::string(kind) + " entry is not a text");
    return text.get_ref<const std::string&>();
}

Value DecodeValue(const std::string& key, const json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        throw DamagedFile("entry \"" + key + "\" is not a typed value");
    }
    const auto only = entry.begin();
    const std::string& kind = only.key();
    const json& content = only.value();
    if (kind == "int") return DecodeInt(content);
    if (kind == "float") return ParseFloat(DecodeText(content, "float"));
    if (kind == "string") return DecodeText(content, "string");
    if (kind == "bytes") return BytesFromHex(DecodeText(content, "bytes"));
    throw DamagedFile("entry \"" + key + "\" has the unknown type \"" + kind + "\"");
}

std::string Serialize(const Entries& entries) {
    json document = {{"format", kFormat}, {"version", kVersion}, {"entries", json::object()}};
    for (const auto& [key, value] : entries) document["entries"][key] = EncodeValue(value);
    return document.dump(2) + "\n";
}

Entries Deserialize(const std::string& text) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw DamagedFile("not valid JSON");
    if (!document.is_object() || document.value("format", "") != kFormat) {
        throw DamagedFile("not a settings file");
    }
    if (document.value("version", 0) != kVersion) throw DamagedFile("unknown version");
    auto found = document.find("entries");
    if (found == document.end() || !found->is_object()) throw DamagedFile("no entries");
    Entries entries;
    for (const auto& [key, entry] : found->items()) entries.emplace(key, DecodeValue(key, entry));
    return entries;
}

// ---- files ---------------------------------------------------------------------------------

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DamagedFile(std::string("cannot be opened: ") + std::strerror(errno));
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) throw DamagedFile("cannot be read");
    return content.str();
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

fs::path FreeAsideName(const fs::path& path) {
    const std::string base = path.string() + ".damaged-" + Timestamp();
    fs::path candidate = base;
    for (int n = 2; fs::exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

void MoveAside(const fs::path& path, const std::string& reason) {
    fs::path aside = FreeAsideName(path);
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("settings file " + Quoted(path) + " is damaged (" + reason +
                   ") and could not be moved aside: " + error.message());
        return;
    }
    Log::Error("settings file " + Quoted(path) + " is damaged (" + reason + "); kept it as " +
               Quoted(aside));
}

// The entries of the file, or nothing when it is absent or was damaged (then moved aside).
std::optional<Entries> LoadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    try {
        return Deserialize(ReadWholeFile(path));
    } catch (const DamagedFile& damage) {
        MoveAside(path, damage.what());
    } catch (const json::exception& damage) {
        MoveAside(path, damage.what());
    }
    return std::nullopt;
}

void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void WriteAll(int fd, const std::string& text, const fs::path& path) {
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ThrowErrno("writing " + Quoted(path));
        written += static_cast<std::size_t>(n);
    }
}

void WriteDurably(const fs::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("creating " + Quoted(path));
    try {
        WriteAll(fd, text, path);
        if (::fsync(fd) != 0) ThrowErrno("flushing " + Quoted(path));
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) ThrowErrno("closing " + Quoted(path));
}

void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowErrno("opening " + Quoted(dir));
    int result = ::fsync(fd);
    ::close(fd);
    if (result != 0) ThrowErrno("flushing " + Quoted(dir));
}

void ReplaceFile(Store& store, const std::string& text) {
    const fs::path file = store.dir / kFileName;
    const fs::path temp = store.dir / kTempName;
    WriteDurably(temp, text);
    if (store.fileIsGood && fs::exists(file)) fs::rename(file, store.dir / kLastGoodName);
    fs::rename(temp, file);
    SyncDirectory(store.dir);
}

// ---- entries -------------------------------------------------------------------------------

const Value* Find(std::string_view key) {
    const Entries& entries = State().entries;
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

void Put(std::string_view key, Value value) {
    Entries& entries = State().entries;
    auto found = entries.find(key);
    if (found != entries.end()) {
        found->second = std::move(value);
        return;
    }
    std::string newKey(key);
    // The file is JSON, which holds only UTF-8 keys.
    if (!IsJsonText(newKey)) throw std::invalid_argument("settings key is not UTF-8 text");
    entries.emplace(std::move(newKey), std::move(value));
}

template <typename T>
const T* FindAs(std::string_view key) {
    const Value* value = Find(key);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

void Settings::Open(const fs::path& dataDir) {
    Store& store = State();
    store = Store{};
    store.dir = dataDir;
    std::error_code error;
    fs::create_directories(dataDir, error);
    if (error) {
        Log::Error("settings directory " + Quoted(dataDir) +
                   " cannot be created: " + error.message());
    }
    if (auto entries = LoadFile(dataDir / kFileName)) {
        store.entries = std::move(*entries);
        store.fileIsGood = true;
        return;
    }
    const fs::path lastGood = dataDir / kLastGoodName;
    if (auto entries = LoadFile(lastGood)) {
        store.entries = std::move(*entries);
        Log::Info("settings loaded from the last good copy " + Quoted(lastGood));
    }
}

void Settings::OpenInMemory() {
    State() = Store{};
}

fs::path Settings::FilePath() {
    const Store& store = State();
    return store.dir.empty() ? fs::path() : store.dir / kFileName;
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
    for (const auto& [key, value] : State().entries) keys.push_back(key);
    return keys;
}

void Settings::DeleteKey(std::string_view key) {
    Entries& entries = State().entries;
    auto found = entries.find(key);
    if (found != entries.end()) entries.erase(found);
}

void Settings::DeleteAll() {
    State().entries.clear();
}

bool Settings::Save() {
    Store& store = State();
    if (store.dir.empty()) return false;
    try {
        ReplaceFile(store, Serialize(store.entries));
        store.fileIsGood = true;
        return true;
    } catch (const std::exception& failure) {
        Log::Error(std::string("settings not saved: ") + failure.what());
        std::error_code ignored;
        fs::remove(store.dir / kTempName, ignored);
        return false;
    }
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
