// vexosim gm-start [--users K]
//   makes the universe a general-manager universe (a "gm_" copy, the managers reset, the
//   season reset, the players re-derived) and lets the user run the first K teams
// vexosim gm-report [--check]
//   prints the news, the trade offers, every team's manager and roster counts and the
//   free-agent pool; with --check names every broken rule and exits 1 when there is one
#include "tools/vexosim/gm_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/base/le.h"
#include "main/data/franchise.h"
#include "main/data/roster.h"
#include "main/data/team_cache.h"
#include "main/data/team_strength.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/free_agents.h"
#include "main/gm/general_managers.h"
#include "main/gm/gm_challenge.h"
#include "main/gm/news.h"
#include "main/gm/trade_offers.h"
#include "tools/vexosim/arguments.h"
#include "tools/vexosim/saving.h"
#include "tools/vexosim/season_commands.h"

namespace vexo {

namespace {

// Notices that wait go to the error stream; the name entry keeps the team's name.
class GmCommandUi : public NullUiServices {
 public:
  // The views carry no promise of a terminating zero, so each is printed with its own length. A
  // notice that doesn't wait is dropped, and in both cases wait itself goes back as the answer.
  int ShowNoticeBox(std::string_view l1, std::string_view l2, std::string_view l3, int wait) override {
    if (wait) std::fprintf(stderr, "vexosim: %.*s %.*s %.*s\n", int(l1.size()), l1.data(), int(l2.size()), l2.data(),
                 int(l3.size()), l3.data());
    return wait;
  }
};

// Covers gm-start only, since RunGmCommand words the gm-report usage itself. Returns the exit code
// so that a caller can print and leave in one statement.
int Usage() {
  std::fputs("usage: vexosim gm-start [--users K]\n", stderr);
  return kBadArguments;
}

// Walks the whole cache because an empty slot may lie between used ones; stopping at the first gap
// could miss teams.
int CountLoadedTeams() {
  int teams = 0;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) teams += CachedTeam(slot) != nullptr ? 1 : 0;
  return teams;
}

int GmStart(long users) {
  if (!LoadWorkingUniverse()) return 1;
  // Possible only after the load, as the limit is the number of teams in the cache. The refusal is
  // already printed when this returns false. Without --users the count is 0, which always passes.
  if (!UsersFitUniverse(users)) return kBadArguments;
  // Declared before the scope that refers to it, so it is destroyed after that scope on every
  // return path.
  GmCommandUi ui;
  ScopedUiServices scoped(ui);
  // Tested before BeginGmChallenge, so a universe already in this mode is turned away without
  // being started again.
  if (CurrentUniverse->generalManagerMode == 1) {
    std::fputs("vexosim: the universe is in the GM challenge already\n", stderr);
    return 1;
  }
  // Two results are failures, each with its own report built from start.failure; any other result
  // goes on to the save.
  const GmUniverseStart start = BeginGmChallenge(static_cast<int>(users));
  if (start.result == GmUniverse::kNotSaved) {
    ReportFailedSave(start.failure);
    return 1;
  }
  if (start.result == GmUniverse::kNoFolder) {
    ReportNoGmFolder(start.failure);
    return 1;
  }
  // Printed ahead of the save, so this line can appear although the exit code is 1.
  std::printf("universe %s, %d user-managed teams\n", FieldString(CurrentUniverse->universeFolder).c_str(),
              ListUserManagedTeams());
  return SaveAsMainDoes() ? 0 : 1;
}

// The separator goes in only once some text exists, and empty lines are skipped: "A", "", "B"
// gives "A / B".
std::string Joined(const SentenceText& lines) {
  std::string text;
  for (const std::string& line : lines)
    if (!line.empty()) text += (text.empty() ? "" : " / ") + line;
  return text;
}

// The log counts as ending at its first empty entry. The bound is tested before the entry is read,
// which keeps a full log from being read past its end.
int CountNewsEntries(const FranchiseBlock& franchise) {
  int count = 0;
  while (count < kNewsEntries && franchise.newsLog[count].kind != kNewsEmpty) ++count;
  return count;
}

// The pool analysis that computes the worth norms runs at every universe load once it is
// installed; without it every norm is 0 and the computer managers judge no trade alike.
bool WorthNormsComputed() {
  // Value-initialised, so its norms are zero; a single differing byte in WorthNorms is enough to
  // count as computed.
  static const WorthNormTable kNone{};
  return std::memcmp(&WorthNorms, &kNone, sizeof kNone) != 0;
}

void PrintReport(const FranchiseBlock& franchise) {
  std::printf("worth norms: %s\n", WorthNormsComputed() ? "computed" : "none");
  const int news = CountNewsEntries(franchise);
  std::printf("news entries: %d\n", news);
  for (int i = 0; i < news; ++i) std::printf("  %s\n", Joined(ComposeNewsText(franchise, i)).c_str());
  const int offers = CountTradeOffers(franchise);
  std::printf("trade offers: %d\n", offers);
  for (int i = 0; i < offers; ++i) std::printf("  %s\n", Joined(ComposeOfferText(franchise, i)).c_str());
  std::puts("teams:");
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team == nullptr) continue;
    // The strings FieldString returns live until the end of this statement, so the pointers from
    // c_str() stay valid for the call.
    std::printf("  %3u %-15s %-8s %2u batters %2u pitchers\n", team->header.teamCode,
                FieldString(team->header.teamName).c_str(), team->header.userManaged ? "user" : "computer",
                CountRosterBatters(*team), CountRosterPitchers(*team));
  }
  std::printf("free agents: %d\n", CountPoolPlayers(franchise));
}

