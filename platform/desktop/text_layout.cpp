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

#include <linebreak.h>

#include "platform/utf.h"

namespace engine::desktop {
namespace {

// A view into the paragraph, so it must not outlive the text given to BreakLines.
struct Piece {
    std::string_view text;
    bool isSpace;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Where a line may end after each character of a paragraph, by Unicode's line breaking rules
// (UAX #14) with their Chinese tailoring, so that quotation marks open and close as brackets do.
std::vector<char> BreakOpportunities(const std::vector<utf32_t>& characters) {
    [[maybe_unused]] static const bool kIndexed = (init_linebreak(), true);
    std::vector<char> breaks(characters.size());
    if (!characters.empty()) {
        set_linebreaks_utf32(characters.data(), characters.size(), "zh", breaks.data());
    }
    return breaks;
}

// Splits a paragraph into the pieces a line can break between: what lies between two break
// opportunities, less the blanks it ends with, which are pieces of their own.
std::vector<Piece> SplitPieces(std::string_view paragraph) {
    std::vector<utf32_t> characters;
    std::vector<std::size_t> ends;  // the byte after each character
    for (std::size_t at = 0; at < paragraph.size();) {
        characters.push_back(NextCodePoint(paragraph, at));
        ends.push_back(at);
    }
    const std::vector<char> breaks = BreakOpportunities(characters);
    std::vector<Piece> pieces;
    std::size_t start = 0;
    const auto endPiece = [&](std::size_t end) {
        std::size_t blanks = end;
        while (blanks > start && IsBlank(paragraph[blanks - 1])) --blanks;
        if (blanks > start) pieces.push_back({paragraph.substr(start, blanks - start), false});
        if (end > blanks) pieces.push_back({paragraph.substr(blanks, end - blanks), true});
        start = end;
    };
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // A mandatory break inside a paragraph (a form feed, U+2028) is only a chance here: lines
        // end for certain at line feeds alone.
        if (breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK) {
            endPiece(ends[i]);
        }
    }
    // The paragraph's end ends its last piece: libunibreak before 6.0 marks it as a mandatory
    // break, later ones as "indeterminate" (the text may go on).
    endPiece(paragraph.size());
    return pieces;
}

class LineBuilder {
  public:
    LineBuilder(float maxWidth, const MeasureText& measure, std::vector<std::string>& lines)
        : maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

    void Add(const Piece& piece) {
        if (piece.isSpace) {
            // Spaces are held back until a word follows on the same line. Those at the start of a
            // line are dropped here, those at a break or at the end by Flush.
            if (!line_.empty()) pendingSpace_ += piece.text;
            return;
        }
        std::string candidate = line_ + pendingSpace_ + std::string(piece.text);
        // An empty line takes the piece whatever its width, since moving it to another line would
        // not help; SplitLongLine cuts it below.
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
        // Adds the line even when it is empty, which is how a blank paragraph keeps its place in
        // the output.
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
    // The `<=` lets the loop run once for empty text and once more after a final line feed: "a\n"
    // gives "a" and "". The result therefore has at least one line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view paragraph = text.substr(start, end - start);
        // Text with CR LF line ends would otherwise keep the CR as a character of the line.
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
