/*
 * Checks that restoring a settings snapshot undoes whatever was done to the store after it was
 * taken. Each case fills an in-memory store, takes the snapshot, applies one change and restores,
 * comparing StoreBytes text from before and after.
 */
#include "autoplay/settings_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/settings.h"
#include "tests/attract/store_bytes.h"

namespace {

using engine::Settings;

struct Change {
    const char* name;
    std::function<void()> apply;
};

class SnapshotRestore : public testing::TestWithParam<Change> {
  protected:
    void SetUp() override {
        Settings::OpenInMemory();
        Settings::SetInt("best_score", 120);
        // Negative zero equals 0.0f under ==, so only a comparison of bits can tell whether its
        // sign came back.
        Settings::SetFloat("volume", -0.0f);
        Settings::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        Settings::SetString("Curr_ball", "c2NyYW1ibGVk");
        // The explicit length 3 keeps the zero byte and what follows; a plain literal would end at
        // the zero.
        Settings::SetString("raw", std::string("\xff\x00\x01", 3));
    }
    void TearDown() override { Settings::OpenInMemory(); }
};

TEST_P(SnapshotRestore, PutsTheStoreBackByteForByte) {
    const std::string before = StoreBytes();
    const autoplay::SettingsSnapshot snapshot = autoplay::SettingsSnapshot::Take();
    GetParam().apply();
    // A change that left the store as it was would let the last check pass without Restore doing
    // anything.
    ASSERT_NE(StoreBytes(), before);
    snapshot.Restore();
    EXPECT_EQ(StoreBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SnapshotRestore,
    testing::Values(Change{"AddedKeyIsDeleted", [] { Settings::SetInt("RePlayRuby", 3); }},
                    Change{"ChangedIntComesBack", [] { Settings::SetInt("best_score", 121); }},
                    Change{"KindComesBack", [] { Settings::SetString("best_score", "120"); }},
                    Change{"DeletedKeyComesBack", [] { Settings::DeleteKey("Curr_ball"); }},
                    Change{"NegativeZeroStaysNegative", [] { Settings::SetFloat("volume", 0.0f); }},
                    Change{"BytesThatAreNoText", [] { Settings::SetString("raw", "\xff"); }},
                    Change{"EverythingDeleted", [] { Settings::DeleteAll(); }}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

}  // namespace
