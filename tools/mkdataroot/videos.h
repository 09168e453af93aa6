// The videos of "video40\": every video the game plays by number (the feature videos,
// the two logo videos, the celebration and the credits): short AVI scenes made by the
// ffmpeg program at the size of the window each is played in: a title card, a trophy
// under fireworks, scrolling credits and a ballpark for the feature videos.
#pragma once

#include <string>

namespace vexo::mkdataroot {

inline constexpr int kVideoCount = 19;
// Video n (1..19) is kVideoFiles[n - 1].
inline constexpr const char* kVideoFiles[kVideoCount] = {
    "first.avi",   "slowpitc.avi", "defpos.avi",   "ground.avi",   "lateseas.avi", "struggle.avi", "weakness.avi",
    "pitcher.avi", "il.avi",       "third.avi",    "NLvsAL.avi",   "manager.avi",  "orlan.avi",    "96NLCS.avi",
    "fenway.avi",  "hlvrcomb.avi", "pelzo.avi",    "party.avi",    "credits.avi"};

// Writes them into folder + "\video40\"; false (with a message) when ffmpeg is missing
// or fails.
bool WriteVideos(const std::string& folder);

}  // namespace vexo::mkdataroot
