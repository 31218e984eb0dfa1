#pragma once

#include <string>

#include "platform/desktop/picture_cache.h"
#include "platform/desktop/shader_program.h"
#include "platform/desktop/text_renderer.h"
#include "platform/desktop/ui_draw_list.h"

namespace engine::desktop {

// Draws the UI over the world: every canvas scaled from its reference size to the window.
class UiRenderer {
  public:
    // Corner radius of the "rounded" sprite, in canvas units (less for small boxes).
    static constexpr float kCornerRadius = 24.0f;

    UiRenderer(PictureCache& pictures, TextRenderer& texts) : pictures_(pictures), texts_(texts) {}
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    bool Init(std::string& error);
    void Draw(int width, int height);

  private:
    void DrawItem(const UiItem& item);
    void DrawPicture(const UiItem& item);
    void DrawText(const UiItem& item);
    void Quad(const Rect& rect, const Color& color, GLuint texture, int shape, float radius);
    void Clip(const Rect& clip);

    PictureCache& pictures_;
    TextRenderer& texts_;
    ShaderProgram program_;
    Texture white_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
};

}  // namespace engine::desktop
