/*
 * Copies the engine's settings out and writes them back later, each with its own type. Keep
 * replaces whatever was held before, and PutBack can be repeated, as it leaves the copy as it is.
 */
#include "balance/kept_store.h"

#include "platform/settings.h"

namespace balance {

using engine::Settings;

void KeptStore::Keep() {
    entries_.clear();
    for (const std::string& key : Settings::Keys()) {
        // The kind picks the getter, and so the type the variant holds, which later picks the
        // setter. Each listed key must have a kind, as the result is dereferenced unchecked.
        switch (*Settings::KindOf(key)) {
            case Settings::Kind::Int:
                entries_.push_back({key, Settings::GetInt(key)});
                break;
            case Settings::Kind::Float:
                entries_.push_back({key, Settings::GetFloat(key)});
                break;
            case Settings::Kind::String:
                entries_.push_back({key, Settings::GetString(key)});
                break;
        }
    }
}

void KeptStore::PutBack() const {
    for (const Entry& entry : entries_) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // The decay above strips const and the reference; without it no comparison would
                // match and every value would go to SetString.
                if constexpr (std::is_same_v<T, int>) {
                    Settings::SetInt(entry.key, value);
                } else if constexpr (std::is_same_v<T, float>) {
                    Settings::SetFloat(entry.key, value);
                } else {
                    Settings::SetString(entry.key, value);
                }
            },
            entry.value);
    }
}

}  // namespace balance
