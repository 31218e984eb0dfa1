#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A configuration that cannot be used. The message names the file, the member (by its path from
// the top, "playerPrefs.salt") and the fault: missing, of the wrong type, or out of range.
class ConfigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ConfigFile;

// One JSON object of a configuration file, which a reader turns member by member into the fields
// of its own types. Every read checks what it takes and throws ConfigError at the first fault, so
// that what the reader built holds only values it asked for. A view: valid while its file lives.
class ConfigObject {
  public:
    bool Has(std::string_view name) const;
    ConfigObject Object(std::string_view name) const;
    bool Flag(std::string_view name) const;
    // A whole number from least to most, both included.
    long long Integer(std::string_view name, long long least, long long most) const;
    // A number at least `least` and below `below`.
    double Number(std::string_view name, double least, double below) const;
    std::string Text(std::string_view name) const;
    std::vector<std::string> Texts(std::string_view name) const;
    // The position in `choices` of the member's text.
    std::size_t Choice(std::string_view name, std::span<const std::string_view> choices) const;

    // For what the reader checks itself: throws ConfigError saying that the member "must be
    // `expected`, not" what it holds.
    [[noreturn]] void Refuse(std::string_view name, std::string_view expected) const;

  private:
    friend class ConfigFile;
    ConfigObject(const ConfigFile& file, const nlohmann::json& value, std::string path);
    const nlohmann::json& Member(std::string_view name) const;
    std::string PathOf(std::string_view name) const;

    const ConfigFile* file_;
    const nlohmann::json* value_;
    std::string path_;  // "" at the top, else "section." or "section.inner."
};

// A configuration file, parsed and ready to read: a JSON object at the top.
class ConfigFile {
  public:
    // Throws ConfigError naming the file when it cannot be read, is not JSON or not an object.
    static ConfigFile Read(const std::filesystem::path& path);
    // The same for a text that `name` stands for in messages.
    static ConfigFile Parse(std::string_view text, std::string name);

    ConfigFile(ConfigFile&&) noexcept;
    ~ConfigFile();

    ConfigObject Top() const;
    const std::string& Name() const { return name_; }

    // Sets the text member `name` of the top-level object `object` (adding both as needed), as an
    // option given for one run does before the file is read. An `object` that is there but not an
    // object is left for the reader to refuse.
    void SetText(std::string_view object, std::string_view name, std::string text);

    // The contents as compact JSON with the members in order: the same text for the same
    // settings however the file is laid out.
    std::string CanonicalText() const;

  private:
    ConfigFile(std::unique_ptr<nlohmann::json> document, std::string name);

    std::unique_ptr<nlohmann::json> document_;
    std::string name_;
};

}  // namespace engine
