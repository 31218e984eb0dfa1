#include "platform/desktop/bloom_pass.h"

#include <algorithm>
#include <string>

#include "platform/desktop/bloom_shaders.h"

namespace engine::desktop {
namespace {

// How much of each halo, tight to wide, is laid over the frame.
const Vec3 kStrength{0.35f, 0.45f, 0.55f};

int Reduced(int size, int by) {
    return std::max(1, (size + by - 1) / by);
}

}  // namespace

BloomPass::~BloomPass() {
    FreeTargets();
    if (vertexArray_) gl::DeleteVertexArrays(1, &vertexArray_);
}

bool BloomPass::Init(ProgramCache& programs, std::string& error) {
    if (!extract_.Build(shaders::kBloomVertex, shaders::kBloomExtractFragment, programs, error) ||
        !blur_.Build(shaders::kBloomVertex, shaders::kBloomBlurFragment, programs, error) ||
        !compose_.Build(shaders::kBloomVertex, shaders::kBloomComposeFragment, programs, error)) {
        return false;
    }
    // The core profile draws nothing without a vertex array, even one with no attributes.
    gl::GenVertexArrays(1, &vertexArray_);
    return true;
}

bool BloomPass::Resize(std::pair<int, int> frame, std::pair<int, int> window) {
    FreeTargets();
    // A window shrunk to nothing still gets targets (of a pixel), for when it comes back.
    bool made = frame_.Make(frame.first, frame.second, true);
    int by = 2;
    for (Halo& halo : halos_) {
        const int width = Reduced(window.first, by);
        const int height = Reduced(window.second, by);
        made =
            made && halo.glow.Make(width, height, false) && halo.across.Make(width, height, false);
        by *= 2;
    }
    if (!made) FreeTargets();
    return made;
}

void BloomPass::FreeTargets() {
    frame_.Free();
    for (Halo& halo : halos_) {
        halo.glow.Free();
        halo.across.Free();
    }
}

void BloomPass::DrawInto(const Target& target) {
    target.Bind();
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

// Across, then down. Steps are the halo's own texels: the pass from a larger target takes it
// down and blurs it at once, each filtered tap averaging the larger one's texels around it.
void BloomPass::Blur(const Target& from, Halo& into) {
    blur_.Set("uStep", Vec2(1.0f / into.across.width, 0));
    gl::BindTexture(GL_TEXTURE_2D, from.texture);
    DrawInto(into.across);
    blur_.Set("uStep", Vec2(0, 1.0f / into.glow.height));
    gl::BindTexture(GL_TEXTURE_2D, into.across.texture);
    DrawInto(into.glow);
}

void BloomPass::Compose(int width, int height) {
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    gl::BindVertexArray(vertexArray_);
    gl::ActiveTexture(GL_TEXTURE0);

    // The glowing light, at half size, into the first halo's glow, which is then blurred in place
    // (through its other target); each smaller halo starts from the one before.
    extract_.Use();
    extract_.Set("uFrame", 0);
    extract_.Set("uTexel", Vec2(1.0f / frame_.width, 1.0f / frame_.height));
    gl::BindTexture(GL_TEXTURE_2D, frame_.texture);
    DrawInto(halos_[0].glow);
    blur_.Use();
    blur_.Set("uSource", 0);
    Blur(halos_[0].glow, halos_[0]);
    for (std::size_t i = 1; i < kHalos; ++i) Blur(halos_[i - 1].glow, halos_[i]);

    compose_.Use();
    compose_.Set("uFrame", 0);
    compose_.Set("uStrength", kStrength);
    gl::BindTexture(GL_TEXTURE_2D, frame_.texture);
    for (std::size_t i = 0; i < kHalos; ++i) {
        const auto unit = static_cast<int>(i + 1);
        compose_.Set(("uHalos[" + std::to_string(i) + "]").c_str(), unit);
        gl::ActiveTexture(GL_TEXTURE0 + unit);
        gl::BindTexture(GL_TEXTURE_2D, halos_[i].glow.texture);
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::Viewport(0, 0, width, height);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);

    for (std::size_t i = kHalos; i > 0; --i) {
        gl::ActiveTexture(GL_TEXTURE0 + static_cast<int>(i));
        gl::BindTexture(GL_TEXTURE_2D, 0);
    }
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindVertexArray(0);
}

}  // namespace engine::desktop
