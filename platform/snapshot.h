#pragma once

#include <memory>
#include <vector>

#include "platform/ref.h"

namespace engine {

// Walks `items` (pointers or owning pointers to T) as they were when the walk began, calling
// `visit` for each one that is still alive when its turn comes. Every place that hands control
// to game code while walking a list (hooks, messages, trigger contacts, UI clicks) walks it this
// way, so a handler may add or destroy components and objects, spawn a template or load a scene:
// the walk neither follows a list that moved nor visits what was destroyed meanwhile.
template <typename T, typename Items, typename Visit>
void ForEachAlive(const Items& items, Visit&& visit) {
    std::vector<Ref<T>> snapshot;
    snapshot.reserve(items.size());
    for (const auto& item : items) snapshot.emplace_back(std::to_address(item));
    for (const Ref<T>& ref : snapshot) {
        if (T* item = ref.Get()) visit(*item);
    }
}

}  // namespace engine
