#pragma once

#include "platform/component.h"

// On the desktop, the back key (Escape) on a screen with no dialog up offers the quit dialog. On
// a phone the channel's own exit prompt answers the back key instead.
class QuitOnBack : public engine::ComponentOf<QuitOnBack> {
  public:
    void OnFrame() override;
};
