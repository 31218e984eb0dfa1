// The UI's type in a real window: bold is a heavier face of its own, so the enclosed counters of
// dense Chinese glyphs stay open at the sizes the screens use.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "tests/desktop/window_fixture.h"

namespace {

using engine::Rect;

struct Mask {
    std::vector<bool> ink;
    int width = 0;
    int height = 0;
    bool At(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)]; }
};

// Regions of background that the ink closes in on every side, of at least `minArea` pixels: the
// counters of the glyphs (smaller specks are the blending at the joints of strokes).
int Counters(const Mask& mask, int minArea) {
    std::vector<bool> seen(mask.ink.size(), false);
    auto index = [&](int x, int y) { return static_cast<std::size_t>(y * mask.width + x); };
    auto fill = [&](int x0, int y0) {
        bool open = false;
        int area = 0;
        std::deque<std::pair<int, int>> todo{{x0, y0}};
        seen[index(x0, y0)] = true;
        while (!todo.empty()) {
            auto [x, y] = todo.front();
            todo.pop_front();
            ++area;
            if (x == 0 || y == 0 || x == mask.width - 1 || y == mask.height - 1) open = true;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= mask.width || ny >= mask.height) continue;
                if (mask.At(nx, ny) || seen[index(nx, ny)]) continue;
                seen[index(nx, ny)] = true;
                todo.push_back({nx, ny});
            }
        }
        return !open && area >= minArea;
    };
    int counters = 0;
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            if (!mask.At(x, y) && !seen[index(x, y)] && fill(x, y)) ++counters;
        }
    }
    return counters;
}

class TypeTest : public WindowTest {
  protected:
    // The title drawn alone at a size and weight, as a mask of its ink.
    Mask Glyphs(const std::string& text, int size, bool bold) {
        scene->score->text.clear();
        scene->subtitle->text.clear();
        engine::Text& title = *scene->title;
        title.text = text;
        title.fontSize = size;
        title.bold = bold;
        title.GetComponent<engine::RectTransform>()->sizeDelta = {700, 320};
        Frame();
        Rect box = ScreenRect(title);
        return {BrightMask(Shot(), box, 0.6f), static_cast<int>(box.width),
                static_cast<int>(box.height)};
    }
    int Ink(const Mask& mask) {
        return static_cast<int>(std::count(mask.ink.begin(), mask.ink.end(), true));
    }
};

TEST_F(TypeTest, BoldGlyphsAreHeavierAndKeepTheirCountersOpen) {
    // 器 and 品 close many small counters, 回 two large ones.
    for (const char* glyph : {"器", "品", "回"}) {
        for (int size : {40, 110, 240}) {
            SCOPED_TRACE(std::string(glyph) + " at " + std::to_string(size) + " px");
            int minArea = std::max(3, size * size / 2000);
            Mask regular = Glyphs(glyph, size, false);
            Mask bold = Glyphs(glyph, size, true);
            EXPECT_GT(Ink(bold), Ink(regular) * 6 / 5);
            EXPECT_GE(Counters(regular, minArea), 2);
            EXPECT_EQ(Counters(bold, minArea), Counters(regular, minArea));
        }
    }
}

}  // namespace
