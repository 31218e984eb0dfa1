/*
 * Lays out the figures of several levels side by side, one column per level and one row per
 * figure. A fixed list pairs each row's label with a function that formats one level's cell, and
 * building the table runs every line over all the levels. Printing and JSON both start from the
 * finished strings, so both show the same rounding and the JSON cells are text, not numbers.
 */
#include "balance/figure_table.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iomanip>
#include <nlohmann/json.hpp>

namespace balance {
namespace {

// The precision comes from the argument: 12.34 with one decimal gives "12.3", and 2 with two
// decimals gives "2.00".
std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A dash keeps a figure that does not exist apart from one that is really zero.
std::string MaybeFixed(const std::optional<double>& value, int decimals) {
    return value ? Fixed(*value, decimals) : "-";
}

// The label is a bare pointer, so it has to point to text that outlives the list, as a string
// literal does.
struct Line {
    const char* label;
    std::function<std::string(const LevelFigures&)> cell;
};

const std::vector<Line>& Lines() {
    using F = LevelFigures;
    // Built on the first call and shared afterwards. The order here is the order of the rows in
    // print and in JSON.
    static const std::vector<Line> lines{
        {"players / sittings / runs",
         [](const F& f) {
             return std::to_string(f.players) + " / " + std::to_string(f.sittings) + " / " +
                    std::to_string(f.runs);
         }},
        {"minutes of play", [](const F& f) { return Fixed(f.playMinutes, 0); }},
        {"score mean", [](const F& f) { return Fixed(f.scoreMean, 1); }},
        {"score p10 / median / p90",
         [](const F& f) {
             return Fixed(f.scoreP10, 0) + " / " + Fixed(f.scoreMedian, 0) + " / " +
                    Fixed(f.scoreP90, 0);
         }},
        {"score best", [](const F& f) { return std::to_string(f.scoreMax); }},
        {"run length, median s", [](const F& f) { return Fixed(f.runSecondsMedian, 1); }},
        {"first death, median s", [](const F& f) { return Fixed(f.firstDeathMedian, 1); }},
        {"speed reached, mean / max",
         [](const F& f) { return Fixed(f.peakSpeedMean, 2) + " / " + Fixed(f.peakSpeedMax, 2); }},
        {"rubies picked up per run", [](const F& f) { return Fixed(f.rubiesCollectedPerRun, 2); }},
        {"rubies credited per run", [](const F& f) { return Fixed(f.rubiesCreditedPerRun, 2); }},
        {"rubies per minute (all)", [](const F& f) { return Fixed(f.rubiesPerMinute, 2); }},
        {"rubies per minute from runs", [](const F& f) { return Fixed(f.runRubiesPerMinute, 2); }},
        {"first draw, median min",
         [](const F& f) {
             // The count shows how many players stand behind the median: 4.26 with three players
             // reads "4.3 (3 drew)".
             return MaybeFixed(f.firstDrawMedian, 1) + " (" + std::to_string(f.playersWhoDrew) +
                    " drew)";
         }},
        {"all owned, median min",
         [](const F& f) {
             return MaybeFixed(f.allOwnedMedian, 0) + " (" + std::to_string(f.playersWhoOwnAll) +
                    " got there)";
         }},
        {"all owned, projected min", [](const F& f) { return MaybeFixed(f.allOwnedProjected, 0); }},
        {"revive offers per run", [](const F& f) { return Fixed(f.offersPerRun, 2); }},
        {"revives asked per offer", [](const F& f) { return Fixed(f.revivesAskedPerOffer, 2); }},
        {"revives per run", [](const F& f) { return Fixed(f.revivesPerRun, 2); }},
        {"interstitials per 10 min",
         [](const F& f) { return Fixed(f.interstitialsPer10Minutes, 2); }},
        {"rewarded videos per 10 min",
         [](const F& f) { return Fixed(f.rewardedVideosPer10Minutes, 2); }},
        {"start speed: first run / late runs",
         [](const F& f) {
             // The late figure is optional and falls back to a dash, while the first run's is a
             // plain number.
             return Fixed(f.firstRunStartSpeed, 2) + " / " + MaybeFixed(f.lateRunStartSpeed, 2);
         }},
        {"score: first run / late runs",
         [](const F& f) {
             return Fixed(f.firstRunScoreMean, 1) + " / " + MaybeFixed(f.lateRunScoreMean, 1);
         }},
        {"run length s: first / late",
         [](const F& f) {
             return Fixed(f.firstRunSecondsMean, 1) + " / " + MaybeFixed(f.lateRunSecondsMean, 1);
         }},
    };
    return lines;
}

}  // namespace

// The figures must come in the order of the levels, one for each, because a cell belongs to its
// level by position alone.
FigureTable TableOf(const std::vector<std::string>& levels,
                    const std::vector<LevelFigures>& figures) {
    FigureTable table{levels, {}};
    for (const Line& line : Lines()) {
        FigureTable::Row row{line.label, {}};
        for (const LevelFigures& f : figures) row.cells.push_back(line.cell(f));
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Works in two passes, since a column's width is known only after all of its cells have been
// measured.
void FigureTable::Print(std::ostream& out) const {
    std::size_t labelWidth = 0;
    std::vector<std::size_t> widths;
    // Columns start as wide as their headings, so a long level name still fits over short cells.
    for (const std::string& level : levels) widths.push_back(level.size());
    for (const Row& row : rows) {
        labelWidth = std::max(labelWidth, row.label.size());
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            widths[c] = std::max(widths[c], row.cells[c].size());
        }
    }
    auto print = [&](const std::string& label, const std::vector<std::string>& cells) {
        // The alignment stays set on the stream and the cells switch it to right, so each label
        // has to set it back; the width holds for one output only.
        out << std::left << std::setw(static_cast<int>(labelWidth)) << label;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // In a column five wide, "9.5" gets two spaces of padding after the two that part the
            // columns.
            out << "  " << std::right << std::setw(static_cast<int>(widths[c])) << cells[c];
        }
        out << '\n';
    };
    // The headings go through the same printer as the rows, which keeps them lined up with their
    // columns.
    print("", levels);
    for (const Row& row : rows) print(row.label, row.cells);
}

nlohmann::json FigureTable::ToJson() const {
    // The rows start as an explicit array, so a table without rows gives an empty array rather
    // than null.
    nlohmann::json json{{"levels", levels}, {"rows", nlohmann::json::array()}};
    for (const Row& row : rows)
        json["rows"].push_back({{"label", row.label}, {"cells", row.cells}});
    return json;
}

}  // namespace balance
