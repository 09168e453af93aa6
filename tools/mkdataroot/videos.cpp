#include "tools/mkdataroot/videos.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main/base/paths.h"
#include "tools/mkdataroot/output.h"

extern char** environ;

namespace vexo::mkdataroot {

namespace {

// The face the scenes' titles are drawn in (the one the generated fonts come from).
constexpr const char* kTitleFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A short scene at the size of the rectangle it is played in, at 10 frames a second.
struct Scene {
  const char* background;  // lavfi colour
  int width, height, seconds;
  std::string filters;
};

std::string Title(const std::string& text, int size, const char* colour, const std::string& y,
                  const char* alpha = "1") {
  return "drawtext=fontfile=" + std::string(kTitleFace) + ":text='" + text + "':fontsize=" + std::to_string(size) +
         ":fontcolor=" + colour + ":x=(w-text_w)/2:y=" + y + ":alpha='" + alpha + "'";
}

std::string Box(int x, int y, int w, int h, const char* colour, const char* thickness = "fill",
                const char* enable = nullptr) {
  std::string box = "drawbox=x=" + std::to_string(x) + ":y=" + std::to_string(y) + ":w=" + std::to_string(w) +
                    ":h=" + std::to_string(h) + ":color=" + colour + ":t=" + thickness;
  if (enable != nullptr) box += ":enable='" + std::string(enable) + "'";
  return box;
}

// The logo videos: the game's title fading in (the 480 x 360 window).
Scene TitleCard() {
  return {"0x101c48", 480, 360, 2,
          Title("VEXO 4", 72, "0xf0c850", "(h-text_h)/2-30", "min(1,t)") + "," +
              Title("BASEBALL", 28, "white", "h/2+40", "min(1,max(0,t-0.5))")};
}

// Credits: lines scrolling up (the 480 x 360 window).
Scene Credits() {
  const char* lines[] = {"A BASEBALL MANAGEMENT GAME", "MADE BY THE VEXO 4 PROJECT", "FOR LINUX",
                         "THANKS FOR PLAYING"};
  std::string filters = Title("VEXO 4 ON LINUX", 30, "0xf0c850", "h-90*t");
  int offset = 50;
  for (const char* line : lines) {
    filters += "," + Title(line, 18, "white", "h+" + std::to_string(offset) + "-90*t");
    offset += 40;
  }
  return {"black", 480, 360, 4, filters};
}

// The championship: a trophy under fireworks (full screen).
Scene Trophy() {
  const char* gold = "0xe0b030";
  std::string f = Box(270, 170, 100, 90, gold) + "," + Box(305, 260, 30, 50, gold) + "," +
                  Box(270, 310, 100, 25, "0x8a6a20") + "," + Box(250, 180, 20, 45, gold, "6") + "," +
                  Box(370, 180, 20, 45, gold, "6");
  struct Burst {
    int x, y;
    const char* colour;
    const char* phase;
  };
  for (const Burst& b : {Burst{104, 84, "red", "0"}, Burst{524, 104, "0x40ff40", "0.4"},
                         Burst{184, 64, "0xffff60", "0.7"}, Burst{454, 54, "0x60c0ff", "0.2"}}) {
    const std::string t = "mod(t+" + std::string(b.phase) + ",1)";
    const std::string spark = "lt(" + t + ",0.3)", ring = "between(" + t + ",0.3,0.6)", wide = "between(" + t + ",0.6,0.9)";
    f += "," + Box(b.x - 3, b.y - 3, 6, 6, b.colour, "fill", spark.c_str());
    f += "," + Box(b.x - 14, b.y - 14, 28, 28, b.colour, "2", ring.c_str());
    f += "," + Box(b.x - 26, b.y - 26, 52, 52, b.colour, "2", wide.c_str());
  }
  f += "," + Title("CHAMPIONS", 48, "0xf0c850", "380");
  return {"0x0a1030", 640, 480, 2, f};
}

// The feature videos: a ballpark with a ball in flight (the 200 x 144 window).
Scene Ballpark() {
  const std::string diamond = "lt(abs(X-100)+abs(Y-90),45)";
  auto channel = [&](int dirt, int sky, int grass) {
    return "'if(" + diamond + "," + std::to_string(dirt) + ",if(lt(Y,20)," + std::to_string(sky) + "," +
           std::to_string(grass) + "))'";
  };
  return {"0x2a7a30", 200, 144, 2,
          "geq=r=" + channel(150, 30, 42) + ":g=" + channel(100, 40, 122) + ":b=" + channel(60, 80, 48) + "," +
              Box(97, 87, 6, 6, "white") + ",drawbox=x='100+40*t':y='120-60*t+22*t*t':w=4:h=4:color=white:t=fill"};
}

// Encoded once per scene; the bit-exact flags keep the files the same from run to run, and
// one encoding thread keeps them the same from machine to machine (the encoder cuts a frame
// into one slice per thread).
std::vector<std::string> FfmpegArguments(const Scene& scene, const std::string& file) {
  const std::string source = "color=c=" + std::string(scene.background) + ":size=" + std::to_string(scene.width) +
                             "x" + std::to_string(scene.height) + ":rate=10:duration=" + std::to_string(scene.seconds);
  return {"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i", source, "-vf", scene.filters,
          "-c:v", "mpeg4", "-q:v", "8", "-threads", "1", "-fflags", "+bitexact", "-flags:v", "+bitexact", file};
}

// Video n's scene: 16 and 17 the logos, 18 the championship, 19 the credits, the rest
// the feature videos.
int SceneOfVideo(int number) {
  if (number == 16 || number == 17) return 0;
  if (number == 18) return 1;
  if (number == 19) return 2;
  return 3;
}

std::vector<uint8_t> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool RunProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// One encoding per scene serves every video of that scene: starting ffmpeg costs more
// than the files are worth.
bool WriteVideos(const std::string& folder) {
  if (!MakeFolders(folder, "video40")) return false;
  const Scene scenes[] = {TitleCard(), Trophy(), Credits(), Ballpark()};
  std::vector<uint8_t> encoded[std::size(scenes)];
  for (int number = 1; number <= kVideoCount; ++number) {
    const std::string name = folder + "\\video40\\" + kVideoFiles[number - 1];
    std::vector<uint8_t>& video = encoded[SceneOfVideo(number)];
    if (video.empty()) {
      if (!RunProgram(FfmpegArguments(scenes[SceneOfVideo(number)], HostPath(name)))) {
        std::fprintf(stderr, "mkdataroot: ffmpeg could not write %s\n", HostPath(name).c_str());
        return false;
      }
      video = ReadWhole(HostPath(name));
      if (video.empty()) return false;
    } else if (!WriteOutputFile(name, video)) {
      return false;
    }
  }
  return true;
}

}  // namespace vexo::mkdataroot
