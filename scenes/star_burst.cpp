/*
 * Creates the stars as siblings of the source element, starts each a little way out along its own
 * direction, and leaves the flight to a Drift component on each star.
 */
#include "scenes/star_burst.h"

#include <cmath>
#include <numbers>
#include <random>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/count_pop.h"

namespace scenes {

void BurstStars(const engine::SceneObject& from, const StarBurst& look, unsigned seed) {
    auto* rect = from.GetComponent<engine::RectTransform>();
    engine::SceneObject* parent = from.Parent();
    if (!rect || !parent) return;
    // Seeded afresh on each call, so the same seed and look repeat the same burst.
    std::minstd_rand dice(seed);
    std::uniform_real_distribution<float> spread(-0.4f, 0.4f);
    for (int i = 0; i < look.count; ++i) {
        // Seven stars stand about 0.898 radians apart and each shifts by at most 0.4, so
        // neighbours keep their order; from eight stars on, they may cross.
        const float angle =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / look.count + spread(dice);
        const engine::Vec2 direction{std::cos(angle), std::sin(angle)};
        engine::SceneObject& spark = engine::SceneObject::Create("Spark", parent);
        auto& place = spark.AddComponent<engine::RectTransform>();
        place.anchorMin = place.anchorMax = rect->anchorMin;
        place.anchoredPosition = rect->anchoredPosition + direction * 14.0f;
        place.sizeDelta = engine::Vec2(look.size);
        spark.AddComponent<engine::CanvasGroup>();
        auto& star = spark.AddComponent<engine::Image>();
        star.sprite = "icon:star";
        star.preserveAspect = true;
        star.color = look.color;
        star.raycastTarget = false;
        auto& drift = spark.AddComponent<Drift>();
        // The spread of 0.4 times 0.375 gives the 15%: a speed of 160 becomes 136 to 184.
        drift.velocity = direction * look.speed * (1.0f + 0.375f * spread(dice));
        drift.seconds = look.seconds;
    }
}

}  // namespace scenes
