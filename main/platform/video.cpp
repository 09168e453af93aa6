/*
 * Decodes a video file with FFmpeg and shows each picture when its timestamp falls due on the
 * platform clock. PlayVideoThroughPlayer goes to the installed player or to the built-in one,
 * which calls PlayVideoFile. There one loop pulls pictures from VideoDecoder, draws them into a
 * copy of the screen and presents it. Sound packets met on the way to the next picture go through
 * SoundtrackDecoder into the sound queue, which plays at its own pace. PlayVideoFile must find the
 * FFmpeg functions before a decoder exists, because the decoders call through that table
 * unchecked.
 */
#include "main/platform/video.h"

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/macros.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <vector>

#include "main/platform/backend.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/platform/sound.h"
#include "main/platform/window.h"

namespace vexo {

namespace {

constexpr uint32_t kSkipAfterMs = 1000;

// FFmpeg's libraries bring a hundred-odd shared libraries with them, most of the
// program's loading time at start-up, while only a video needs them: they are opened
// with the first video, and the functions it calls looked up by name.
#define VEXO_FFMPEG_FUNCTIONS(X)                                                                          \
  X(kAvformat, avformat_open_input) X(kAvformat, avformat_find_stream_info) X(kAvformat, av_find_best_stream) \
  X(kAvformat, av_read_frame) X(kAvformat, avformat_close_input)                                          \
  X(kAvcodec, avcodec_find_decoder) X(kAvcodec, avcodec_alloc_context3)                                   \
  X(kAvcodec, avcodec_parameters_to_context) X(kAvcodec, avcodec_open2) X(kAvcodec, avcodec_send_packet) \
  X(kAvcodec, avcodec_receive_frame) X(kAvcodec, avcodec_free_context) X(kAvcodec, av_packet_alloc)      \
  X(kAvcodec, av_packet_free) X(kAvcodec, av_packet_unref)                                                \
  X(kAvutil, av_frame_alloc) X(kAvutil, av_frame_free) X(kAvutil, av_rescale_q)                           \
  X(kSwresample, swr_alloc_set_opts2) X(kSwresample, swr_init) X(kSwresample, swr_get_out_samples)        \
  X(kSwresample, swr_convert) X(kSwresample, swr_free)                                                    \
  X(kSwscale, sws_getCachedContext) X(kSwscale, sws_scale) X(kSwscale, sws_freeContext)

// The values index both the soname table and the handles, so their order must match the table's;
// the last one is the count.
enum FfmpegLibrary { kAvutil, kAvcodec, kAvformat, kSwresample, kSwscale, kFfmpegLibraries };

// The sonames of the versions the program was built against, dependencies first.
constexpr const char* kFfmpegSonames[kFfmpegLibraries] = {
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};

struct FfmpegFunctions {
// decltype only names the function's type and makes no reference to the function, so the program
// does not have to be linked with the library.
#define VEXO_FFMPEG_MEMBER(library, name) decltype(&::name) name = nullptr;
  VEXO_FFMPEG_FUNCTIONS(VEXO_FFMPEG_MEMBER)
#undef VEXO_FFMPEG_MEMBER
};

// Opens the libraries and finds every function; false when one is missing.
bool LoadFfmpegFunctions(FfmpegFunctions& f) {
  // The handles are not kept or closed: the libraries stay loaded, and the function pointers stay
  // valid, for the rest of the run.
  void* handles[kFfmpegLibraries];
  for (int i = 0; i < kFfmpegLibraries; ++i) {
    // RTLD_NOW resolves the library's symbols here, so an unusable library fails at the load and
    // not in the middle of a video.
    handles[i] = ::dlopen(kFfmpegSonames[i], RTLD_NOW | RTLD_LOCAL);
    if (handles[i] == nullptr) return false;
  }
  bool found = true;
#define VEXO_FFMPEG_LOOKUP(library, name)                                   \
  f.name = reinterpret_cast<decltype(&::name)>(::dlsym(handles[library], #name)); \
  found = found && f.name != nullptr;
  VEXO_FFMPEG_FUNCTIONS(VEXO_FFMPEG_LOOKUP)
#undef VEXO_FFMPEG_LOOKUP
  return found;
}

// FFmpeg's functions, loaded on the first call; null when they cannot be.
const FfmpegFunctions* Ffmpeg() {
  static FfmpegFunctions functions;
  // A static is initialised once, so a failed load is remembered too and later videos do not try
  // again.
  static const bool loaded = LoadFfmpegFunctions(functions);
  return loaded ? &functions : nullptr;
}

class FfmpegVideoPlayer : public VideoPlayer {
 public:
  bool Play(const std::string& path, const VideoWindow& window) override {
    return PlayVideoFile(path, window);
  }
};
FfmpegVideoPlayer ffmpegPlayer;
VideoPlayer* installedPlayer = nullptr;

VideoPlayer& Player() { return installedPlayer != nullptr ? *installedPlayer : ffmpegPlayer; }

// The file's sound, converted to the primary format and queued as it is decoded.
class SoundtrackDecoder {
 public:
  // Open can stop halfway, and these calls accept members that are still null.
  ~SoundtrackDecoder() {
    Ffmpeg()->swr_free(&resampler_);
    Ffmpeg()->av_frame_free(&frame_);
    Ffmpeg()->avcodec_free_context(&codec_);
  }

  // False when the file has no sound that can be decoded; the video plays silent.
  bool Open(AVFormatContext* format, int stream) {
    const AVCodec* decoder = Ffmpeg()->avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
    if (decoder == nullptr) return false;
    codec_ = Ffmpeg()->avcodec_alloc_context3(decoder);
    frame_ = Ffmpeg()->av_frame_alloc();
    if (codec_ == nullptr || frame_ == nullptr) return false;
    if (Ffmpeg()->avcodec_parameters_to_context(codec_, format->streams[stream]->codecpar) < 0) return false;
    if (Ffmpeg()->avcodec_open2(codec_, decoder, nullptr) < 0) return false;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    // The source side is taken from the opened codec, the output side is what QueueSound takes:
    // interleaved 16-bit stereo at the primary rate.
    if (Ffmpeg()->swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_S16,
                            static_cast<int>(kPrimarySoundFormat.samplesPerSecond),
                            &codec_->ch_layout, codec_->sample_fmt, codec_->sample_rate, 0,
                            nullptr) < 0) {
      return false;
    }
    stream_ = stream;
    return Ffmpeg()->swr_init(resampler_) >= 0;
  }

  int Stream() const { return stream_; }

  // A packet of the sound stream (null: the end of the file) decoded and queued.
  void Decode(const AVPacket* packet) {
    if (Ffmpeg()->avcodec_send_packet(codec_, packet) < 0) return;
    // One packet may hold several frames or none yet; the loop ends when the codec wants more
    // input or is drained.
    while (Ffmpeg()->avcodec_receive_frame(codec_, frame_) == 0) {
      // An upper bound that counts samples the resampler still holds. 1024 samples at 44,100 Hz
      // become about 512 at 22,050 Hz, and the buffer needs two values for each.
      int room = Ffmpeg()->swr_get_out_samples(resampler_, frame_->nb_samples);
      if (room <= 0) continue;
      samples_.resize(static_cast<size_t>(room) * 2);
      uint8_t* out = reinterpret_cast<uint8_t*>(samples_.data());
      const auto** in = const_cast<const uint8_t**>(frame_->extended_data);
      int converted = Ffmpeg()->swr_convert(resampler_, &out, room, in, frame_->nb_samples);
      // The result counts samples per channel, each 4 bytes in stereo: 512 converted samples queue
      // 2048 bytes.
      if (converted > 0) QueueSound(out, static_cast<uint32_t>(converted) * 4);
    }
  }

 private:
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  SwrContext* resampler_ = nullptr;
  std::vector<int16_t> samples_;
  int stream_ = -1;
};

// The decoder of a file's best video stream.
class VideoDecoder {
 public:
  // The soundtrack member is destroyed after this body, when the file is already closed. That
  // works because it owns its codec context and keeps only the stream's number, no pointer into
  // the file.
  ~VideoDecoder() {
    Ffmpeg()->sws_freeContext(scaler_);
    Ffmpeg()->av_frame_free(&frame_);
    Ffmpeg()->av_packet_free(&packet_);
    Ffmpeg()->avcodec_free_context(&codec_);
    Ffmpeg()->avformat_close_input(&format_);
  }

  bool Open(const std::string& path) {
    if (Ffmpeg()->avformat_open_input(&format_, path.c_str(), nullptr, nullptr) < 0) return false;
    if (Ffmpeg()->avformat_find_stream_info(format_, nullptr) < 0) return false;
    const AVCodec* decoder = nullptr;
    // Passing the decoder pointer makes the search prefer a stream that can be decoded, and fills
    // in its decoder.
    stream_ = Ffmpeg()->av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || decoder == nullptr) return false;
    codec_ = Ffmpeg()->avcodec_alloc_context3(decoder);
    frame_ = Ffmpeg()->av_frame_alloc();
    packet_ = Ffmpeg()->av_packet_alloc();
    if (codec_ == nullptr || frame_ == nullptr || packet_ == nullptr) return false;
    const AVCodecParameters* parameters = format_->streams[stream_]->codecpar;
    if (Ffmpeg()->avcodec_parameters_to_context(codec_, parameters) < 0) return false;
    if (Ffmpeg()->avcodec_open2(codec_, decoder, nullptr) < 0) return false;
    // Naming the video stream as the related one prefers sound that belongs to the same programme
    // in a file with several.
    int sound = Ffmpeg()->av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, stream_, nullptr, 0);
    // The order matters: no sound device is opened for a file without a sound stream. A failure at
    // any step leaves the video silent but playable, and a queue already opened is closed by
    // PlayVideoFile.
    hasSound_ = sound >= 0 && OpenSoundQueue() && soundtrack_.Open(format_, sound);
    return true;
  }

