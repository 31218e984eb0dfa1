/*
 * Wires two buttons to one page when the object is created. In other flavours the whole object is
 * switched off before any child is looked up, so the children are required only where the panel is
 * used.
 */
#include "shell/helper_panel.h"

#include <stdexcept>
#include <string>

#include "flavour/version.h"
#include "platform/transform.h"

namespace {

// Throws on a missing child, naming the panel and the path, so callers can use the reference
// without a check.
engine::SceneObject& Child(engine::SceneObject& panel, const std::string& path) {
    engine::Transform* child = panel.GetTransform().Find(path);
    if (!child) throw std::logic_error(panel.Path() + " has no " + path);
    return child->Object();
}

engine::Button& ButtonAt(engine::SceneObject& panel, const std::string& path) {
    auto* button = Child(panel, path).GetComponent<engine::Button>();
    if (!button) throw std::logic_error(panel.Path() + "/" + path + " is no button");
    return *button;
}

}  // namespace

void HelperPanel::OnCreate() {
    if (!Version::IsOppo() && !Version::IsVivo()) {
        Object().SetActive(false);
        return;
    }
    m_btnHelp = ButtonAt(Object(), "BtnHelp");
    m_btnReturn = ButtonAt(Object(), "Panel/Image/BtnReturn");
    m_objPanel = Child(Object(), "Panel");
    for (engine::Button* button : {m_btnHelp.Get(), m_btnReturn.Get()}) {
        // The pointer is captured by value: each handler keeps its own button, which is how
        // OnClickBtn tells the two apart.
        button->onClick.Add(
            *this, [this, button] { OnClickBtn(button); }, "HelperPanel.OnClickBtn");
    }
    m_objPanel->SetActive(false);
}

void HelperPanel::OnClickBtn(const engine::Button* btn) {
    if (btn == m_btnHelp.Get()) m_objPanel->SetActive(true);
    if (btn == m_btnReturn.Get()) m_objPanel->SetActive(false);
}
