// The plate-appearance outcome model: one draw against seven cumulative
// thresholds built from the batter's rates, the pitcher's factors relative to the
// league and the game's situation.
#pragma once

#include <cstdint>

#include "main/base/scoped_seam.h"
#include "main/data/player.h"

namespace vexo {

enum PlateAppearanceOutcome : uint8_t {
  kSingle = 0,
  kDouble = 1,
  kTriple = 2,
  kHomeRun = 3,
  kWalk = 4,
  kStrikeout = 5,
  kLongFlyOut = 6,
  kBallInPlayOut = 7,
};

// Draws the outcome for the current batter against the fielding side's pitcher
// (their playing copies). The draw is the plate appearance's first random number.
PlateAppearanceOutcome DrawPlateAppearanceOutcome(const PlayerRecord& batter, const PlayerRecord& pitcher);

// One row of PitcherOutcomeFactors [fielding side][batter side].
void BuildPitcherOutcomeFactors(const PlayerRecord& pitcher, int fieldingSide, int batterSide);
// Adds the fielding pitcher's fatigue to both rows of his side.
void ApplyPitcherFatigue();
// Seven cumulative thresholds per mille (the eighth word is 10000).
void BuildBatterOutcomeThresholds(const PlayerRecord& batter, uint32_t thresholds[8]);

// Forgets the rates worked out for the players of the previous game; the
// set-up calls it before a game, as the players' statistics may have changed.
void ForgetOutcomeRates();

// A measuring hook for developer tools: told of every outcome the model draws,
// with the thresholds the draw was tested against, and of what the play became
// after the fielders and the error check. Nobody is told by default; either way
// the game draws the same numbers.
class OutcomeObserver {
 public:
  virtual void OutcomeDrawn(const uint32_t thresholds[8], PlateAppearanceOutcome outcome) = 0;
  // fielded: after the fielders' range; resolved: the outcome carried out, after
  // an error's conversion; reachedOnError: the batter reached on the error.
  virtual void OutcomePlayed(int fielded, int resolved, bool reachedOnError) = 0;

 protected:
  ~OutcomeObserver() = default;
};
// nullptr when nobody measures; set through SetOutcomeObserver.
extern OutcomeObserver* ActiveOutcomeObserver;
// Installs the observer (nullptr: nobody); returns the one in place before.
OutcomeObserver* SetOutcomeObserver(OutcomeObserver* observer);
// Measures with an observer for one scope and puts the previous one back at its end.
using ScopedOutcomeObserver = ScopedSeam<SetOutcomeObserver>;

// Period 0..5 (April..September) of the game date, 6 after it.
int SeasonPeriodOfGameDate();
// The side the current batter hits from: a switch hitter takes the side opposite
// the pitcher's throwing hand.
int GetBatterSide();

}  // namespace vexo
