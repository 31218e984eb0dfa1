// Text resources (the privacy policy and the user agreement) come as files that a publisher
// writes: any bytes at all load and break into lines that lose no character and fit the box,
// whatever the box's width.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/assets.h"
#include "platform/desktop/text_layout.h"
#include "platform/log.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// In a folder of the process's own, removed when it ends: a replay in every test run leaves
// nothing behind.
fs::path ScratchAssets() {
    engine::Log::SetQuiet(true);
    static const TempDir scratch;
    fs::create_directories(scratch.Path() / "texts");
    engine::Assets::SetRoot(scratch.Path());
    return scratch.Path();
}

// What a line break may drop: the spaces where it breaks and the line ends themselves.
std::string Printed(std::string_view text) {
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') kept += c;
    }
    return kept;
}

std::size_t SequenceLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path root = ScratchAssets();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(root / "texts" / "隐私政策.txt", std::ios::binary | std::ios::trunc) << bytes;
    const auto text = engine::TextResources::Load("隐私政策");
    if (!text || *text != bytes) __builtin_trap();

    // One unit per byte, so that a width is a number of bytes.
    const engine::desktop::MeasureText measure = [](std::string_view piece) {
        return static_cast<float>(piece.size());
    };
    for (float width : {1.0f, 7.0f, 40.0f}) {
        std::string joined;
        for (const std::string& line : engine::desktop::BreakLines(*text, width, true, measure)) {
            const bool oneCharacter =
                !line.empty() && line.size() <= SequenceLength(static_cast<unsigned char>(line[0]));
            if (measure(line) > width && !oneCharacter) __builtin_trap();
            joined += line;
        }
        if (Printed(joined) != Printed(*text)) __builtin_trap();
    }
    return 0;
}
