/*
 * Gathers the steps that several draft screens need: naming or choosing a team row, showing a pool
 * player's card, typing a number and running a pop-up. ChooseDraftRow and RunPopupOver save shared
 * state before they start another screen and put it back afterwards. TypeNumber reads the input
 * itself and returns only at a key the entry refuses.
 */
#include "main/screens/draft/draft_screen_kit.h"

#include <memory>
#include <vector>

#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/data/team.h"
#include "main/data/text.h"
#include "main/frontend/team_choosers.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/images.h"
#include "main/platform/window.h"
#include "main/screens/team/player_card.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"
#include "main/ui/screen_table.h"

namespace vexo {

namespace {

constexpr uint8_t kTeamNumberBits = 0x1F;
constexpr uint8_t kSecondLeagueCodeBit = 0x20;

// A team of one: the player in slot 0, his statistics where the card reads them and
// his identity and ratings in the other blocks.
std::unique_ptr<TeamRecord> CardTeamForPlayer(const PlayerRecord& player) {
  auto team = std::make_unique<TeamRecord>();
  for (int b : {kHistoricalBlock, kCareerBlock, kBaselineBlock}) team->blocks[b].players[0] = player;
  PlayerRecord source = player;
  for (int b : {kSeasonBlock, kPlayingBlock}) CopyPlayerRatings(source, team->blocks[b].players[0]);
  return team;
}

}  // namespace

std::string DraftRowName(int row) {
  if (!DraftWorkspace || row < 0 || row >= kDraftRows) return {};
  return FieldString(DraftWorkspace->blocks[row].header.teamName);
}

std::optional<int> ChooseDraftRow(const std::string& caption, uint32_t* code) {
  const uint8_t turn = CurrentDraftTeam;
  const uint32_t result = ChooseTeam(caption);
  CurrentDraftTeam = turn;
  // Stored before the test, so the caller gets the code whether or not a team was chosen.
  if (code != nullptr) *code = result;
  if (result != kAccept || CurrentSystemRecord == nullptr) return std::nullopt;
  const uint8_t chosen = CurrentSystemRecord->userTeam;
  // The low five bits are the team within its league, and bit 0x20 adds 30 for the second league:
  // 0x03 is row 3, 0x23 is row 33.
  return (chosen & kTeamNumberBits) + ((chosen & kSecondLeagueCodeBit) ? 30 : 0);
}

uint32_t ShowPoolPlayerCard(const PlayerRecord& player) {
  // Owned here, so the scratch team lives until the card has closed.
  std::unique_ptr<TeamRecord> team = CardTeamForPlayer(player);
  return ShowPlayerCard(*team, 0);
}

uint32_t TypeNumber(NumberEntry& entry, void (*changed)(int32_t number)) {
  for (;;) {
    const uint32_t code = PollScreenInput();
    if (code == kEventNone) {
      // Sleeps while there is no input, so the loop does not spin.
      IdleSleep();
      continue;
    }
    if (!entry.Apply(code)) return code;
    changed(entry.number);
    PresentScreenImage(0);
  }
}

uint32_t RunPopupOver(int screen) {
  // Both images are copied before RunScreen, as the pop-up may draw over either.
  const std::vector<uint16_t> front(ScreenImage, ScreenImage + kImagePixels);
  const std::vector<uint16_t> back(BackgroundImage, BackgroundImage + kImagePixels);
  const ScreenDescriptor* beneath = CurrentScreenDescriptor;
  const uint32_t result = RunScreen(screen);
  std::copy(front.begin(), front.end(), ScreenImage);
  std::copy(back.begin(), back.end(), BackgroundImage);
  // The descriptor goes back with the pictures, so that it and the image again belong to the same
  // screen.
  CurrentScreenDescriptor = beneath;
  return result;
}

bool DraftInHundreds() { return CurrentDraftState.hundredsMode == 1; }

}  // namespace vexo
