#pragma once

#include <functional>
#include <string>

#include "platform/active_instance.h"
#include "platform/component.h"
#include "platform/ref.h"

// Optional hooks of the scene controllers; `onEnterScene` hears each scene entry by name.
class JobWorker : public engine::ComponentOf<JobWorker> {
  public:
    static inline engine::ActiveInstance<JobWorker> instance;
    std::function<void(const std::string& sceneName)> onEnterScene;

    void OnCreate() override { instance = this; }
};
