#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "platform/desktop/scene_shaders.h"
#include "platform/desktop/ui_shaders.h"

namespace {

// The types of a shader's `in` declarations, in order.
std::vector<std::string> InputTypes(const std::string& source) {
    static const std::regex kInput(R"(^in (\w+) \w+;)", std::regex::multiline);
    std::vector<std::string> types;
    for (std::sregex_iterator it(source.begin(), source.end(), kInput), end; it != end; ++it) {
        types.push_back((*it)[1]);
    }
    return types;
}

// A software rasteriser builds one triangle-setup routine per set of fragment inputs, at
// start-up: the UI's fragment stage declares the world's, and reads the pixel's position too.
TEST(ShaderInputsTest, TheUiFragmentStageTakesInputsOfTheWorldsLayout) {
    using namespace engine::desktop::shaders;
    const std::vector<std::string> world = InputTypes(kSceneFragment);
    EXPECT_EQ(world, (std::vector<std::string>{"vec3", "vec3", "vec2"}));
    EXPECT_EQ(InputTypes(kUiFragment), world);
    for (const char* source : {kSceneFragment, kUiFragment}) {
        EXPECT_NE(std::string(source).find("gl_FragCoord.xy"), std::string::npos) << source;
    }
}

}  // namespace
