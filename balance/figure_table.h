#pragma once

#include <nlohmann/json_fwd.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "balance/figures.h"

namespace balance {

// The figures as a table: a row a figure, a column a level, every cell already written out, so
// the terminal and the page show the same text.
struct FigureTable {
    std::vector<std::string> levels;
    struct Row {
        std::string label;
        std::vector<std::string> cells;
    };
    std::vector<Row> rows;

    void Print(std::ostream& out) const;
    nlohmann::json ToJson() const;
};

FigureTable TableOf(const std::vector<std::string>& levels,
                    const std::vector<LevelFigures>& figures);

}  // namespace balance
