/*
 * Copies the whole settings store into a map of typed values and later writes it back; the type
 * each value holds picks the setter that restores it.
 */
#include "autoplay/settings_snapshot.h"

#include "platform/settings.h"

namespace autoplay {

SettingsSnapshot SettingsSnapshot::Take() {
    using Kind = engine::Settings::Kind;
    SettingsSnapshot snapshot;
    for (const std::string& key : engine::Settings::Keys()) {
        // The keys come from the store's own list, so kind and string are dereferenced without a
        // check.
        switch (*engine::Settings::KindOf(key)) {
            case Kind::Int:
                snapshot.entries_.emplace(key, engine::Settings::GetInt(key));
                break;
            case Kind::Float:
                snapshot.entries_.emplace(key, engine::Settings::GetFloat(key));
                break;
            case Kind::String:
                snapshot.entries_.emplace(key, *engine::Settings::FindString(key));
                break;
        }
    }
    return snapshot;
}

void SettingsSnapshot::Restore() const {
    for (const std::string& key : engine::Settings::Keys()) {
        // With only "a" in the snapshot, a later "b" goes here; "a" is written below even if
        // deleted meanwhile.
        if (!entries_.contains(key)) engine::Settings::DeleteKey(key);
    }
    // Setting a key that now holds another kind replaces the entry, kind and all.
    for (const auto& [key, value] : entries_) {
        if (const int* number = std::get_if<int>(&value)) {
            engine::Settings::SetInt(key, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            engine::Settings::SetFloat(key, *real);
        } else {
            // Int and float are ruled out by now, so this get cannot throw.
            engine::Settings::SetString(key, std::get<std::string>(value));
        }
    }
}

}  // namespace autoplay
