/*
 * Checks how the main scene's camera frames the ball, first by comparing world positions and
 * directions, then by projecting points of the ball's circle onto the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/screen.h"
#include "tests/game_scene_fixture/game_scene_test.h"

using CameraTest = GameSceneTest;

TEST_F(CameraTest, SitsBehindAndAboveTheBallLookingDownTheTube) {
    LoadMain();
    const engine::Camera* camera = engine::Camera::Main().Get();
    ASSERT_NE(camera, nullptr);
    const engine::Transform& eye = camera->GetTransform();
    const engine::Vec3 ball = Game().player->GetTransform().Position();
    EXPECT_LT(eye.Position().z, ball.z);
    EXPECT_GT(eye.Position().y, ball.y);
    // The dot product of two unit vectors is the cosine of their angle, so the view may tilt at
    // most about 18 degrees from the tube's axis.
    EXPECT_GT(glm::dot(eye.TransformDirection({0, 0, 1}), engine::Vec3(0, 0, 1)), 0.95f);
    EXPECT_EQ(engine::Screen::Width(), 720);
    EXPECT_EQ(engine::Screen::Height(), 1280);
}

TEST_F(CameraTest, BallStaysOnScreenAllTheWayRoundTheTube) {
    LoadMain();
    const engine::Camera& camera = *engine::Camera::Main();
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    for (int degrees = 0; degrees < 360; degrees += 10) {
        float a = glm::radians(static_cast<float>(degrees));
        engine::Vec3 screen =
            camera.WorldToScreenPoint({1.6f * std::cos(a), 1.6f * std::sin(a), 0});
        SCOPED_TRACE(degrees);
        // Depth is checked too, since a point behind the camera could still project to coordinates
        // inside the screen.
        EXPECT_GT(screen.z, 0.0f);
        // A margin of 5 percent on each side leaves x from 36 to 684 at a width of 720.
        EXPECT_GT(screen.x, 0.05f * w);
        EXPECT_LT(screen.x, 0.95f * w);
        EXPECT_GT(screen.y, 0.05f * h);
        EXPECT_LT(screen.y, 0.95f * h);
    }
    // Waiting at the bottom of the tube, below the home screen's buttons.
    engine::Vec3 start = camera.WorldToScreenPoint(Game().player->GetTransform().Position());
    // Screen y grows upwards, so the lower part of the screen has the small values: below 512 of
    // 1280.
    EXPECT_LT(start.y, 0.4f * h);
    EXPECT_NEAR(start.x, w / 2, 1.0f);
}
