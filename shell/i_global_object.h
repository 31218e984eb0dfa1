#pragma once

// A process-wide singleton that the global-object manager can release.
class IGlobalObject {
  public:
    virtual ~IGlobalObject() = default;
    virtual void Active() = 0;
    virtual void Release() = 0;
};
