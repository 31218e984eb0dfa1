/*
 * Writes a string to a text widget, looking the widget up first when given an object.
 */
#include "shell/c_extension.h"

void CExtension::SetText(engine::SceneObject& obj, const std::string& value) {
    if (auto* text = obj.GetComponent<engine::Text>()) SetText(*text, value);
}

void CExtension::SetText(engine::Text& text, const std::string& value) {
    text.SetText(value);
}
