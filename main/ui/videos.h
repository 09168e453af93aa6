// The program's videos: the AVI files of the data root's "video40\", numbered 1..19.
//
// While a video plays the music and the sound device are given up and the system
// record's hand-over code is 10; afterwards sound is set up again, the music restarted
// when it was on and the code is 1.
#pragma once

#include <string>
#include <vector>

#include "main/platform/video.h"

namespace vexo {

inline constexpr int kVideoCount = 20;  // numbers 1..19; 0 names no video

// The file name of video 1..19; "" for any other number.
const char* VideoFileName(int number);

// Plays video 1..19 in window mode 0..2 to its end or until skipped.
void PlayVideo(int number, int mode);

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
