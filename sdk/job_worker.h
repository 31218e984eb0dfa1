#pragma once

#include <functional>
#include <string>

#include "platform/active_instance.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "shell/c_utils.h"

// Optional hooks of the game: `onEnterScene` hears each scene entry by name, `onLink2Store` runs
// before the store page opens for a rating.
class JobWorker : public engine::ComponentOf<JobWorker> {
  public:
    static inline engine::ActiveInstance<JobWorker> instance;
    std::function<void(const std::string& sceneName)> onEnterScene;
    std::function<void()> onLink2Store;

    void OnCreate() override {
        instance = this;
        // The rate action lives in the shell, below this layer: it reaches the hook through here.
        CUtils::runLink2Store = [] {
            if (instance && instance->onLink2Store) instance->onLink2Store();
        };
    }
};
