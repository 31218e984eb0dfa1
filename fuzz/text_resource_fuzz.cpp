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
#include "platform/utf.h"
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

bool IsOneCharacter(std::string_view line) {
    std::size_t at = 0;
    if (!line.empty()) engine::NextCodePoint(line, at);
    return at > 0 && at == line.size();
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
            if (measure(line) > width && !IsOneCharacter(line)) __builtin_trap();
            joined += line;
        }
        if (Printed(joined) != Printed(*text)) __builtin_trap();
    }
    return 0;
}
