#include "platform/desktop/ui_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/ui_shaders.h"

namespace engine::desktop {
namespace {

enum ShaderShape { kTextured = 0, kRoundedBox = 1, kDisc = 2 };

// The largest rectangle of the picture's proportions that fits in `box`, centred.
Rect FitAspect(const Rect& box, const Texture& texture) {
    float aspect = static_cast<float>(texture.width) / static_cast<float>(texture.height);
    float width = std::min(box.width, box.height * aspect);
    float height = width / aspect;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

}  // namespace

UiRenderer::~UiRenderer() {
    FreeTexture(white_);
    if (vertexBuffer_) gl::DeleteBuffers(1, &vertexBuffer_);
    if (vertexArray_) gl::DeleteVertexArrays(1, &vertexArray_);
}

bool UiRenderer::Init(std::string& error) {
    white_ = WhiteTexture();
    static const float kCorners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    gl::GenVertexArrays(1, &vertexArray_);
    gl::BindVertexArray(vertexArray_);
    gl::GenBuffers(1, &vertexBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof kCorners, kCorners, GL_STATIC_DRAW);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    gl::BindVertexArray(0);
    return program_.Build(shaders::kUiVertex, shaders::kUiFragment, error);
}

void UiRenderer::Draw(int width, int height) {
    auto items = BuildUiList(width, height);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::Enable(GL_SCISSOR_TEST);
    program_.Use();
    program_.Set("uScreen", Vec2(static_cast<float>(width), static_cast<float>(height)));
    program_.Set("uTexture", 0);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(vertexArray_);
    for (const UiItem& item : items) DrawItem(item);
    gl::BindVertexArray(0);
    gl::Disable(GL_SCISSOR_TEST);
    gl::Disable(GL_BLEND);
    texts_.EndFrame();
}

void UiRenderer::Clip(const Rect& clip) {
    auto x0 = static_cast<GLint>(std::floor(clip.x));
    auto y0 = static_cast<GLint>(std::floor(clip.y));
    auto x1 = static_cast<GLint>(std::ceil(clip.x + clip.width));
    auto y1 = static_cast<GLint>(std::ceil(clip.y + clip.height));
    gl::Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void UiRenderer::Quad(const Rect& rect, const Color& color, GLuint texture, int shape,
                      float radius) {
    program_.Set("uRect", Vec4(rect.x, rect.y, rect.width, rect.height));
    program_.Set("uColor", color);
    program_.Set("uShape", shape);
    program_.Set("uSize", Vec2(rect.width, rect.height));
    program_.Set("uRadius", radius);
    gl::BindTexture(GL_TEXTURE_2D, texture ? texture : white_.id);
    gl::DrawArrays(GL_TRIANGLES, 0, 6);
}

void UiRenderer::DrawItem(const UiItem& item) {
    Clip(item.clip);
    switch (item.shape) {
        case UiShape::Solid:
            Quad(item.rect, item.color, white_.id, kTextured, 0);
            break;
        case UiShape::Rounded: {
            float radius = std::min(std::min(item.rect.width, item.rect.height) / 2,
                                    kCornerRadius * item.scale);
            Quad(item.rect, item.color, white_.id, kRoundedBox, radius);
            break;
        }
        case UiShape::Circle:
            Quad(item.rect, item.color, white_.id, kDisc, 0);
            break;
        case UiShape::Picture:
            DrawPicture(item);
            break;
        case UiShape::Text:
            DrawText(item);
            break;
    }
}

void UiRenderer::DrawPicture(const UiItem& item) {
    const Texture& texture = pictures_.Get(item.image->sprite);
    if (!texture.id) {
        // A missing picture still shows where it belongs, as a plain box in its colour.
        Quad(item.rect, item.color, white_.id, kTextured, 0);
        return;
    }
    Rect rect = item.image->preserveAspect ? FitAspect(item.rect, texture) : item.rect;
    Quad(rect, item.color, texture.id, kTextured, 0);
}

void UiRenderer::DrawText(const UiItem& item) {
    for (const TextLineQuad& line : texts_.Layout(*item.text, item.rect, item.scale, item.clip)) {
        Quad(line.rect, item.color, line.texture->id, kTextured, 0);
    }
}

}  // namespace engine::desktop
