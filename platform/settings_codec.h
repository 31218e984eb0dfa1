#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>

namespace engine::settings_codec {

// The text of the settings file: a JSON document that names its format and version and holds
// one typed entry per key.
using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

// An entry this build cannot read, kept as it was written so that saving the store puts it back
// unchanged (a later build, or `pipeball prefs`, may still mend it).
struct DamagedEntry {
    std::string json;    // the entry's own JSON text
    std::string reason;  // why it cannot be read
};
using DamagedEntries = std::map<std::string, DamagedEntry, std::less<>>;

struct Contents {
    Entries entries;
    DamagedEntries damaged;
};

// A text that is not a settings file this build can read at all.
class DamagedFile : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws DamagedFile. One unreadable entry spoils only itself: it lands in `damaged`.
Contents Parse(const std::string& text);
std::string Serialize(const Contents& contents);
// One value's own JSON text, as an entry of the file holds it.
std::string EntryJson(const Value& value);

// Whether JSON can hold the text as a string (it is UTF-8).
bool IsJsonText(const std::string& text);

}  // namespace engine::settings_codec
