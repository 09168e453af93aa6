#include "tools/mkdataroot/schedules.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "main/data/calendar.h"
#include "main/data/league.h"
#include "main/data/random.h"
#include "tools/mkdataroot/layout.h"
#include "tools/mkdataroot/output.h"
#include "tools/mkdataroot/universe.h"

namespace vexo::mkdataroot {
namespace {

// Teams are nodes 0..27: node league x 14 + k is team kTeamNumbers[k] of that league.
constexpr int kNodes = kLeagues * kTeamsInLeague;
constexpr int kRounds = kTeamsInLeague - 1;  // a round robin of 14 teams
constexpr int kSeriesLength = 3;
constexpr int kSlots = kGamesPerTeam / kSeriesLength;  // series per team
constexpr int kInterleagueSlots = 6;
constexpr int kFirstDay = 2;
constexpr int kSlotsBetweenOffDays = 4;
constexpr int kMostEntries = kScheduleEntries - 1;  // one empty entry must stay

using Pair = std::pair<int, int>;
using Slot = std::vector<Pair>;  // one series for every team

int LeagueOf(int node) { return node / kTeamsInLeague; }
uint8_t CodeOf(int node) { return TeamCodeOf(LeagueOf(node), kTeamNumbers[node % kTeamsInLeague]); }

// Round r of the circle method for the league's 14 teams: every team once.
Slot LeagueRound(int league, int r) {
  const int base = league * kTeamsInLeague;
  Slot round = {{base + kRounds, base + r}};
  for (int i = 1; i <= kRounds / 2; ++i) round.push_back({base + (r + i) % kRounds, base + (r - i + kRounds) % kRounds});
  return round;
}

// The rounds in a drawn order in which the same round never comes twice in a row, so
// that no two teams meet in consecutive series.
std::vector<int> OrderRounds(std::vector<int> rounds) {
  std::vector<int> order;
  while (!rounds.empty()) {
    std::vector<std::size_t> fits;
    for (std::size_t i = 0; i < rounds.size(); ++i)
      if (order.empty() || rounds[i] != order.back()) fits.push_back(i);
    const std::size_t pick = fits.empty() ? 0 : fits[RandomBelow(static_cast<int32_t>(fits.size()))];
    order.push_back(rounds[pick]);
    rounds.erase(rounds.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return order;
}

// Each league's rounds: every round robin `full` times, then `extra` rounds more.
std::vector<int> LeagueRoundList(int full, int extra) {
  std::vector<int> rounds;
  for (int copy = 0; copy < full; ++copy)
    for (int r = 0; r < kRounds; ++r) rounds.push_back(r);
  std::vector<int> spare(kRounds);
  for (int r = 0; r < kRounds; ++r) spare[r] = r;
  for (int i = 0; i < extra; ++i) {
    const int pick = RandomBelow(static_cast<int32_t>(spare.size()));
    rounds.push_back(spare[pick]);
    spare.erase(spare.begin() + pick);
  }
  return OrderRounds(rounds);
}

std::vector<Slot> LeagueSlots(int full, int extra) {
  const std::vector<int> first = LeagueRoundList(full, extra), second = LeagueRoundList(full, extra);
  std::vector<Slot> slots;
  for (std::size_t s = 0; s < first.size(); ++s) {
    Slot slot = LeagueRound(0, first[s]);
    const Slot other = LeagueRound(1, second[s]);
    slot.insert(slot.end(), other.begin(), other.end());
    slots.push_back(slot);
  }
  return slots;
}

// Interleague slots: first-league team k meets second-league team (k + offset) mod 14,
// for distinct drawn offsets.
std::vector<Slot> InterleagueSlots() {
  std::vector<int> offsets(kTeamsInLeague);
  for (int i = 0; i < kTeamsInLeague; ++i) offsets[i] = i;
  std::vector<Slot> slots;
  for (int s = 0; s < kInterleagueSlots; ++s) {
    const int pick = RandomBelow(static_cast<int32_t>(offsets.size()));
    Slot slot;
    for (int k = 0; k < kTeamsInLeague; ++k) slot.push_back({k, kTeamsInLeague + (k + offsets[pick]) % kTeamsInLeague});
    offsets.erase(offsets.begin() + pick);
    slots.push_back(slot);
  }
  return slots;
}

// Hosts for every series: the meetings of each pair alternate between the two parks;
// what is left over, one series of some pairs, is hosted along closed trails of those
// pairs, so that every team hosts exactly half of its series.
class HostChooser {
 public:
  explicit HostChooser(const std::vector<Slot>& slots) {
    std::map<Pair, std::vector<std::size_t>> meetings;
    for (const Slot& slot : slots)
      for (const Pair& pair : slot) {
        meetings[std::minmax(pair.first, pair.second)].push_back(series_.size());
        series_.push_back(pair);
      }
    host_.assign(series_.size(), -1);
    for (auto& [pair, list] : meetings) {
      for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        host_[list[i]] = pair.first;
        host_[list[i + 1]] = pair.second;
      }
      if (list.size() % 2) left_.push_back(list.back());
    }
    HostAlongTrails();
  }

  // The host of the n-th series in slot order.
  int HostOf(std::size_t n) const { return host_[n]; }

 private:
  void HostAlongTrails() {
    std::vector<std::vector<std::size_t>> edges(kNodes);
    for (std::size_t e : left_) {
      edges[series_[e].first].push_back(e);
      edges[series_[e].second].push_back(e);
    }
    std::vector<std::size_t> next(kNodes, 0);
    for (int start = 0; start < kNodes; ++start) {
      std::vector<int> trail = {start};
      while (!trail.empty()) {
        const int at = trail.back();
        while (next[at] < edges[at].size() && host_[edges[at][next[at]]] != -1) ++next[at];
        if (next[at] == edges[at].size()) {
          trail.pop_back();
          continue;
        }
        const std::size_t e = edges[at][next[at]];
        host_[e] = at;  // leaving a team along the trail: it hosts
        trail.push_back(series_[e].first == at ? series_[e].second : series_[e].first);
      }
    }
  }

  std::vector<Pair> series_;
  std::vector<int> host_;
  std::vector<std::size_t> left_;
};

// Weekend afternoons are day games, most other games are played at night.
uint8_t NightFlag(int day) {
  const int weekday = DayOfWeek(day, kStockYear);
  if (weekday == 0) return 0;
  const int nightShare = weekday == 6 ? 300 : 750;
  return RandomBelow(1000) < nightShare ? kNightGame : 0;
}

ScheduleEntry Game(int day, uint8_t visitor, uint8_t home) {
  ScheduleEntry entry{};
  entry.day.set(static_cast<uint16_t>(day));
  entry.flags = NightFlag(day);
  entry.visitor = visitor;
  entry.home = home;
  return entry;
}

// The first day of each slot: three days a slot, a day off after every fourth one, and
// no series over the all-star day or the days beside it.
std::vector<int> SlotDays(std::size_t slots, int allStarDay) {
  std::vector<int> days;
  int day = kFirstDay;
  for (std::size_t s = 0; s < slots; ++s) {
    if (s > 0 && s % kSlotsBetweenOffDays == 0) ++day;
    if (day + kSeriesLength - 1 >= allStarDay - 1 && day <= allStarDay + 1) day = allStarDay + 2;
    days.push_back(day);
    day += kSeriesLength;
  }
  return days;
}

// The two leagues' files of a season: day order, day games before night games within
// a day, as the season builder's day sort would leave them.
bool WriteSeason(const std::string& folder, const std::vector<Slot>& slots, int allStarDay, const char* firstFile,
                 const char* secondFile) {
  const HostChooser hosts(slots);
  const std::vector<int> days = SlotDays(slots.size(), allStarDay);
  std::vector<ScheduleEntry> files[kLeagues];
  std::size_t n = 0;
  for (std::size_t s = 0; s < slots.size(); ++s)
    for (const Pair& pair : slots[s]) {
      const int host = hosts.HostOf(n++);
      const int guest = host == pair.first ? pair.second : pair.first;
      for (int game = 0; game < kSeriesLength; ++game)
        files[LeagueOf(host)].push_back(Game(days[s] + game, CodeOf(guest), CodeOf(host)));
    }
  const char* names[kLeagues] = {firstFile, secondFile};
  for (int league = 0; league < kLeagues; ++league) {
    std::vector<ScheduleEntry>& entries = files[league];
    std::stable_sort(entries.begin(), entries.end(), [](const ScheduleEntry& a, const ScheduleEntry& b) {
      return a.day.get() != b.day.get() ? a.day.get() < b.day.get() : (a.flags & kNightGame) < (b.flags & kNightGame);
    });
    if (entries.size() > kMostEntries) {
      std::fprintf(stderr, "mkdataroot: %s holds more games than a schedule\n", names[league]);
      return false;
    }
    if (!WriteOutputFile(folder + "\\working-seed\\extras40\\" + names[league], entries.data(),
                         entries.size() * sizeof(ScheduleEntry)))
      return false;
  }
  return true;
}

}  // namespace

bool WriteStoredSchedules(const std::string& folder) {
  if (!MakeFolders(folder, "working-seed\\extras40")) return false;
  // 162 games: four round robins of three-game series and two rounds more.
  if (!WriteSeason(folder, LeagueSlots(4, 2), kAllStarDayStored, "2A.SCH", "2N.SCH")) return false;
  // With interleague play: three round robins, nine rounds more and, in early summer,
  // six interleague series.
  std::vector<Slot> slots = LeagueSlots(3, kSlots - kInterleagueSlots - 3 * kRounds);
  const std::vector<Slot> interleague = InterleagueSlots();
  slots.insert(slots.begin() + kSlots / 3, interleague.begin(), interleague.end());
  return WriteSeason(folder, slots, kAllStarDayInterleague, "3AIP.SCH", "3NIP.SCH");
}

}  // namespace vexo::mkdataroot
