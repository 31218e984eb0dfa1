#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "balance/career.h"
#include "balance/figure_table.h"
#include "balance/figures.h"

namespace balance {

// Everything a lab run is made of: how many sittings in all, the seed, the processes, and the
// models of the players, the adverts and the economy.
struct LabSetup {
    int sittings = 1000;  // over all levels, about; each level gets whole players
    std::uint32_t seed = 1;
    int jobs = 1;
    PlayerModel model;
    AdvertModel adverts;
    Economy economy;
};

// Each skill level's players, each with a seed of its own from the lab's seed, level and number.
std::vector<CareerPlan> PlanLab(const LabSetup& setup);

struct LabResult {
    std::vector<PlayerRecord> players;  // the plans' order
    std::vector<LevelFigures> figures;  // a level each, worst first
    FigureTable table;
};

LabResult Summarise(const LabSetup& setup, std::vector<PlayerRecord> players);

// The whole lab as one JSON document for the page: the setup with the game's own numbers beside
// the lab's, the skill levels' parameters, the table and every run.
nlohmann::json ReportJson(const LabSetup& setup, const LabResult& result);

}  // namespace balance
