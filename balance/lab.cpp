/*
 * Turns a lab setup into careers to play, and the records that come back into figures, a table and
 * a JSON report. PlanLab lays out the players level by level, Summarise groups their records by
 * level again, and ReportJson writes the setup and results together. A level is known throughout
 * by its index in SkillLevels, which ties plans, records, figures and table columns to each other.
 */
#include "balance/lab.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "balance/models.h"

namespace balance {
namespace {

// Depends on nothing but the three numbers, so a player gets the same seed again in any run with
// the same lab seed, however many players or jobs there are. The seed sequence mixes them, so
// neighbouring players don't simply get neighbouring seeds.
std::uint32_t PlayerSeed(std::uint32_t seed, int level, int player) {
    std::seed_seq seq{seed, static_cast<std::uint32_t>(level), static_cast<std::uint32_t>(player)};
    std::uint32_t out = 0;
    seq.generate(&out, &out + 1);
    return out;
}

nlohmann::json EconomyJson(const Economy& e) {
    return {{"drawPrice", e.drawPrice},
            {"videoReward", e.videoReward},
            {"speedStep", e.speedStep},
            {"rubyOdds", e.rubyOdds}};
}

nlohmann::json SkillJson(const SkillLevel& level) {
    const autoplay::Skill& s = level.skill;
    const autoplay::Reflexes& r = s.reflexes;
    // The reflexes are flattened into the skill's object, and each min and max become a
    // two-element array.
    return {{"name", level.name},
            {"steers", s.steers},
            {"reactionSteps", {r.reactionMin, r.reactionMax}},
            {"lapseChance", r.lapseChance},
            {"lapseSteps", {r.lapseMin, r.lapseMax}},
            {"aimErrorDegrees", s.aimError}};
}

// The figures the page charts, as numbers.
nlohmann::json ChartedFigures(const LevelFigures& f) {
    // Each of these comes from a guarded ratio, so a level without runs gives 0 here, not null.
    return {{"rubiesCreditedPerRun", f.rubiesCreditedPerRun},
            {"runRubiesPerMinute", f.runRubiesPerMinute},
            {"rubiesPerMinute", f.rubiesPerMinute},
            {"interstitialsPer10Minutes", f.interstitialsPer10Minutes},
            {"rewardedVideosPer10Minutes", f.rewardedVideosPer10Minutes},
            {"offersPerRun", f.offersPerRun},
            {"revivesAskedPerOffer", f.revivesAskedPerOffer},
            {"revivesPerRun", f.revivesPerRun}};
}

}  // namespace

std::vector<CareerPlan> PlanLab(const LabSetup& setup) {
    const auto& levels = SkillLevels();
    // Both divisions round down. The default 1000 sittings over 5 levels are 200 a level, and at 5
    // sittings a player that makes 40 players. Asking for 30 gives 6 a level, so one player each
    // and 25 sittings in all; asking for 3 also gives 25, since a level has at least one player.
    int perLevel = setup.sittings / static_cast<int>(levels.size());
    int players = std::max(1, perLevel / std::max(1, setup.model.sessionsPerPlayer));
    std::vector<CareerPlan> plans;
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        for (int player = 0; player < players; ++player) {
            plans.push_back({level, player, PlayerSeed(setup.seed, level, player),
                             levels[level].skill, setup.model, setup.adverts, setup.economy});
        }
    }
    return plans;
}

LabResult Summarise(const LabSetup& setup, std::vector<PlayerRecord> players) {
    LabResult result;
    result.players = std::move(players);
    std::vector<std::string> names;
    for (int level = 0; level < static_cast<int>(SkillLevels().size()); ++level) {
        std::vector<PlayerRecord> ofLevel;
        // Sorts by the level in the record, not by position, so the order of the records doesn't
        // matter here. A level without players still gets its figures, which keeps figures and
        // names in step.
        for (const PlayerRecord& p : result.players) {
            if (p.level == level) ofLevel.push_back(p);
        }
        result.figures.push_back(FiguresOf(ofLevel, setup.economy.drawPrice));
        names.push_back(SkillLevels()[level].name);
    }
    result.table = TableOf(names, result.figures);
    return result;
}

nlohmann::json ReportJson(const LabSetup& setup, const LabResult& result) {
    // Starting from an explicit array makes an empty list come out as [] instead of null; the same
    // goes for the two below.
    nlohmann::json levels = nlohmann::json::array();
    for (const SkillLevel& level : SkillLevels()) levels.push_back(SkillJson(level));
    nlohmann::json figures = nlohmann::json::array();
    for (const LevelFigures& f : result.figures) figures.push_back(ChartedFigures(f));
    nlohmann::json players = nlohmann::json::array();
    for (const PlayerRecord& p : result.players) players.push_back(p.ToJson());
    // A default Economy stands for the game's own numbers, next to the ones this lab used.
    return {{"seed", setup.seed},
            {"sittings", setup.sittings},
            {"economy", {{"lab", EconomyJson(setup.economy)}, {"game", EconomyJson(Economy{})}}},
            {"players", setup.model.ToJson()},
            {"adverts", setup.adverts.ToJson()},
            {"skillLevels", levels},
            {"lateRun", kLateRun},
            {"table", result.table.ToJson()},
            {"figures", figures},
            {"records", players}};
}

}  // namespace balance
