// Reading a configuration file into typed fields, with every fault told the same way.
//
// A reader asks a ConfigObject for each member by name and kind (a flag, a whole number in a
// range, a text, a list of texts, one of a few words, an inner object); the answer is a plain C++
// value, or a ConfigError that names the file, the member's path from the top and the fault:
//   the game configuration FILE lacks "section.member"
//   the game configuration FILE: "section.member" must be EXPECTED, not VALUE
// VALUE is what the file holds there, as JSON, cut short when long. The JSON document itself never
// leaves this file: what the readers build is the configuration.
#include "platform/config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/chars.h"

namespace engine {
namespace {

using nlohmann::json;

std::string Dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// A member's value for a message: short enough for one line, never cut inside a character.
std::string Shown(const json& value) {
    constexpr std::size_t kLongest = 60;
    std::string text = Dumped(value);
    if (text.size() <= kLongest) return text;
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "…";
}

// 0.5 as "0.5" and 3600 as "3600".
std::string Shortest(double number) {
    char text[32];
    return std::string(text, ToChars(text, text + sizeof text, number).ptr);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// "\"a\"", "\"a\" or \"b\"", "\"a\", \"b\" or \"c\"".
std::string Alternatives(std::span<const std::string_view> choices) {
    std::string text;
    std::size_t index = 0;
    for (std::string_view choice : choices) {
        if (index > 0) text += index + 1 == choices.size() ? " or " : ", ";
        text += Quoted(choice);
        ++index;
    }
    return text;
}

std::string Prefix(const std::string& name) {
    return "the game configuration " + name;
}

bool WithinRange(const json& value, long long least, long long most) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<unsigned long long>();
        return most >= 0 && number <= static_cast<unsigned long long>(most) &&
               (least <= 0 || number >= static_cast<unsigned long long>(least));
    }
    const auto number = value.get<long long>();
    return number >= least && number <= most;
}

}  // namespace

ConfigObject::ConfigObject(const ConfigFile& file, const json& value, std::string path)
    : file_(&file), value_(&value), path_(std::move(path)) {}

std::string ConfigObject::PathOf(std::string_view name) const {
    return path_ + std::string(name);
}

bool ConfigObject::Has(std::string_view name) const {
    return value_->contains(name);
}

const json& ConfigObject::Member(std::string_view name) const {
    auto found = value_->find(name);
    if (found == value_->end()) {
        throw ConfigError(Prefix(file_->Name()) + " lacks " + Quoted(PathOf(name)));
    }
    return *found;
}

void ConfigObject::Refuse(std::string_view name, std::string_view expected) const {
    throw ConfigError(Prefix(file_->Name()) + ": " + Quoted(PathOf(name)) + " must be " +
                      std::string(expected) + ", not " + Shown(Member(name)));
}

ConfigObject ConfigObject::Object(std::string_view name) const {
    const json& value = Member(name);
    if (!value.is_object()) Refuse(name, "an object");
    return ConfigObject(*file_, value, PathOf(name) + ".");
}

bool ConfigObject::Flag(std::string_view name) const {
    const json& value = Member(name);
    if (!value.is_boolean()) Refuse(name, "true or false");
    return value.get<bool>();
}

long long ConfigObject::Integer(std::string_view name, long long least, long long most) const {
    const json& value = Member(name);
    if (!value.is_number_integer()) Refuse(name, "a whole number");
    if (!WithinRange(value, least, most)) {
        Refuse(name, "from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return value.get<long long>();
}

double ConfigObject::Number(std::string_view name, double least, double below) const {
    const json& value = Member(name);
    if (!value.is_number()) Refuse(name, "a number");
    const auto number = value.get<double>();
    if (!(number >= least && number < below)) {
        Refuse(name, "a number at least " + Shortest(least) + " and below " + Shortest(below));
    }
    return number;
}

std::string ConfigObject::Text(std::string_view name) const {
    const json& value = Member(name);
    if (!value.is_string()) Refuse(name, "a text");
    return value.get<std::string>();
}

std::vector<std::string> ConfigObject::Texts(std::string_view name) const {
    const json& value = Member(name);
    std::vector<std::string> texts;
    if (value.is_array()) {
        for (const json& entry : value) {
            if (!entry.is_string()) break;
            texts.push_back(entry.get<std::string>());
        }
    }
    if (!value.is_array() || texts.size() != value.size()) Refuse(name, "a list of texts");
    return texts;
}

std::size_t ConfigObject::Choice(std::string_view name,
                                 std::span<const std::string_view> choices) const {
    const json& value = Member(name);
    std::size_t index = 0;
    for (std::string_view choice : choices) {
        if (value.is_string() && value.get<std::string>() == choice) return index;
        ++index;
    }
    Refuse(name, Alternatives(choices));
}

ConfigFile::ConfigFile(std::unique_ptr<json> document, std::string name)
    : document_(std::move(document)), name_(std::move(name)) {}
ConfigFile::ConfigFile(ConfigFile&&) noexcept = default;
ConfigFile::~ConfigFile() = default;

ConfigFile ConfigFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in) throw ConfigError("cannot read " + Prefix(path.string()));
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

ConfigFile ConfigFile::Parse(std::string_view text, std::string name) {
    auto document = std::make_unique<json>();
    try {
        *document = json::parse(text);
    } catch (const json::exception& e) {
        throw ConfigError(Prefix(name) + " is malformed: " + e.what());
    }
    if (!document->is_object()) throw ConfigError(Prefix(name) + " is not a JSON object");
    return ConfigFile(std::move(document), std::move(name));
}

ConfigObject ConfigFile::Top() const {
    return ConfigObject(*this, *document_, "");
}

void ConfigFile::SetText(std::string_view object, std::string_view name, std::string text) {
    json& inner = (*document_)[std::string(object)];
    if (inner.is_null()) inner = json::object();
    if (inner.is_object()) inner[std::string(name)] = std::move(text);
}

std::string ConfigFile::CanonicalText() const {
    return Dumped(*document_);
}

}  // namespace engine