// Who a player is across teams and the pool: his head-to-head index, or his name and
// birth year when he has none.
std::string PlayerIdentity(const PlayerRecord& player) {
  // 0xFFFF marks a player without an index. The "#" keeps index keys such as "#12" apart from keys
  // built of name and year. Players without an index who share both names and the birth year count
  // as one.
  if (player.playerIndex.get() != 0xFFFF) return "#" + std::to_string(player.playerIndex.get());
  return FieldString(player.firstName) + " " + FieldString(player.lastName) + " " +
         std::to_string(player.birthYear.get());
}

class RuleCheck {
 public:
  // Prints at once and only ever sets the flag, so checking goes on and one run can list several
  // broken rules.
  void Break(const std::string& rule) {
    std::printf("broken: %s\n", rule.c_str());
    broken_ = true;
  }
  bool Broken() const { return broken_; }

 private:
  bool broken_ = false;
};

// Leaves every rostered player's identity in holders with his team's name; CheckPool relies on
// those entries, so this has to run first.
void CheckRosters(RuleCheck& check, std::map<std::string, std::string>& holders) {
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team == nullptr) continue;
    const std::string name = FieldString(team->header.teamName);
    if (CountRosterBatters(*team) > 24) check.Break(name + " has more than 24 batters");
    if (CountRosterPitchers(*team) > 16) check.Break(name + " has more than 16 pitchers");
    for (int k = 0; k < kPlayersPerBlock; ++k) {
      for (int b = 0; b < kBlocksPerTeam; ++b) {
        // A player has a record in each block, each with its own team byte, so all are compared.
        // An empty last name marks an unused record.
        const PlayerRecord& p = team->blocks[b].players[k];
        if (p.lastName[0] != 0 && p.teamCode != team->header.teamCode)
          check.Break(name + " slot " + std::to_string(k) + " block " + std::to_string(b) + " has team byte " +
                      std::to_string(p.teamCode));
      }
      // Identities come from this one block; taking them from every block would report each player
      // as his own duplicate.
      const PlayerRecord& p = team->historicalBlock().players[k];
      if (p.lastName[0] == 0) continue;
      // emplace keeps an existing entry, so it->second still names the first holder: "#12" met on
      // A and then on B is reported as on A and B.
      auto [it, added] = holders.emplace(PlayerIdentity(p), name);
      if (!added) check.Break(PlayerIdentity(p) + " is on " + it->second + " and " + name);
    }
  }
}

void CheckPool(RuleCheck& check, const FranchiseBlock& franchise, std::map<std::string, std::string>& holders) {
  bool emptySeen = false;
  for (int place = 0; place < kFreeAgentPoolSize; ++place) {
    const PlayerRecord& p = franchise.freeAgentPool.blocks[kHistoricalBlock][place];
    // Used places must be contiguous from 0. With 0 and 1 used, 2 empty and 3 used, place 3 is
    // reported.
    if (p.lastName[0] == 0) {
      emptySeen = true;
      continue;
    }
    if (emptySeen) check.Break("pool place " + std::to_string(place) + " is used after an empty one");
    auto [it, added] = holders.emplace(PlayerIdentity(p), "the pool");
    if (!added) check.Break(PlayerIdentity(p) + " is on " + it->second + " and in the pool");
  }
}

// The range tests come first so that CachedTeam is never asked for a slot outside the cache.
bool IsLoadedSlot(int32_t slot) { return slot >= 0 && slot < kTeamCacheSlots && CachedTeam(slot) != nullptr; }

