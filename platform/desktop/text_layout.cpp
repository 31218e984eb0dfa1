// Line breaking for the desktop's text.
//
// Guarantees: the lines, joined, are the text less its line feeds (and a carriage return before
// one) and, when wrapping, the blanks at a line's start or end; no line is wider than the limit
// by the caller's measure unless it is a single character that alone is wider; a UTF-8 sequence
// is never cut, and a malformed byte is a character of its own.
//
// How: each paragraph is cut into pieces a line can break between: words with their trailing
// closing punctuation, single ideographs (CJK blocks, full-width forms) with theirs, and runs of
// blanks. Lines are filled greedily, a piece at a time, measuring each candidate line whole rather
// than adding up pieces; a piece wider than a line on its own is cut between characters, as many
// as fit each time.
//
// Data: the pieces of one paragraph (views into the text), the line being filled, and the blanks
// waiting to join it when a further piece fits.
#include "platform/desktop/text_layout.h"

#include <cstdint>

namespace engine::desktop {
namespace {

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::uint32_t DecodeAt(std::string_view text, std::size_t at, std::size_t length) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    switch (length) {
        case 2:
            return (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
        case 3:
            return (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
        case 4:
            return (byte(0) & 0x07u) << 18 | (byte(1) & 0x3Fu) << 12 | (byte(2) & 0x3Fu) << 6 |
                   (byte(3) & 0x3Fu);
        default:
            return byte(0);
    }
}

// Characters a line may break before and after without a space: the CJK blocks and full-width
// forms.
bool IsIdeographic(std::uint32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Punctuation that must not begin a line.
bool IsClosingPunctuation(std::uint32_t c) {
    static constexpr std::u32string_view kClosing = U"，。、；：？！）》」』】〉”’…—,.;:?!)]}%";
    return kClosing.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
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
        std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(paragraph[i])),
                                      paragraph.size() - i);
        std::uint32_t c = DecodeAt(paragraph, i, length);
        // A blank is its own byte: an overlong sequence that decodes to one is not (and would
        // never be stepped over).
        if (length == 1 && (c == ' ' || c == '\t')) {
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
        i += length;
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
                std::size_t next =
                    i + std::min(SequenceLength(static_cast<unsigned char>(line_[i])),
                                 line_.size() - i);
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

char32_t NextCharacter(std::string_view text, std::size_t& at) {
    std::size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
    char32_t c = DecodeAt(text, at, length);
    at += length;
    return c;
}

}  // namespace engine::desktop
