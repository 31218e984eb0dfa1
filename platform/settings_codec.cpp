// The settings file's text.
//
// Guarantees: every value the store holds reads back as itself: ints exactly, floats bit for bit,
// texts byte for byte, also texts that are not UTF-8. A text this build cannot read at all (not
// JSON, not a settings file, another version, no entries) is refused as a whole with DamagedFile;
// an unreadable entry spoils only itself and is kept as its own JSON text, to be written back
// unchanged. No nesting in the file, however deep, is walked past kDeepestKept levels.
//
// How: one JSON document, {"entries": {key: {"int"|"float"|"string"|"bytes": value}}, "format",
// "version"}. A float is the shortest decimal text that reads back as the same float
// (engine::ToChars), a text JSON cannot hold is its bytes in hexadecimal. Entries are written one
// per key, in key order, and the damaged ones after them on a line each, as they were read. The
// parse runs with a callback that cuts off every container below kDeepestKept and notes whose
// entry it was.
//
// Data: the entries by key, and the damaged entries by key with their text and what is wrong.
#include "platform/settings_codec.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "platform/chars.h"

namespace engine::settings_codec {
namespace {

using json = nlohmann::json;

constexpr const char* kFormat = "pipeball settings";
constexpr int kVersion = 1;

// An entry that cannot be read; the rest of the file still can.
class DamagedValue : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string FloatText(float value) {
    char buffer[32];
    auto result = engine::ToChars(std::begin(buffer), std::end(buffer), value);
    return std::string(buffer, result.ptr);
}

float ParseFloat(const std::string& text) {
    float value = 0.0f;
    auto [end, error] = engine::FromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DamagedValue("float \"" + text + "\" is not a number");
    }
    return value;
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
    if (hex.size() % 2 != 0) throw DamagedValue("bytes have an odd number of digits");
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // A pair such as "4g" parses as 4 without an error but ends one character early, so the
        // end is checked too.
        if (error != std::errc() || end != hex.data() + i + 2) {
            throw DamagedValue("bytes hold a non-hexadecimal digit");
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

json EncodeValue(const Value& value) {
    if (auto* number = std::get_if<int>(&value)) return {{"int", *number}};
    if (auto* number = std::get_if<float>(&value)) return {{"float", FloatText(*number)}};
    const auto& text = std::get<std::string>(value);
    // Ordinary text stays readable in the file; the bytes 0xFF 0x41 fail this test and become
    // {"bytes": "ff41"}.
    if (IsJsonText(text)) return {{"string", text}};
    return {{"bytes", HexBytes(text)}};
}

int DecodeInt(const json& number) {
    if (!number.is_number_integer()) throw DamagedValue("int is not an integer");
    // Non-negative numbers parse as unsigned: compare them as such, so that huge ones do not wrap.
    const bool inRange = number.is_number_unsigned()
                             ? number.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                             : number.get<std::int64_t>() >= std::numeric_limits<int>::min();
    // For example, 3000000000 is above 2147483647 and is reported here instead of being narrowed
    // by the conversion below.
    if (!inRange) throw DamagedValue("int " + number.dump() + " is out of range");
    return number.get<int>();
}

// The result refers to the string inside `text`, so it is valid only while that JSON value lives;
// `kind` serves the error message alone.
const std::string& DecodeText(const json& text, const char* kind) {
    if (!text.is_string()) throw DamagedValue(std::string(kind) + " is not a text");
    return text.get_ref<const std::string&>();
}

Value DecodeValue(const json& entry) {
    // The single key names the type, so an object with none or several would be ambiguous.
    if (!entry.is_object() || entry.size() != 1) throw DamagedValue("not a typed value");
    const auto only = entry.begin();
    const std::string& kind = only.key();
    const json& content = only.value();
    if (kind == "int") return DecodeInt(content);
    if (kind == "float") return ParseFloat(DecodeText(content, "float"));
    if (kind == "string") return DecodeText(content, "string");
    if (kind == "bytes") return BytesFromHex(DecodeText(content, "bytes"));
    throw DamagedValue("unknown type \"" + kind + "\"");
}

// Every line but the first indented further, for a value placed inside an indented document.
// JSON texts hold no line break of their own (dump escapes them), so lines are the layout's.
std::string Indented(const std::string& text, const std::string& indent) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '\n') out += indent;
    }
    return out;
}

// Nesting limits: the document holds "entries" (depth 1), which holds the entries (depth 2),
// each a one-member object around a plain value (depth 3). Containers further down, to this
// depth, are kept as a damaged entry's own text; anything deeper is no entry of any build and
// is left out while parsing, which never goes down it: nesting thousands deep would otherwise
// overflow the stack of whatever walks it next.
constexpr int kDeepestKept = 8;
constexpr const char* kTooDeep = "nested deeper than any entry; only its first levels are kept";

// Watches the parse for the entries that reach past the depth kept.
class EntryDepths {
  public:
    bool operator()(int depth, json::parse_event_t event, const json& parsed) {
        if (event == json::parse_event_t::key && depth == 1) inEntries_ = parsed == "entries";
        if (event == json::parse_event_t::key && depth == 2) entry_ = parsed.get<std::string>();
        if (depth <= kDeepestKept) return true;
        if (inEntries_) tooDeep_.insert(entry_);
        return false;
    }
    bool TooDeep(const std::string& key) const { return tooDeep_.contains(key); }

  private:
    bool inEntries_ = false;
    std::string entry_;
    std::set<std::string> tooDeep_;
};

}  // namespace

// Lets the JSON library judge: dump() checks the encoding strictly and throws type_error on
// invalid UTF-8.
bool IsJsonText(const std::string& text) {
    try {
        (void)json(text).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

std::string Serialize(const Contents& contents) {
    std::vector<std::string> lines;
    for (const auto& [key, value] : contents.entries) {
        lines.push_back(json(key).dump() + ": " + Indented(EncodeValue(value).dump(2), "    "));
    }
    // On one line, as read: indenting a damaged entry of many small parts would multiply it.
    for (const auto& [key, damaged] : contents.damaged) {
        if (!contents.entries.contains(key))
            lines.push_back(json(key).dump() + ": " + damaged.json);
    }
    std::string text = "{\n  \"entries\": {";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += (i == 0 ? "\n    " : ",\n    ") + lines[i];
    }
    if (!lines.empty()) text += "\n  ";
    return text + "},\n  \"format\": " + json(kFormat).dump() +
           ",\n  \"version\": " + std::to_string(kVersion) + "\n}\n";
}

std::string EntryJson(const Value& value) {
    return EncodeValue(value).dump();
}

Contents Parse(const std::string& text) {
    EntryDepths depths;
    json document = json::parse(text, std::ref(depths), false);
    if (document.is_discarded()) throw DamagedFile("not valid JSON");
    if (!document.is_object() || document.value("format", json()) != kFormat) {
        throw DamagedFile("not a settings file");
    }
    if (document.value("version", json()) != kVersion) throw DamagedFile("unknown version");
    auto found = document.find("entries");
    if (found == document.end() || !found->is_object()) throw DamagedFile("no entries");
    Contents contents;
    for (const auto& [key, entry] : found->items()) {
        try {
            if (depths.TooDeep(key)) throw DamagedValue(kTooDeep);
            contents.entries.emplace(key, DecodeValue(entry));
        } catch (const DamagedValue& damage) {
            contents.damaged.emplace(key, DamagedEntry{entry.dump(), damage.what()});
        }
    }
    return contents;
}

}  // namespace engine::settings_codec