  bool HasSound() const { return hasSound_; }

  // The next picture into the frame; false at the end of the stream or on an error.
  bool NextFrame() {
    for (;;) {
      // Asking the codec before reading takes out pictures it already holds; EAGAIN means that it
      // needs another packet.
      int received = Ffmpeg()->avcodec_receive_frame(codec_, frame_);
      if (received == 0) return true;
      if (received != AVERROR(EAGAIN) || draining_) return false;
      // A read error is treated like the end of the file. The null packet makes the codec give up
      // the pictures it held back for reordering, so the last ones are not lost; draining_ keeps
      // the file from being read again.
      if (Ffmpeg()->av_read_frame(format_, packet_) < 0) {
        draining_ = true;
        Ffmpeg()->avcodec_send_packet(codec_, nullptr);
        if (hasSound_) soundtrack_.Decode(nullptr);
        continue;
      }
      if (packet_->stream_index == stream_) Ffmpeg()->avcodec_send_packet(codec_, packet_);
      if (hasSound_ && packet_->stream_index == soundtrack_.Stream()) soundtrack_.Decode(packet_);
      // The packet is reused for the next read, so its data must be released first, also for
      // streams that nobody decodes.
      Ffmpeg()->av_packet_unref(packet_);
    }
  }

  // When the current frame is due, in milliseconds from the start.
  uint32_t FrameTimeMs() const {
    int64_t pts = frame_->best_effort_timestamp;
    // A picture without a timestamp counts as due at once.
    if (pts == AV_NOPTS_VALUE) return 0;
    AVRational base = format_->streams[stream_]->time_base;
    int64_t start = format_->streams[stream_]->start_time;
    // Some streams do not start at zero. With a time base of 1/90000, a start of 9000 and a
    // timestamp of 54000, 45000 units remain: 500 ms.
    if (start != AV_NOPTS_VALUE) pts -= start;
    int64_t ms = Ffmpeg()->av_rescale_q(pts, base, AVRational{1, 1000});
    // A negative time cast to unsigned would become a huge one, and the picture would hold up the
    // video.
    return static_cast<uint32_t>(std::max<int64_t>(0, ms));
  }

