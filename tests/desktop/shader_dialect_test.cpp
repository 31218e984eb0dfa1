/*
 * Checks the rewrite of the renderer's desktop GLSL into the GLSL ES 3.00 that WebGL 2 takes.
 * ToGlslEs300 swaps a known first line for the ES header and returns other texts as they are.
 * ForThisContext, in a desktop build, hands the text back unchanged.
 */
#include "platform/desktop/shader_dialect.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/desktop/bloom_shaders.h"
#include "platform/desktop/scene_shaders.h"
#include "platform/desktop/stretch_shaders.h"
#include "platform/desktop/ui_shaders.h"

namespace engine::desktop {
namespace {

namespace s = shaders;

constexpr std::string_view kDesktopVersion = "#version 330 core";

// Every text the renderer compiles: in a browser each must take the rewrite, or WebGL refuses it.
TEST(ShaderDialect, EveryShaderBecomesGlslEs300WithItsBodyUnchanged) {
    for (const char* source : {s::kSceneVertex, s::kSceneFragment, s::kUiVertex, s::kUiFragment,
                               s::kBloomVertex, s::kBloomExtractFragment, s::kBloomBlurFragment,
                               s::kBloomComposeFragment, s::kStretchFragment}) {
        const std::string desktop = source;
        ASSERT_TRUE(desktop.starts_with(kDesktopVersion)) << desktop.substr(0, 40);
        const std::string es = ToGlslEs300(desktop);
        EXPECT_TRUE(es.starts_with("#version 300 es\nprecision highp float;\n")) << es;
        // The body starts with the line break that ended the version line, so the check covers
        // everything after the version text itself.
        const std::string body = desktop.substr(kDesktopVersion.size());
        EXPECT_TRUE(es.ends_with(body));
        EXPECT_EQ(es.find("#version 330"), std::string::npos);
    }
}

TEST(ShaderDialect, ATextWithAnotherFirstLineIsLeftForTheCompilerToJudge) {
    // Empty, without a version, with the version only on its second line, and with a space before
    // it: the match must be exact and at the very first character.
    for (const std::string text :
         {"", "void main() {}", "// #version 330 core\n#version 330 core\n",
          " #version 330 core\n"}) {
        EXPECT_EQ(ToGlslEs300(text), text);
    }
}

TEST(ShaderDialect, TheDesktopCompilesTheTextsAsWritten) {
    EXPECT_EQ(ForThisContext(s::kSceneVertex), std::string(s::kSceneVertex));
}

}  // namespace
}  // namespace engine::desktop
