// Video playback: the AVI files of the data root's "video40\" shown in a rectangle of
// the display, full screen or in one of two windows.
//
// While a video plays the music and the sound device are given up and the system
// record's hand-over code is 10; afterwards sound is set up again, the music restarted
// when it was on and the code is 1. A key or mouse press ends a video once it has
// played for more than a second; earlier input is swallowed.
#pragma once

#include <string>
#include <vector>

namespace vexo {

inline constexpr int kVideoCount = 20;  // numbers 1..19; 0 names no video

// Where a video is shown in the 640 x 480 display, by window mode 0..2.
struct VideoWindow {
  int left, top, width, height;
  bool operator==(const VideoWindow&) const = default;
};
inline constexpr VideoWindow kVideoWindows[3] = {
    {0, 0, 640, 480}, {220, 168, 200, 144}, {80, 60, 480, 360}};

// The file name of video 1..19; "" for any other number.
const char* VideoFileName(int number);

// Plays video 1..19 in window mode 0..2 to its end or until skipped.
void PlayVideo(int number, int mode);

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

// Decodes the file with FFmpeg and presents each frame, scaled into the rectangle over
// what ScreenImage holds, at its time on the platform clock.
bool PlayVideoFile(const std::string& path, const VideoWindow& window);

// Records what it was asked to play; plays nothing.
class RecordingVideoPlayer : public VideoPlayer {
 public:
  struct Request {
    std::string path;
    VideoWindow window;
    int handOverCode;  // the system record's code while the video played (-1 without one)
    bool soundReady;   // whether the sound device was open meanwhile
  };
  std::vector<Request> requests;
  bool Play(const std::string& path, const VideoWindow& window) override;
};

}  // namespace vexo