  // Scales the current frame into the rectangle of a 640-pixel-wide image.
  void DrawInto(uint16_t* image, const VideoWindow& window) {
    AVPixelFormat target =
        DisplayPixelLayout.greenShift == 6 ? AV_PIX_FMT_RGB565LE : AV_PIX_FMT_RGB555LE;
    // The context is reused while sizes and formats stay the same and replaced when they change,
    // so a stream may change its picture size midway.
    scaler_ = Ffmpeg()->sws_getCachedContext(scaler_, frame_->width, frame_->height,
                                   static_cast<AVPixelFormat>(frame_->format), window.width,
                                   window.height, target, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler_ == nullptr) return;
    // The window at left 220, top 168 starts 168 * 640 + 220 = 107,740 pixels into the image. The
    // stride is a whole image row, not the window's width, so each scaled row lands under the one
    // before.
    uint8_t* planes[4] = {
        reinterpret_cast<uint8_t*>(image + window.top * kImageWidth + window.left), nullptr,
        nullptr, nullptr};
    int strides[4] = {kImageWidth * 2, 0, 0, 0};
    Ffmpeg()->sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
  }

 private:
  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int stream_ = -1;
  bool draining_ = false;
  SoundtrackDecoder soundtrack_;
  bool hasSound_ = false;
};

// DrawInto writes the whole rectangle without clipping, so one that reaches past the image would
// overwrite other memory. An empty one is refused too.
bool InsideDisplay(const VideoWindow& w) {
  return w.left >= 0 && w.top >= 0 && w.width > 0 && w.height > 0 &&
         w.left + w.width <= kImageWidth && w.top + w.height <= kImageHeight;
}

bool PlayDecodedVideo(const std::string& path, const VideoWindow& window) {
  VideoDecoder decoder;
  if (!decoder.Open(path)) return false;
  // The rest of the display keeps what the screen shows.
  std::vector<uint16_t> display(kImagePixels, 0);
  if (ScreenImage != nullptr) std::memcpy(display.data(), ScreenImage, kImageBytes);
  // The clock starts after the file is opened, so a slow open does not make the first pictures
  // late.
  const uint32_t start = GetMilliseconds();
  // pending: a decoded picture waits for its time. ended: the decoder has no more.
  bool pending = false, ended = false;
  for (;;) {
    if (!pending && !ended) {
      pending = decoder.NextFrame();
      ended = !pending;
    }
    // The unsigned difference stays right when the millisecond counter wraps round.
    uint32_t elapsed = GetMilliseconds() - start;
    bool shown = false;
    // Late pictures are still shown, one after another without a sleep between, until playback has
    // caught up.
    if (pending && decoder.FrameTimeMs() <= elapsed) {
      decoder.DrawInto(display.data(), window);
      Backend().Present(display.data(), 1);
      pending = false;
      shown = true;
    } else if (ended) {
      if (decoder.HasSound()) DrainSoundQueue();  // the sound plays to its end too
      return true;
    }
    // The poll stands first so that it runs in every round and takes early presses away; behind
    // the time test they would wait and end the video just after the first second. A skip does not
    // drain the queue, so the sound stops with the picture.
    if (PollSkipInput() != 0 && elapsed > kSkipAfterMs) return true;
    if (!shown) IdleSleep();
  }
}

}  // namespace

// The player is not owned: it must outlive its time as the installed one.
VideoPlayer* SetVideoPlayer(VideoPlayer* player) {
  VideoPlayer* previous = installedPlayer;
  installedPlayer = player;
  return previous;
}

bool PlayVideoThroughPlayer(const std::string& path, const VideoWindow& window) {
  return Player().Play(path, window);
}

bool PlayVideoFile(const std::string& path, const VideoWindow& window) {
  // The rectangle is tested first, so a bad one does not load the libraries.
  if (!InsideDisplay(window) || Ffmpeg() == nullptr) return false;
  bool played = PlayDecodedVideo(path, window);
  // Needed on every outcome, since the decoder may have opened the queue and then failed or been
  // skipped.
  CloseSoundQueue();
  return played;
}

}  // namespace vexo
