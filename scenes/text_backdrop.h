#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui/text.h"

namespace scenes {

// A backing picture (a dark pill) behind a one-line text label that moves and fades, such as the
// floating prompt: it stands where the label stands, as wide as the text, fades with it (a
// frame behind a label that tweens, which no eye catches) and is not drawn while the label is
// empty. It lies under the label's parent just before the label,
// so that it is drawn under it.
class TextBackdrop : public engine::ComponentOf<TextBackdrop> {
  public:
    engine::Ref<engine::Text> label;
    engine::Vec2 padding{30.0f, 12.0f};  // canvas units round the text

    void OnStart() override;
    void OnFrame() override;

  private:
    float alpha_ = 1.0f;  // the picture's own alpha, under the label's
};

}  // namespace scenes
