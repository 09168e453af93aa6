/*
 * Transfers a player's identity, ratings and status between two records field by field, so that
 * the destination's counters survive; a field not named in the function keeps its old value there.
 */
#include "main/data/player.h"

#include <cstring>

namespace vexo {

void CopyPlayerRatings(PlayerRecord& source, PlayerRecord& destination) {
  // This write is why the source is not const. It also bounds the string copies below: a
  // terminated name fits the destination's field of the same size.
  source.lastName[sizeof source.lastName - 1] = 0;
  source.firstName[sizeof source.firstName - 1] = 0;
  // Copying a record onto itself still terminates its names, but must stop here because strcpy
  // does not allow overlapping strings.
  if (&source == &destination) return;
  // String copies: bytes after the terminator keep what the destination held.
  std::strcpy(destination.lastName, source.lastName);
  std::strcpy(destination.firstName, source.firstName);

  destination.birthYear = source.birthYear;
  // The season number moves with the identity even though the counters stay behind.
  destination.statsYear = source.statsYear;
  destination.height = source.height;
  destination.weight = source.weight;
  destination.age = source.age;
  destination.experience = source.experience;
  destination.portraitNumber = source.portraitNumber;
  destination.cardNumber = source.cardNumber;
  destination.availability = source.availability;
  destination.handedness = source.handedness;
  destination.position1 = source.position1;
  destination.position2 = source.position2;

  destination.speedPower = source.speedPower;
  destination.buntContact = source.buntContact;
  destination.lateCloseRating = source.lateCloseRating;
  destination.scoringPositionRating = source.scoringPositionRating;
  destination.streakDayNight = source.streakDayNight;
  destination.homeAwayTurfGrass = source.homeAwayTurfGrass;
  destination.armRange = source.armRange;
  destination.endurance = source.endurance;
  destination.controlVelocity = source.controlVelocity;
  // Types and qualities pair up nibble by nibble, so both arrays have to be copied together.
  std::memcpy(destination.pitchTypes, source.pitchTypes, sizeof source.pitchTypes);
  std::memcpy(destination.pitchQualities, source.pitchQualities, sizeof source.pitchQualities);
  std::memcpy(destination.pitchingSituationRatings, source.pitchingSituationRatings,
              sizeof source.pitchingSituationRatings);
  destination.pickoffHold = source.pickoffHold;

  destination.playerIndex = source.playerIndex;
  destination.battedBallData = source.battedBallData;
  destination.daysOut = source.daysOut;
  destination.generatedStats = source.generatedStats;
  destination.generationFactor = source.generationFactor;
  destination.teamCode = source.teamCode;
  destination.gamesInARow = source.gamesInARow;
  destination.salary = source.salary;
  destination.creationDigit = source.creationDigit;
  destination.careerEnded = source.careerEnded;
  destination.draftSourceTeam = source.draftSourceTeam;
  // The 16 bytes of reserved407 are not copied and stay as the destination had them.
  destination.reserved406 = source.reserved406;
}

}  // namespace vexo
