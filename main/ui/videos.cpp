/*
 * Runs one numbered video from start to finish: the hand-over code is raised, music and the sound
 * device are given up, the file goes to the player, and then the steps are undone in reverse
 * order. Callers reach this through PlayVideo, while RecordingVideoPlayer stands in for a player
 * and notes the state it was called in.
 */
#include "main/ui/videos.h"

#include "main/base/paths.h"
#include "main/data/data_root.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/platform/sound.h"
#include "main/ui/music_tracks.h"

namespace vexo {

namespace {

constexpr uint8_t kVideoPlayingCode = 10;
constexpr uint8_t kMainLoopCode = 1;

const char* const videoNames[kVideoCount] = {
    "",          "first.avi",    "slowpitc.avi", "defpos.avi",  "ground.avi",
    "lateseas.avi", "struggle.avi", "weakness.avi", "pitcher.avi", "il.avi",
    "third.avi",  "NLvsAL.avi",   "manager.avi",  "orlan.avi",   "96NLCS.avi",
    "fenway.avi", "hlvrcomb.avi", "pelzo.avi",    "party.avi",   "credits.avi"};

void SetHandOverCode(uint8_t code) {
  if (CurrentSystemRecord != nullptr) CurrentSystemRecord->handOverCode = code;
}

}  // namespace

const char* VideoFileName(int number) {
  // The bound is exclusive: with kVideoCount at 20, number 19 gives "credits.avi" and 20 gives "".
  if (number < 1 || number >= kVideoCount) return "";
  return videoNames[number];
}

void PlayVideo(int number, int mode) {
  SetHandOverCode(kVideoPlayingCode);
  // Read before StopMusic, so music that was off stays off afterwards; without a system record it
  // counts as off.
  bool musicWasOn = CurrentSystemRecord != nullptr && CurrentSystemRecord->musicOn != 0;
  if (musicWasOn) StopMusic();
  ReleaseDirectSound();
  const char* name = VideoFileName(number);
  // An unknown number or window mode plays nothing; everything else is restored as usual.
  if (*name != '\0' && mode >= 0 && mode <= 2) {
    PlayVideoThroughPlayer(HostPath(GetDataRootPath() + "video40\\" + name), kVideoWindows[mode]);
  }
  // The device must be back before StartMusic can use it.
  InitDirectSound();
  if (musicWasOn) StartMusic();
  SetHandOverCode(kMainLoopCode);
}

bool RecordingVideoPlayer::Play(const std::string& path, const VideoWindow& window) {
  // Code and sound state are sampled during the call, before PlayVideo restores them.
  requests.push_back({path, window,
                      CurrentSystemRecord != nullptr ? CurrentSystemRecord->handOverCode : -1,
                      SoundDeviceReady()});
  return true;
}

}  // namespace vexo
