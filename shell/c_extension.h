#pragma once

#include <string>

#include "platform/scene_object.h"
#include "platform/ui/text.h"

// Text helpers for scene objects.
class CExtension {
  public:
    // Sets the text of the object's text widget; an object without one is left alone.
    static void SetText(engine::SceneObject& obj, const std::string& value);
    static void SetText(engine::Text& text, const std::string& value);
};
