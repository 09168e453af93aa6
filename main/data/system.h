// The system record ("system.40", shared with the launcher and the action program)
// and the stadium record (one ".cfg" file per park).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "main/base/le.h"

namespace vexo {

// Byte 98 of the system record: what happens next, and main's exit code.
enum HandOverCode : uint8_t {
  kHandOverFreshStart = 0,
  kHandOverMainLoop = 1,
  kHandOverPlayAction = 3,
  kHandOverDraft = 6,
  kHandOverQuit = 8,
  kHandOverVideo = 10,
};

struct JoystickThresholds {
  uint8_t unused[4];
  le16 xLow;   // minimum + range / 4
  le16 xHigh;  // minimum + 3 x range / 4
  le16 yLow;
  le16 yHigh;
};
static_assert(sizeof(JoystickThresholds) == 12);

constexpr int kGamesOfNoteCategories = 14;

// Bytes named gameOptionNN are exhibition-game options copied into a game record's
// option bytes (the game set-up owns that mapping); the rest only the action program
// reads. Every byte is kept, as the record is always read and written whole.
struct SystemRecord {
  char currentUniverse[15];       // folder of the universe to load
  uint8_t exhibitionDesignatedHitter;
  uint8_t unused16;
  uint8_t gameOption17;           // -> game option 648
  uint8_t injuriesOn;             // 1: injuries and rest days happen
  uint8_t gameOption19;           // -> 650
  uint8_t gameOptions20[6];       // -> 651, 652, 653, 654, 657, 656
  uint8_t musicOn;
  uint8_t gameOptions27[3];       // -> 658, 659, 660
  uint8_t gameOption30;           // -> 647
  uint8_t gameOptions31[7];       // -> 664..669, 661
  uint8_t joystick1Present;
  uint8_t joystick2Present;
  JoystickThresholds joystick1Thresholds;
  JoystickThresholds joystick2Thresholds;
  uint8_t gamesOfNoteChoices[kGamesOfNoteCategories];  // categories 1..14, non-zero on
  uint8_t unused78[6];
  uint8_t watchedTeam;            // TeamCode
  uint8_t dataDriveLetter;
  uint8_t unused86[11];
  uint8_t shutDownCleanly;        // 1 written just before the record at exit
  uint8_t handOverCode;           // HandOverCode
  uint8_t unused99[7];
  uint8_t detailOption106;
  uint8_t detailOption107;
  uint8_t exhibitionNightGame;
  uint8_t gameOption109;          // -> 663
  uint8_t detailOption110;
  uint8_t detailOption111;
  uint8_t announcerVoice;         // 0..2
  uint8_t userTeam;               // TeamCode followed by the user; 255 none
  uint8_t chosenTeamA;            // TeamCode; 255 none
  uint8_t chosenTeamB;
  uint8_t unused116;
  les32 memoryThresholdA;
  les32 memoryThresholdB;
  uint8_t unused125[7];
  uint8_t gameOption132;          // written by the pre-game options screen
  uint8_t stadiumDetail[5];       // copied whole into a game record
  uint8_t gameOptions138[4];      // [0] -> 655; written as one i32 by the pre-game options
};

static_assert(sizeof(SystemRecord) == 142);
static_assert(offsetof(SystemRecord, currentUniverse) == 0);
static_assert(offsetof(SystemRecord, exhibitionDesignatedHitter) == 15);
static_assert(offsetof(SystemRecord, unused16) == 16);
static_assert(offsetof(SystemRecord, gameOption17) == 17);
static_assert(offsetof(SystemRecord, injuriesOn) == 18);
static_assert(offsetof(SystemRecord, gameOption19) == 19);
static_assert(offsetof(SystemRecord, gameOptions20) == 20);
static_assert(offsetof(SystemRecord, musicOn) == 26);
static_assert(offsetof(SystemRecord, gameOptions27) == 27);
static_assert(offsetof(SystemRecord, gameOption30) == 30);
static_assert(offsetof(SystemRecord, gameOptions31) == 31);
static_assert(offsetof(SystemRecord, joystick1Present) == 38);
static_assert(offsetof(SystemRecord, joystick2Present) == 39);
static_assert(offsetof(SystemRecord, joystick1Thresholds) == 40);
static_assert(offsetof(SystemRecord, joystick1Thresholds.xLow) == 44);
static_assert(offsetof(SystemRecord, joystick1Thresholds.xHigh) == 46);
static_assert(offsetof(SystemRecord, joystick1Thresholds.yLow) == 48);
static_assert(offsetof(SystemRecord, joystick1Thresholds.yHigh) == 50);
static_assert(offsetof(SystemRecord, joystick2Thresholds) == 52);
static_assert(offsetof(SystemRecord, joystick2Thresholds.xLow) == 56);
static_assert(offsetof(SystemRecord, joystick2Thresholds.yHigh) == 62);
static_assert(offsetof(SystemRecord, gamesOfNoteChoices) == 64);
static_assert(offsetof(SystemRecord, unused78) == 78);
static_assert(offsetof(SystemRecord, watchedTeam) == 84);
static_assert(offsetof(SystemRecord, dataDriveLetter) == 85);
static_assert(offsetof(SystemRecord, unused86) == 86);
static_assert(offsetof(SystemRecord, shutDownCleanly) == 97);
static_assert(offsetof(SystemRecord, handOverCode) == 98);
static_assert(offsetof(SystemRecord, unused99) == 99);
static_assert(offsetof(SystemRecord, detailOption106) == 106);
static_assert(offsetof(SystemRecord, detailOption107) == 107);
static_assert(offsetof(SystemRecord, exhibitionNightGame) == 108);
static_assert(offsetof(SystemRecord, gameOption109) == 109);
static_assert(offsetof(SystemRecord, detailOption110) == 110);
static_assert(offsetof(SystemRecord, detailOption111) == 111);
static_assert(offsetof(SystemRecord, announcerVoice) == 112);
static_assert(offsetof(SystemRecord, userTeam) == 113);
static_assert(offsetof(SystemRecord, chosenTeamA) == 114);
static_assert(offsetof(SystemRecord, chosenTeamB) == 115);
static_assert(offsetof(SystemRecord, unused116) == 116);
static_assert(offsetof(SystemRecord, memoryThresholdA) == 117);
static_assert(offsetof(SystemRecord, memoryThresholdB) == 121);
static_assert(offsetof(SystemRecord, unused125) == 125);
static_assert(offsetof(SystemRecord, gameOption132) == 132);
static_assert(offsetof(SystemRecord, stadiumDetail) == 133);
static_assert(offsetof(SystemRecord, gameOptions138) == 138);

struct StadiumRecord {
  char parkName[30];
  uint8_t covered;                // non-zero: covered park
  uint8_t parkSurface;            // the turf/grass situation of the statistics
  le16 fenceDistances[5];
  int8_t windX;
  int8_t windY;
  uint8_t monthlyClimateB[12];    // per month, 0 = January
  le16 monthlyClimateA[12];
  le16 defaultCrowd;
  uint8_t parkByte82;             // copied into a handed-over game
  uint8_t parkData83[957];        // read only by the action program
  uint8_t attendanceFactor;       // expected attendance, per cent of capacity
  les32 capacity;
  uint8_t parkData1045[18];       // read only by the action program
};

static_assert(sizeof(StadiumRecord) == 1063);
static_assert(offsetof(StadiumRecord, parkName) == 0);
static_assert(offsetof(StadiumRecord, covered) == 30);
static_assert(offsetof(StadiumRecord, parkSurface) == 31);
static_assert(offsetof(StadiumRecord, fenceDistances) == 32);
static_assert(offsetof(StadiumRecord, windX) == 42);
static_assert(offsetof(StadiumRecord, windY) == 43);
static_assert(offsetof(StadiumRecord, monthlyClimateB) == 44);
static_assert(offsetof(StadiumRecord, monthlyClimateA) == 56);
static_assert(offsetof(StadiumRecord, defaultCrowd) == 80);
static_assert(offsetof(StadiumRecord, parkByte82) == 82);
static_assert(offsetof(StadiumRecord, parkData83) == 83);
static_assert(offsetof(StadiumRecord, attendanceFactor) == 1040);
static_assert(offsetof(StadiumRecord, capacity) == 1041);
static_assert(offsetof(StadiumRecord, parkData1045) == 1045);

// The record a working folder starts from, in main and vexosim alike: naming the
// universe, with no chosen, trade or watched teams (bytes 113, 114, 115 and 84 are
// 255), injuries and the designated hitter on and the other option defaults. The
// hand-over code is kept.
void FillStartingSystemRecord(SystemRecord& record, const std::string& universe);

// The known parks occupy the first 28 slots in the order of kStadiumStems; the
// remaining slots stay empty.
constexpr int kStadiumCount = 28;
constexpr int kStadiumTableSlots = 50;
using StadiumTable = std::array<std::unique_ptr<StadiumRecord>, kStadiumTableSlots>;

extern const std::array<std::string_view, kStadiumCount> kStadiumStems;

// Index of the park stem (compared without regard to case), or 255 when unknown.
uint8_t FindStadiumIndex(std::string_view stem);

}  // namespace vexo
