#pragma once

#include <string>

#include "platform/desktop/frame_record.h"
#include "platform/desktop/picture_cache.h"
#include "platform/desktop/shader_program.h"
#include "platform/desktop/text_renderer.h"
#include "platform/desktop/ui_afterimages.h"
#include "platform/desktop/ui_draw_list.h"
#include "platform/desktop/ui_quad.h"

namespace engine::desktop {

// Draws the UI over the world: every canvas scaled from its reference size to the window, and
// the pictures of the panels that have just closed on their way out.
class UiRenderer {
  public:
    // Corner radius of the "rounded" sprite, in canvas units (less for small boxes).
    static constexpr float kCornerRadius = 24.0f;

    UiRenderer(PictureCache& pictures, TextRenderer& texts) : pictures_(pictures), texts_(texts) {}
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer();

    bool Init(ProgramCache& programs, std::string& error);
    // Works out the UI's frame (afterimages included), writing what it would draw into `record`;
    // Draw then draws it.
    void Prepare(int width, int height, FrameRecord& record);
    void Draw();

  private:
    void AddItem(const UiItem& item);
    void AddPicture(const UiItem& item);
    void AddText(const UiItem& item);
    void Add(const UiItem& item, const Rect& rect, GLuint texture, QuadFill fill, float radius);
    void DrawQuad(const UiQuad& quad);
    void Clip(const Rect& clip);

    PictureCache& pictures_;
    TextRenderer& texts_;
    ShaderProgram program_;
    Texture white_;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    UiFrame frame_;
    std::vector<UiQuad> composed_;  // the prepared frame's quads in drawing order
    Vec2 screen_{0.0f};
    std::vector<std::uint32_t> firstQuadOfItem_;
    UiAfterimages afterimages_;
};

}  // namespace engine::desktop
