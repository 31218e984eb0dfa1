#pragma once

#include "platform/component.h"

// The evaluation panel's component. The run controller shows and hides the panel and wires its
// buttons; this has no behaviour of its own.
class EvaluationPanel : public engine::ComponentOf<EvaluationPanel> {
  public:
    void ShowEvaluationBtn() {}
};
