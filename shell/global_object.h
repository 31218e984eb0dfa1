#pragma once

#include <memory>

#include "shell/global_object_manager.h"
#include "shell/i_global_object.h"

// A process-wide singleton built on first use. The instance is stored before Init() runs, so code
// reached from Init() that reads Instance() gets the same object. Release() forgets it; the next
// read of Instance() builds a fresh one.
template <typename T>
class GlobalObject : public IGlobalObject {
  public:
    static T* Instance() {
        if (!_instance) {
            _instance = std::shared_ptr<T>(new T());
            std::shared_ptr<T> built = _instance;
            built->Init();
            GlobalObjectManager::Retain(built);
        }
        return _instance.get();
    }

    virtual void Init() {}
    void Active() override {}
    void Release() override { _instance.reset(); }

  protected:
    GlobalObject() = default;

  private:
    // The manager keeps its own share, so a released instance lives until the manager lets go.
    static inline std::shared_ptr<T> _instance;
};