void CheckOffers(RuleCheck& check, const FranchiseBlock& franchise) {
  const int offers = CountTradeOffers(franchise);
  for (int i = 0; i < offers; ++i) {
    const TradeOffer& offer = franchise.tradeOffers[i];
    const int32_t receiving = offer.receivingTeam.get();
    if (!IsLoadedSlot(receiving) || CachedTeam(receiving)->header.userManaged == 0)
      check.Break("offer " + std::to_string(i) + " goes to a team that is not user-managed");
    // Looks only at earlier offers, so a pair is reported once; three equal offers give the pairs
    // 0-1, 0-2 and 1-2. Equal means the same two teams and the same first player on each side;
    // further players are not compared.
    for (int j = 0; j < i; ++j) {
      const TradeOffer& other = franchise.tradeOffers[j];
      if (other.offeringTeam.get() == offer.offeringTeam.get() && other.receivingTeam.get() == receiving &&
          other.offeredPlayers[0].get() == offer.offeredPlayers[0].get() &&
          other.askedPlayers[0].get() == offer.askedPlayers[0].get())
        check.Break("offers " + std::to_string(j) + " and " + std::to_string(i) + " are equal");
    }
  }
}

void CheckNews(RuleCheck& check, const FranchiseBlock& franchise) {
  for (int i = 0; i < CountNewsEntries(franchise); ++i) {
    const NewsEntry& entry = franchise.newsLog[i];
    // The second team is tested for trades only; for other kinds of news its value is ignored.
    if (!IsLoadedSlot(entry.teamA.get()) || (entry.kind == kNewsTraded && !IsLoadedSlot(entry.teamB.get())))
      check.Break("news entry " + std::to_string(i) + " names a team that is not loaded");
  }
}

int GmReport(bool checkRules) {
  if (!LoadWorkingUniverse()) return 1;
  GmCommandUi ui;
  ScopedUiServices scoped(ui);
  // Must precede the report and the checks, which take the franchise block by reference.
  if (CurrentFranchise == nullptr) {
    std::fputs("vexosim: the universe has no general-manager data\n", stderr);
    return 1;
  }
  PrintReport(*CurrentFranchise);
  if (!checkRules) return 0;
  RuleCheck check;
  // Shared by the next two checks, so that a player both on a roster and in the pool is found.
  std::map<std::string, std::string> holders;
  CheckRosters(check, holders);
  CheckPool(check, *CurrentFranchise, holders);
  CheckOffers(check, *CurrentFranchise);
  CheckNews(check, *CurrentFranchise);
  std::puts(check.Broken() ? "check: broken rules" : "check: all rules hold");
  return check.Broken() ? 1 : 0;
}

}  // namespace

// The upper bound is the cache size because the text is parsed before a universe is loaded;
// UsersFitUniverse later applies the real team count.
std::optional<uint64_t> ParseUsersArgument(const char* text) {
  return ParseNumberArgument("--users", text, 1, kTeamCacheSlots);
}

// Needs the universe loaded: with an empty cache only 0 would pass.
bool UsersFitUniverse(long users) {
  const int teams = CountLoadedTeams();
  if (users <= teams) return true;
  RefuseArguments("--users " + std::to_string(users) + ": the universe has " + std::to_string(teams) + " teams");
  return false;
}

bool IsGmCommand(const char* command) {
  return std::strcmp(command, "gm-start") == 0 || std::strcmp(command, "gm-report") == 0;
}

// Expects a command that IsGmCommand accepted, since whatever is not gm-report is handled as
// gm-start.
int RunGmCommand(int argc, char** argv) {
  if (std::strcmp(argv[1], "gm-report") == 0) {
    if (argc == 2) return GmReport(false);
    if (argc == 3 && std::strcmp(argv[2], "--check") == 0) return GmReport(true);
    // A bare gm-report has returned by now, so the last argument is never the command itself.
    return RefuseArguments("gm-report takes no \"" + std::string(argv[argc - 1]) + "\"\nusage: vexosim gm-report [--check]");
  }
  long users = 0;
  // The option needs its value: "--users" alone makes argc 3 and ends in the usage text, while no
  // option at all leaves users at 0.
  if (argc == 4 && std::strcmp(argv[2], "--users") == 0) {
    const std::optional<uint64_t> chosen = ParseUsersArgument(argv[3]);
    if (!chosen) return kBadArguments;
    users = static_cast<long>(*chosen);
  } else if (argc != 2) {
    return Usage();
  }
  return GmStart(users);
}

}  // namespace vexo
