#include "platform/desktop/text_layout.h"

#include "platform/utf.h"

namespace engine::desktop {
namespace {

// Characters a line may break before and after without a space: the CJK blocks and full-width
// forms.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not begin a line.
bool IsClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〉”’…—,.;:?!)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

struct Piece {
    std::string_view text;
    bool isSpace;
};

// Splits a paragraph into the pieces a line can break between: words with their trailing
// punctuation, single ideographs with theirs, and runs of spaces.
std::vector<Piece> SplitPieces(std::string_view paragraph) {
    std::vector<Piece> pieces;
    std::size_t start = 0;
    bool inWord = false;
    auto close = [&](std::size_t end) {
        if (end > start) pieces.push_back({paragraph.substr(start, end - start), false});
        start = end;
    };
    for (std::size_t i = 0; i < paragraph.size();) {
        std::size_t next = i;
        const char32_t c = NextCodePoint(paragraph, next);
        if (c == ' ' || c == '\t') {
            close(i);
            std::size_t end = i;
            while (end < paragraph.size() && (paragraph[end] == ' ' || paragraph[end] == '\t')) {
                ++end;
            }
            pieces.push_back({paragraph.substr(i, end - i), true});
            start = i = end;
            inWord = false;
            continue;
        }
        bool breaksBefore = IsIdeographic(c) && !IsClosingPunctuation(c);
        if (breaksBefore || (!IsIdeographic(c) && !inWord && !IsClosingPunctuation(c))) close(i);
        inWord = !IsIdeographic(c);
        i = next;
    }
    close(paragraph.size());
    return pieces;
}

class LineBuilder {
  public:
    LineBuilder(float maxWidth, const MeasureText& measure, std::vector<std::string>& lines)
        : maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

    void Add(const Piece& piece) {
        if (piece.isSpace) {
            if (!line_.empty()) pendingSpace_ += piece.text;
            return;
        }
        std::string candidate = line_ + pendingSpace_ + std::string(piece.text);
        if (line_.empty() || measure_(candidate) <= maxWidth_) {
            line_ = std::move(candidate);
        } else {
            Flush();
            line_ = std::string(piece.text);
        }
        pendingSpace_.clear();
        if (measure_(line_) > maxWidth_) SplitLongLine();
    }

    void Flush() {
        lines_.push_back(line_);
        line_.clear();
        pendingSpace_.clear();
    }

  private:
    // The current line alone is too wide: cut it between characters, as many as fit each time.
    void SplitLongLine() {
        while (measure_(line_) > maxWidth_) {
            std::size_t cut = 0;
            for (std::size_t i = 0; i < line_.size();) {
                std::size_t next = i;
                NextCodePoint(line_, next);
                if (cut > 0 && measure_(std::string_view(line_).substr(0, next)) > maxWidth_) {
                    break;
                }
                cut = i = next;
            }
            if (cut >= line_.size()) return;
            lines_.push_back(line_.substr(0, cut));
            line_ = line_.substr(cut);
        }
    }

    float maxWidth_;
    const MeasureText& measure_;
    std::vector<std::string>& lines_;
    std::string line_;
    std::string pendingSpace_;
};

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, float maxWidth, bool wrap,
                                    const MeasureText& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        if (!wrap) {
            lines.emplace_back(paragraph);
        } else {
            LineBuilder builder(maxWidth, measure, lines);
            for (const Piece& piece : SplitPieces(paragraph)) builder.Add(piece);
            builder.Flush();
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace engine::desktop
