// Tiles screenshots into one picture, each shrunk to fit a square cell: tools/contact-sheet.sh
// uses it to show every screen of the game at a glance.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/desktop/pixels.h"

namespace {

using engine::desktop::Pixels;

constexpr int kCell = 420;
// The gap separates the cells and also runs round the outside of the sheet.
constexpr int kGap = 16;
constexpr std::uint8_t kBackdrop = 40;

// Every pixel of the cell averages the block of the picture under it.
void Paste(const Pixels& picture, Pixels& sheet, int left, int top) {
    // The smaller ratio lets the whole picture fit: 720 x 1280 gives 0.328 and becomes 236 x 420.
    // A picture smaller than the cell is enlarged.
    const float scale = std::min(static_cast<float>(kCell) / picture.width,
                                 static_cast<float>(kCell) / picture.height);
    const int width = std::max(1, static_cast<int>(picture.width * scale));
    const int height = std::max(1, static_cast<int>(picture.height * scale));
    // Centres the picture in its cell; the 236 wide one moves right by 92.
    left += (kCell - width) / 2;
    top += (kCell - height) / 2;
    for (int y = 0; y < height; ++y) {
        const int y0 = static_cast<int>(y / scale);
        // At scale 0.328, output row 0 covers source rows 0 to 2. When enlarging, the block could
        // round to nothing, so it is kept at least one row tall.
        const int y1 = std::max(y0 + 1, static_cast<int>((y + 1) / scale));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(x / scale);
            const int x1 = std::max(x0 + 1, static_cast<int>((x + 1) / scale));
            unsigned sum[4] = {0, 0, 0, 0};
            unsigned count = 0;
            // Rounding can carry a block past the picture's edge, so both loops stop there.
            for (int sy = y0; sy < std::min(y1, picture.height); ++sy) {
                for (int sx = x0; sx < std::min(x1, picture.width); ++sx) {
                    const auto* p =
                        &picture.rgba[static_cast<std::size_t>(sy * picture.width + sx) * 4];
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
                    ++count;
                }
            }
            auto* out =
                &sheet.rgba[static_cast<std::size_t>((top + y) * sheet.width + left + x) * 4];
            // The divisor of at least 1 avoids dividing by zero should a block hold no pixels.
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>(sum[c] / std::max(1u, count));
            out[3] = 255;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png COLUMNS PICTURE...\n");
        return 2;
    }
    // Text that is not a number reads as 0 and so gives one column.
    const int columns = std::max(1, std::atoi(argv[2]));
    std::vector<Pixels> pictures;
    for (int i = 3; i < argc; ++i) {
        Pixels picture = Pixels::LoadPicture(argv[i]);
        // A width of zero marks a failed load; one unreadable picture ends the run before any
        // sheet is written.
        if (picture.width == 0) {
            std::fprintf(stderr, "contact_sheet: cannot read %s\n", argv[i]);
            return 1;
        }
        pictures.push_back(std::move(picture));
    }
    const int count = static_cast<int>(pictures.size());
    // Rounds up so that a part-filled row counts: 7 pictures in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    Pixels sheet;
    // With fewer pictures than columns the sheet is only as wide as they need: two give 16 + 2 *
    // 436 = 888.
    sheet.width = kGap + std::min(columns, count) * (kCell + kGap);
    sheet.height = kGap + rows * (kCell + kGap);
    sheet.rgba.assign(static_cast<std::size_t>(sheet.width * sheet.height) * 4, kBackdrop);
    // The fill above put the backdrop's grey into alpha too, so alpha is set back to opaque.
    for (std::size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
    for (int i = 0; i < count; ++i) {
        // Fills row by row: with 3 columns, picture 4 goes to column 1 of row 1, at 452, 452.
        Paste(pictures[static_cast<std::size_t>(i)], sheet, kGap + (i % columns) * (kCell + kGap),
              kGap + (i / columns) * (kCell + kGap));
    }
    return sheet.SavePng(argv[1]) ? 0 : 1;
}
