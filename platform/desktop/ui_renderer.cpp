/*
 * Turns the UI's items into plain quads and draws them with one shader, one unit square and one
 * draw call per quad. Prepare rebuilds frame_ from the item list, has the afterimages compose the
 * final sequence into composed_, and writes that sequence to the frame record. Draw reads only
 * composed_ and screen_, so it needs a Prepare before it, and a caller may skip it when the record
 * shows no change. Init has to succeed first, with the GL context current.
 */
#include "platform/desktop/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/ui_shaders.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace engine::desktop {
namespace {

// The largest rectangle of the picture's proportions that fits in `box`, centred.
Rect FitAspect(const Rect& box, const Texture& texture) {
    float aspect = static_cast<float>(texture.width) / static_cast<float>(texture.height);
    // A square picture in a 200 by 100 box gets width min(200, 100 * 1) = 100 and height 100, and
    // starts 50 pixels in from the left.
    float width = std::min(box.width, box.height * aspect);
    float height = width / aspect;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

void Record(const Rect& rect, FrameRecord& record) {
    record.Add(rect.x);
    record.Add(rect.y);
    record.Add(rect.width);
    record.Add(rect.height);
}

// Whatever alters a quad's look has to be added here: a change the record does not hold would not
// cause the window to draw again.
void Record(const UiQuad& quad, FrameRecord& record) {
    Record(quad.rect, record);
    record.Add(quad.color);
    Record(quad.clip, record);
    record.Add(quad.texture);
    record.Add(quad.fill);
    record.Add(quad.radius);
}

}  // namespace

UiRenderer::~UiRenderer() {
    FreeTexture(white_);
    if (vertexBuffer_) gl::DeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) gl::DeleteVertexArrays(1, &vertexArray_);
}

