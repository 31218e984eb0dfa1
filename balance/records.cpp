/*
 * Carries the records of runs, sittings and players to JSON and back. A PlayerRecord nests the
 * other two as arrays, and each type has a ToJson and a FromJson that must agree on their keys,
 * which are not always the field names. Reading is strict: a missing key or a value of the wrong
 * kind makes the JSON library throw, so no field is quietly left at its default.
 */
#include "balance/records.h"

#include <nlohmann/json.hpp>
#include <numeric>

namespace balance {
namespace {

// A missing value is written as null, so a run without a crash stays apart from one that crashed
// at 0 seconds.
nlohmann::json Maybe(const std::optional<double>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json();
}

std::optional<double> MaybeFrom(const nlohmann::json& json) {
    if (json.is_null()) return std::nullopt;
    return json.get<double>();
}

// Keeps the records' order, and an empty list becomes an empty array.
template <typename Record>
std::vector<nlohmann::json> AllToJson(const std::vector<Record>& records) {
    std::vector<nlohmann::json> out;
    for (const Record& record : records) out.push_back(record.ToJson());
    return out;
}

// The record type appears only in the result, so callers have to name it.
template <typename Record>
std::vector<Record> AllFromJson(const nlohmann::json& json) {
    std::vector<Record> out;
    for (const nlohmann::json& item : json) out.push_back(Record::FromJson(item));
    return out;
}

}  // namespace

// A new field needs a line here and in FromJson, or it is lost on the way through JSON.
nlohmann::json RunRecord::ToJson() const {
    return {{"session", session},
            {"index", indexInSession},
            {"sessionMinute", sessionMinute},
            {"startSpeed", startSpeed},
            {"peakSpeed", peakSpeed},
            {"score", score},
            {"rubiesCollected", rubiesCollected},
            {"rubiesCredited", rubiesCredited},
            {"liveSeconds", liveSeconds},
            {"firstDeathSeconds", Maybe(firstDeathSeconds)},
            {"offers", offers},
            {"reviveAsked", reviveAsked},
            {"revived", revived}};
}

RunRecord RunRecord::FromJson(const nlohmann::json& json) {
    RunRecord run;
    run.session = json.at("session");
    run.indexInSession = json.at("index");
    run.sessionMinute = json.at("sessionMinute");
    run.startSpeed = json.at("startSpeed");
    run.peakSpeed = json.at("peakSpeed");
    run.score = json.at("score");
    run.rubiesCollected = json.at("rubiesCollected");
    run.rubiesCredited = json.at("rubiesCredited");
    run.liveSeconds = json.at("liveSeconds");
    // The key must be there even when there was no crash; only its value may be null.
    run.firstDeathSeconds = MaybeFrom(json.at("firstDeathSeconds"));
    run.offers = json.at("offers");
    run.reviveAsked = json.at("reviveAsked");
    run.revived = json.at("revived");
    return run;
}

nlohmann::json SessionRecord::ToJson() const {
    return {{"playSeconds", playSeconds},   {"interstitials", interstitials},
            {"reviveVideos", reviveVideos}, {"shopVideos", shopVideos},
            {"shopCredits", shopCredits},   {"draws", draws}};
}

SessionRecord SessionRecord::FromJson(const nlohmann::json& json) {
    SessionRecord session;
    session.playSeconds = json.at("playSeconds");
    session.interstitials = json.at("interstitials");
    session.reviveVideos = json.at("reviveVideos");
    session.shopVideos = json.at("shopVideos");
    session.shopCredits = json.at("shopCredits");
    session.draws = json.at("draws");
    return session;
}

// Adds up seconds before dividing, so sittings of 90 and 150 seconds give 4 minutes. The 0.0 start
// keeps the sum in double, and a player without sittings gives 0.
double PlayerRecord::PlayMinutes() const {
    return std::accumulate(sessions.begin(), sessions.end(), 0.0,
                           [](double sum, const SessionRecord& s) { return sum + s.playSeconds; }) /
           60.0;
}

// The minutes played aren't written, as PlayMinutes can work them out again from the sittings.
nlohmann::json PlayerRecord::ToJson() const {
    return {{"level", level},
            {"player", player},
            {"sessions", AllToJson(sessions)},
            {"runs", AllToJson(runs)},
            {"itemsToOwn", itemsToOwn},
            {"firstDrawMinute", Maybe(firstDrawMinute)},
            {"allOwnedMinute", Maybe(allOwnedMinute)}};
}

PlayerRecord PlayerRecord::FromJson(const nlohmann::json& json) {
    PlayerRecord player;
    player.level = json.at("level");
    player.player = json.at("player");
    // Each element goes through its own type's FromJson, so one bad run or sitting fails the whole
    // player.
    player.sessions = AllFromJson<SessionRecord>(json.at("sessions"));
    player.runs = AllFromJson<RunRecord>(json.at("runs"));
    player.itemsToOwn = json.at("itemsToOwn");
    player.firstDrawMinute = MaybeFrom(json.at("firstDrawMinute"));
    player.allOwnedMinute = MaybeFrom(json.at("allOwnedMinute"));
    return player;
}

}  // namespace balance
