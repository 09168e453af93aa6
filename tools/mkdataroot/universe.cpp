#include "tools/mkdataroot/universe.h"

#include <cstring>
#include <numeric>

#include "main/data/colour_presets.h"
#include "main/data/league_averages.h"
#include "main/data/lineups.h"
#include "main/data/name_lists.h"
#include "main/data/random.h"
#include "main/data/universe_files.h"
#include "tools/mkdataroot/layout.h"
#include "tools/mkdataroot/output.h"
#include "tools/mkdataroot/rosters.h"

namespace vexo::mkdataroot {
namespace {

struct LeagueIdentity {
  const char* name;
  const char* shortName;
  uint8_t designatedHitter;
};
constexpr LeagueIdentity kLeagueIdentities[kLeagues] = {{"CONTINENTAL", "CON", 1}, {"HERITAGE", "HER", 0}};

struct TeamIdentity {
  const char* town;
  const char* name;
  const char* abbreviation;
};
// By league, in the order of kTeamNumbers.
constexpr TeamIdentity kTeams[kLeagues][kTeamsInLeague] = {
    {{"PORT ALDER", "GULLS", "PAL"},        {"CEDAR FALLS", "LUMBERJACKS", "CDF"},
     {"NEW HAVERLY", "HAWKS", "NHV"},       {"BRIGHTWATER", "PILOTS", "BRW"},
     {"STONEBRIDGE", "MASONS", "STB"},      {"GRANITE CITY", "MINERS", "GRC"},
     {"WESTMARCH", "COMETS", "WMC"},        {"FORT LINDEN", "SENTINELS", "FTL"},
     {"MAPLE RIDGE", "OTTERS", "MPR"},      {"SILVER BAY", "SAILFISH", "SVB"},
     {"RED MESA", "SCORPIONS", "RDM"},      {"PINE HARBOR", "HERONS", "PNH"},
     {"SAN TEODORO", "TOROS", "STD"},       {"COPPER VALLEY", "PROSPECTORS", "CPV"}},
    {{"LAKEVIEW", "LANTERNS", "LKV"},       {"NORTHFIELD", "FOXES", "NFD"},
     {"EASTON HEIGHTS", "STAGS", "ETH"},    {"BAYPORT", "SKIPPERS", "BYP"},
     {"TOWNSEND", "TROLLEYS", "TWN"},       {"RIVERTON", "CATFISH", "RVT"},
     {"IRONWOOD", "BLACKSMITHS", "IRW"},    {"PRAIRIE CITY", "BISON", "PRC"},
     {"KINGSMOOR", "KNIGHTS", "KGM"},       {"SEAHAVEN", "DOLPHINS", "SHV"},
     {"DESERT SPRINGS", "ROADRUNNERS", "DSS"}, {"HIGHCREST", "EAGLES", "HCR"},
     {"GOLDMONT", "NUGGETS", "GDM"},        {"CRYSTAL COVE", "WAVES", "CYC"}},
};

// Rates per 10,000 plate appearances of a typical season, [pitcher hand][batter side]
// [singles, doubles, triples, home runs, walks, strikeouts]. They stand in for the
// league averages while the players are generated, as the generator measures pitchers
// against them; the real averages are computed from the players afterwards.
constexpr int kTypicalRates[2][2][6] = {
    {{1663, 410, 56, 199, 916, 1756}, {1646, 484, 50, 283, 939, 1622}},
    {{1710, 455, 69, 243, 1023, 1450}, {1608, 467, 43, 302, 824, 1763}},
};

constexpr uint8_t kScoutingWeights[11] = {10, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
// Draft profile: starters, closers, middle relief, speed, power, average, defence;
// then the preset code of a profile of one's own.
constexpr uint8_t kDraftSettings[8] = {20, 10, 10, 15, 15, 15, 15, 5};
constexpr const char* kUniverseShortName = "CLS";

// The loaded-universe globals point at the universe being built for as long as it is
// built, because the generators and the line-up builder read them.
class UniverseInUse {
 public:
  explicit UniverseInUse(UniverseRecord& universe)
      : universe_(CurrentUniverse), first_(FirstLeague), second_(SecondLeague) {
    CurrentUniverse = &universe;
    FirstLeague = &universe.firstLeague;
    SecondLeague = &universe.secondLeague;
  }
  ~UniverseInUse() {
    CurrentUniverse = universe_;
    FirstLeague = first_;
    SecondLeague = second_;
  }
  UniverseInUse(const UniverseInUse&) = delete;
  UniverseInUse& operator=(const UniverseInUse&) = delete;

 private:
  UniverseRecord* universe_;
  LeagueRecord* first_;
  LeagueRecord* second_;
};

// The file stem of a town: its first eight letters in lower case.
std::string StemOfTown(std::string_view town) {
  std::string stem;
  for (char c : town)
    if (c >= 'A' && c <= 'Z' && stem.size() < 8) stem += static_cast<char>(c - 'A' + 'a');
  return stem;
}

void SetTypicalAverages(LeagueRecord& league) {
  for (int h = 0; h < 2; ++h)
    for (int s = 0; s < 2; ++s) {
      for (int k = 0; k < 6; ++k) league.leagueAverages.rates[h][s][k].set(static_cast<uint16_t>(kTypicalRates[h][s][k]));
      league.leagueAverages.rates[h][s][kAverageHomeRunsCopy] = league.leagueAverages.rates[h][s][kAverageHomeRuns];
      league.leagueAverages.rates[h][s][kAverageBase].set(10000);
    }
}

void SetUpUniverseHeader(UniverseRecord& universe) {
  PutText(universe.universeFolder, kStockUniverseName);
  PutText(universe.universeTitle, kStockUniverseName);
  PutText(universe.universeShortName, kUniverseShortName);
  universe.allStarScheduled = 1;
  universe.statsYear.set(kStockYear - 1);
  universe.year.set(kStockYear);
  universe.headToHeadOn = 1;
  universe.situationalMode = 1;
  universe.leagueCount = kLeagues;
  std::copy(kDivisionSizes.begin(), kDivisionSizes.end(), universe.divisionSizes1);
  std::copy(kDivisionSizes.begin(), kDivisionSizes.end(), universe.divisionSizes2);
  universe.seasonType = kSeason162Games;
  universe.gamesPerTeam = 162;
  universe.divisionSeriesLength = 5;
  universe.championshipSeriesLength = 7;
  universe.finalSeriesLength = 7;
  // The prepared stems: the stock teams' own, then free ones for teams made later.
  for (int i = 0; i < kUniverseTeamStems; ++i) {
    const int league = i / kTeamsInLeague, k = i % kTeamsInLeague;
    PutText(universe.teamStems[i], i < kLeagues * kTeamsInLeague ? StemOfTown(kTeams[league][k].town)
                                                                 : "team" + std::to_string(i + 1));
  }
}

// A league as a new-season reset leaves it: no standings, no playoff slots, an empty
// schedule.
void SetUpLeague(LeagueRecord& league, int index) {
  PutText(league.leagueName, kLeagueIdentities[index].name);
  PutText(league.leagueShortName, kLeagueIdentities[index].shortName);
  league.designatedHitter = kLeagueIdentities[index].designatedHitter;
  std::copy(kDivisionSizes.begin(), kDivisionSizes.end(), league.divisionTeamCounts);
  std::memset(league.divisionOrders, 255, sizeof league.divisionOrders);
  std::memset(league.postseasonSlots, 255, sizeof league.postseasonSlots);
  for (le16& results : league.teamRecentResults) results.set(0x4000);
  for (ScheduleEntry& entry : league.schedule) {
    entry = ScheduleEntry{};
    entry.day.set(kEmptyScheduleDay);
    entry.visitor = entry.home = kNoTeamCode;
  }
  SetTypicalAverages(league);
}

// Colour sets are always whole schemes of the preset table; neighbouring teams differ.
void SetColours(TeamHeader& header, int team) {
  ApplyColourPresetA(header, team % kColourSchemeCount);
  ApplyColourPresetB(header, (team * 7 + 3) % kColourSchemeCount);
}

// Empty roster lists for the line-up builder to fill; the positions of each line-up
// in field order, the sequence the builder keeps.
void ClearRosterLists(TeamHeader& header) {
  std::memset(header.rotation, 255, sizeof header.rotation);
  std::memset(header.longRelief, 255, sizeof header.longRelief);
  std::memset(header.setupRelief, 255, sizeof header.setupRelief);
  header.closer = kNoRosterSlot;
  std::memset(header.battingOrders, 255, sizeof header.battingOrders);
  std::memset(header.benches, 255, sizeof header.benches);
  std::memset(header.reserves, 255, sizeof header.reserves);
  for (int kind = 0; kind < kLineupKinds; ++kind)
    for (int j = 0; j < 9; ++j)
      header.fieldPositions[kind][j] = static_cast<uint8_t>(j < 8 ? j + 1 : kind >= kVsLeftDh ? 9 : 0);
}

// A general manager who has managed no season yet, under the team's name.
void SetUpGeneralManager(TeamHeader& header) {
  GeneralManagerRecord& gm = header.generalManager;
  PutText(gm.name, std::string_view(header.teamName, FieldLength(header.teamName)));
  std::copy(std::begin(kScoutingWeights), std::end(kScoutingWeights), gm.scoutingWeights);
  gm.bestSeasonWins = gm.worstSeasonWins = 255;
  std::copy(std::begin(kDraftSettings), std::end(kDraftSettings), header.draftSettings);
}

// Managers differ around the neutral 50. Most let their batters hit away: the stock
// batters' sacrifice counts and bunt ratings are low, so their sacrifices mostly fail
// and cost an out for nothing. In the league without a designated hitter, where the
// pitchers bat and bunt with better odds than hitters, every kBuntingManagerEvery-th
// team keeps a manager who sacrifices now and then.
constexpr int kBuntingManagerEvery = 4;

void SetManagerSettings(TeamHeader& header, int league, int k) {
  for (uint8_t& setting : header.managerSettings) setting = static_cast<uint8_t>(RandomTriangular(25, 50, 75));
  const bool bunts = !kLeagueIdentities[league].designatedHitter && k % kBuntingManagerEvery == 1;
  header.managerSettings[kSacrificeHitAway] = static_cast<uint8_t>(bunts ? RandomTriangular(10, 20, 35) : 0);
  header.managerSettings[kSqueezeHitAway] = static_cast<uint8_t>(bunts ? RandomTriangular(5, 10, 20) : 0);
}

void SetUpTeamHeader(TeamHeader& header, int league, int k, std::string_view parkStem) {
  const TeamIdentity& identity = kTeams[league][k];
  const uint8_t t = kTeamNumbers[k];
  PutText(header.teamName, identity.name);
  PutText(header.homeTown, identity.town);
  PutText(header.abbreviation, identity.abbreviation);
  PutText(header.fileStem, StemOfTown(identity.town));
  PutText(header.leagueShortName, kLeagueIdentities[league].shortName);
  header.teamCode = TeamCodeOf(league, t);
  header.leagueIndex = static_cast<uint8_t>(league);
  header.divisionIndex = static_cast<uint8_t>(t / 10);
  PutText(header.stadiumStem, parkStem);
  SetColours(header, league * kTeamsInLeague + k);
  ClearRosterLists(header);
  SetUpGeneralManager(header);
  SetManagerSettings(header, league, k);
}

void EnterTeamInLeague(LeagueRecord& league, const TeamHeader& header, const StadiumRecord& park) {
  const int t = header.teamCode & kTeamNumberMask;
  std::memcpy(league.teamNames[t], header.teamName, sizeof league.teamNames[t]);
  std::memcpy(league.teamAbbreviations[t], header.abbreviation, sizeof league.teamAbbreviations[t]);
  std::memcpy(league.teamLeagueShortNames[t], header.leagueShortName, sizeof league.teamLeagueShortNames[t]);
  std::memcpy(league.teamFileStems[t], header.fileStem, sizeof league.teamFileStems[t]);
  league.coveredPark[t] = park.covered;
}

// The parks in a drawn order, one for each team.
std::vector<int> ShuffledParks() {
  std::vector<int> order(kStadiumCount);
  std::iota(order.begin(), order.end(), 0);
  for (int i = kStadiumCount - 1; i > 0; --i) std::swap(order[i], order[RandomBelow(i + 1)]);
  return order;
}

std::unique_ptr<TeamRecord> BuildTeam(LeagueRecord& league, int index, int k, const StadiumRecord& park,
                                      std::string_view parkStem) {
  auto team = std::make_unique<TeamRecord>();
  SetUpTeamHeader(team->header, index, k, parkStem);
  OpenNameLists();  // each team draws its surnames from a list of its own
  FillStockRoster(*team);
  CloseNameLists();
  RefreshTeamLineups(*team);
  StampTeamCodeOnPlayers(*team);
  EnterTeamInLeague(league, team->header, park);
  return team;
}

void ComputeLeagueAverages(StockUniverse& stock, int index) {
  LeagueRecord& league = index == 0 ? stock.universe->firstLeague : stock.universe->secondLeague;
  ClearLeagueTotals();
  for (int k = 0; k < kTeamsInLeague; ++k) AddTeamToLeagueTotals(*stock.teams[index * kTeamsInLeague + k]);
  StoreLeagueAverages(league, *stock.universe);
}

}  // namespace

StockUniverse BuildStockUniverse(const std::vector<StadiumRecord>& parks) {
  StockUniverse stock;
  stock.universe = std::make_unique<UniverseRecord>();
  UniverseRecord& universe = *stock.universe;
  UniverseInUse inUse(universe);
  SetUpUniverseHeader(universe);
  SetUpLeague(universe.firstLeague, 0);
  SetUpLeague(universe.secondLeague, 1);
  const std::vector<int> parkOrder = ShuffledParks();
  for (int index = 0; index < kLeagues; ++index) {
    LeagueRecord& league = index == 0 ? universe.firstLeague : universe.secondLeague;
    for (int k = 0; k < kTeamsInLeague; ++k) {
      const int park = parkOrder[index * kTeamsInLeague + k];
      stock.teams.push_back(BuildTeam(league, index, k, parks[park], kStadiumStems[park]));
    }
  }
  for (int index = 0; index < kLeagues; ++index) ComputeLeagueAverages(stock, index);
  return stock;
}

bool WriteStockUniverse(const std::string& folder, const StockUniverse& stock) {
  const std::string relative = "v4\\teams40\\" + std::string(kStockUniverseName);
  if (!MakeFolders(folder, relative)) return false;
  const std::string path = folder + "\\" + relative + "\\";
  if (!WriteOutputFile(path + std::string(kStockUniverseName) + ".m40", stock.universe.get(), sizeof(UniverseRecord)))
    return false;
  for (const auto& team : stock.teams)
    if (!WriteOutputFile(path + std::string(team->header.fileStem) + ".t40", team.get(), sizeof(TeamRecord)))
      return false;
  return true;
}

}  // namespace vexo::mkdataroot