bool UiRenderer::Init(ProgramCache& programs, std::string& error) {
    white_ = WhiteTexture();
    static const float kCorners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    gl::GenVertexArrays(1, &vertexArray_);
    gl::BindVertexArray(vertexArray_);
    gl::GenBuffers(1, &vertexBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    // Only the corner comes from the buffer. Attributes 1 and 2 stay disabled as arrays, so the
    // constant values DrawQuad sets apply to all six vertices.
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    gl::BindVertexArray(0);
    return program_.Build(shaders::kUiVertex, shaders::kUiFragment, programs, error);
}

void UiRenderer::Prepare(int width, int height, FrameRecord& record) {
    frame_.Clear();
    firstQuadOfItem_.clear();
    for (const UiItem& item : BuildUiList(width, height, &frame_.spans)) {
        // Items and quads do not match one to one, since a text gives a quad per line. A solid, a
        // three-line text and a picture start at 0, 1 and 4.
        firstQuadOfItem_.push_back(static_cast<std::uint32_t>(frame_.quads.size()));
        AddItem(item);
    }
    // The closing entry (5 in that example) lets the last item's quads end where a next item's
    // would begin.
    firstQuadOfItem_.push_back(static_cast<std::uint32_t>(frame_.quads.size()));
    frame_.spans.Reindex(firstQuadOfItem_);
    afterimages_.Advance(Time::RealTime(), width, height, SceneManager::LoadCount());
    composed_.clear();
    afterimages_.Compose(frame_, [this](const UiQuad& quad) { composed_.push_back(quad); });
    // This frame is remembered only after Compose, which therefore works from what earlier frames
    // left.
    afterimages_.Remember(frame_);
    texts_.EndFrame();
    screen_ = Vec2(static_cast<float>(width), static_cast<float>(height));
    record.Add(screen_);
    for (const UiQuad& quad : composed_) Record(quad, record);
}

void UiRenderer::Draw() {
    // All quads lie at the same depth, so their order in composed_ alone decides what covers what.
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: half-transparent over 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::Enable(GL_SCISSOR_TEST);
    program_.Use();
    program_.Set("uScreen", screen_);
    program_.Set("uTexture", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(vertexArray_);
    for (const UiQuad& quad : composed_) DrawQuad(quad);
    gl::BindVertexArray(0);
    // Left on, the scissor would confine the next frame's clear to the last quad's clip.
    gl::Disable(GL_SCISSOR_TEST);
    gl::Disable(GL_BLEND);
}

// Rounds outwards so that partly covered pixels stay: x 10.4 and width 5.2 give columns 10 to 16.
// A negative size is a GL error that would leave the previous quad's scissor in force, hence the
// floor of 0.
void UiRenderer::Clip(const Rect& clip) {
    auto x0 = static_cast<GLint>(std::floor(clip.x));
    auto y0 = static_cast<GLint>(std::floor(clip.y));
    auto x1 = static_cast<GLint>(std::ceil(clip.x + clip.width));
    auto y1 = static_cast<GLint>(std::ceil(clip.y + clip.height));
    gl::Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void UiRenderer::DrawQuad(const UiQuad& quad) {
    Clip(quad.clip);
    program_.Set("uRect", Vec4(quad.rect.x, quad.rect.y, quad.rect.width, quad.rect.height));
    gl::VertexAttrib4f(1, quad.color.r, quad.color.g, quad.color.b, quad.color.a);
    gl::VertexAttrib4f(2, quad.rect.width, quad.rect.height, 0, 1);
    // The enum's values are the numbers the fragment shader compares uShape with, so the two must
    // change together.
    program_.Set("uShape", static_cast<int>(quad.fill));
    program_.Set("uCentre",
                 Vec2(quad.rect.x + quad.rect.width / 2, quad.rect.y + quad.rect.height / 2));
    program_.Set("uRadius", quad.radius);
    gl::BindTexture(GL_TEXTURE_2D, quad.texture ? quad.texture : white_.id);
    gl::DrawArrays(GL_TRIANGLES, 0, 6);
}

void UiRenderer::Add(const UiItem& item, const Rect& rect, GLuint texture, QuadFill fill,
                     float radius) {
    frame_.quads.push_back({rect, item.color, item.clip, texture, fill, radius});
}

void UiRenderer::AddItem(const UiItem& item) {
    switch (item.shape) {
        case UiShape::Solid:
            Add(item, item.rect, 0, QuadFill::Textured, 0);
            break;
        case UiShape::Rounded: {
            // Past half the shorter side the shader's inner box would turn negative. At scale 1 a
            // 100 by 30 box gets 15, not 24, and so has fully round ends.
            float radius = std::min(std::min(item.rect.width, item.rect.height) / 2,
                                    kCornerRadius * item.scale);
            Add(item, item.rect, 0, QuadFill::RoundedBox, radius);
            break;
        }
        case UiShape::Circle:
            Add(item, item.rect, 0, QuadFill::Disc, 0);
            break;
        case UiShape::Picture:
            AddPicture(item);
            break;
        case UiShape::Text:
            AddText(item);
            break;
    }
}

void UiRenderer::AddPicture(const UiItem& item) {
    const Texture& texture = pictures_.Get(item.image->sprite);
    if (!texture.id) {
        // A missing picture still shows where it belongs, as a plain box in its colour.
        Add(item, item.rect, 0, QuadFill::Textured, 0);
        return;
    }
    Rect rect = item.image->preserveAspect ? FitAspect(item.rect, texture) : item.rect;
    Add(item, rect, texture.id, QuadFill::Textured, 0);
}

void UiRenderer::AddText(const UiItem& item) {
    // A line's texture outlives an afterimage that draws it again: the text cache keeps what was
    // used for TextRenderer::kUnusedFrames frames.
    for (const TextLineQuad& line : texts_.Layout(*item.text, item.rect, item.scale, item.clip)) {
        Add(item, line.rect, line.texture->id, QuadFill::Textured, 0);
    }
}

}  // namespace engine::desktop
