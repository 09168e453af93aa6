// Video playback: a video file shown in a rectangle of the display, full screen or in one
// of two windows. A key or mouse press ends a video once it has played for more than a
// second; earlier input is swallowed. Which videos there are, and what the program gives
// up while one plays, belong to the screens (main/ui/videos.h).
#pragma once

#include <string>

#include "main/base/scoped_seam.h"

namespace vexo {

// Where a video is shown in the 640 x 480 display, by window mode 0..2.
struct VideoWindow {
  int left, top, width, height;
  bool operator==(const VideoWindow&) const = default;
};
inline constexpr VideoWindow kVideoWindows[3] = {
    {0, 0, 640, 480}, {220, 168, 200, 144}, {80, 60, 480, 360}};

// What plays one file (a host path) in a rectangle: FFmpeg in the program, a recorder
// in the tests of screens that play videos.
class VideoPlayer {
 public:
  virtual ~VideoPlayer() = default;
  // False when the file could not be played at all.
  virtual bool Play(const std::string& path, const VideoWindow& window) = 0;
};

// Installs a player (null: the FFmpeg one); returns the one that was in place.
VideoPlayer* SetVideoPlayer(VideoPlayer* player);
// Puts a player in for one scope and the previous one back at its end.
using ScopedVideoPlayer = ScopedSeam<SetVideoPlayer>;
// Plays a file (host path) with the installed player; false when it could not be played.
bool PlayVideoThroughPlayer(const std::string& path, const VideoWindow& window);

// Decodes the file with FFmpeg and presents each frame, scaled into the rectangle over
// what ScreenImage holds, at its time on the platform clock.
bool PlayVideoFile(const std::string& path, const VideoWindow& window);

}  // namespace vexo
