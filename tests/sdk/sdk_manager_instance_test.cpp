#include <gtest/gtest.h>

#include <stdexcept>

#include "flavour/game_config.h"
#include "platform/scene_object.h"
#include "platform/world.h"
#include "sdk/sdk_manager.h"
#include "tests/sdk/engine_fixture.h"

namespace {

int Objects() {
    return engine::World::Get().LiveObjectCount();
}

using SdkManagerInstanceTest = pipeball::testing::EngineTest;

// The facade is made once its configuration has been read: a failed read leaves nothing behind
// and the next call tries again; once made, every call returns the same one.
TEST_F(SdkManagerInstanceTest, IsCreatedOnlyAfterItsConfigurationIsRead) {
    GameConfig::Forget();
    const int before = Objects();
    EXPECT_THROW(SDKManager::Instance(), std::exception);
    EXPECT_THROW(SDKManager::Instance(), std::exception);
    EXPECT_EQ(Objects(), before);
    EXPECT_EQ(engine::SceneObject::Find(SDKManager::kObjectName), nullptr);

    GameConfig config;
    config.advertPacing = {.interstitialDelaySeconds = 1.5f, .splashIntervalSeconds = 12};
    GameConfig::Use(config);
    SDKManager* facade = SDKManager::Instance();
    EXPECT_EQ(SDKManager::Instance(), facade);
    EXPECT_EQ(engine::SceneObject::Find(SDKManager::kObjectName), &facade->Object());
    EXPECT_FLOAT_EQ(facade->intersDelay, 1.5f);
    EXPECT_EQ(facade->splashInterval, 12);
}

}  // namespace
