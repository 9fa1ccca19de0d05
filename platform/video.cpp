// The video window: a child window that plays a film at its own size at the top left of the
// display. Files are read with FFmpeg's libraries, so any common AVI (or other film) plays. Once a
// film is playing the layer shows its pictures by itself, each at its time on the platform clock
// (the virtual clock on the headless backend), after every frame the game runs; the game draws and
// flips nothing meanwhile. After the last picture that picture stays. A file that cannot be opened
// leaves the window black until it is closed.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace {

PlatformWindow g_videoWindowObject{1};

// The largest film opened: the pack's logo film is under 1 MB.
constexpr int64_t kMaxFilmBytes = int64_t{64} << 20;

// The containers a film may come in: each holds its pictures itself and names no other file.
constexpr char kFilmFormats[] = "avi,mov,mp4,m4a,3gp,3g2,mj2,matroska,webm,ogg";

class FilmPlayer {
 public:
  ~FilmPlayer() { Close(); }

  // Opens a film; false (and nothing open) when the file cannot be read as one. The window shows
  // black from here on until the film's first picture, or until it is closed.
  bool Open(const std::string& path) {
    Close();
    shown_ = true;
    ClearWindow();
    // Only films that are one file, read from the disk: a playlist or a list of other files
    // looking like a film would otherwise make the reader open whatever file or address it names.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", kFilmFormats, 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const int opened = path.empty() ? -1 : avformat_open_input(&format_, path.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (opened < 0) {
      format_ = nullptr;
      return false;
    }
    if (avformat_find_stream_info(format_, nullptr) < 0) return Fail();
    const AVCodec* codec = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream_ < 0 || !codec) return Fail();
    decoder_ = avcodec_alloc_context3(codec);
    if (!decoder_ || avcodec_parameters_to_context(decoder_, format_->streams[stream_]->codecpar) < 0 ||
        avcodec_open2(decoder_, codec, nullptr) < 0) {
      return Fail();
    }
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (!packet_ || !frame_) return Fail();
    timeBase_ = format_->streams[stream_]->time_base;
    return true;
  }

  bool IsOpen() const { return decoder_ != nullptr; }

  void Play(uint32_t now) {
    if (!IsOpen()) return;
    playing_ = true;
    playStart_ = now;
    Update(now);
  }

  // Stops at the picture shown now.
  void Stop() { playing_ = false; }

  void Close() {
    playing_ = false;
    shown_ = false;
    havePending_ = false;
    ended_ = false;
    if (sws_) sws_freeContext(sws_);
    sws_ = nullptr;
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&decoder_);
    if (format_) avformat_close_input(&format_);
    format_ = nullptr;
    stream_ = -1;
    picturesShown_ = 0;
  }

  // Shows every picture whose time has come (the last of them stays on the screen).
  void Update(uint32_t now) {
    if (!shown_) return;
    if (!IsOpen() || !playing_) {
      PresentFrontBuffer();
      return;
    }
    const int64_t elapsedMs = static_cast<int64_t>(static_cast<uint32_t>(now - playStart_));
    bool drew = false;
    for (;;) {
      if (!havePending_ && !DecodeNext()) break;
      if (pendingMs_ > elapsedMs) break;
      DrawPending();
      drew = true;
    }
    if (!drew) PresentFrontBuffer();
  }

  bool Shown() const { return shown_; }
  int PicturesShown() const { return picturesShown_; }
  int PictureWidth() const { return decoder_ ? decoder_->width : 0; }
  int PictureHeight() const { return decoder_ ? decoder_->height : 0; }

 private:
  bool Fail() {
    Close();
    shown_ = true;
    return false;
  }

  void ClearWindow() {
    if (Surface* front = GetFrontBuffer()) FillSurfaceRect(front, 0, 0, front->width, front->height, 0);
    PresentFrontBuffer();
  }

  // Decodes the next picture into frame_; false at the end of the film or on a damaged packet.
  bool DecodeNext() {
    if (ended_) return false;
    for (;;) {
      const int got = avcodec_receive_frame(decoder_, frame_);
      if (got == 0) {
        const int64_t pts = frame_->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) {
          pendingMs_ = lastMs_ + 1;
        } else {
          const int64_t start = format_->streams[stream_]->start_time;
          pendingMs_ = av_rescale_q(pts - (start == AV_NOPTS_VALUE ? 0 : start), timeBase_, AVRational{1, 1000});
        }
        lastMs_ = pendingMs_;
        havePending_ = true;
        return true;
      }
      if (got == AVERROR_EOF) break;
      if (got != AVERROR(EAGAIN)) break;
      // The decoder wants more input.
      int read = 0;
      while ((read = av_read_frame(format_, packet_)) >= 0 && packet_->stream_index != stream_) {
        av_packet_unref(packet_);
      }
      if (read < 0) {
        avcodec_send_packet(decoder_, nullptr);  // drain what is left
        continue;
      }
      const int sent = avcodec_send_packet(decoder_, packet_);
      av_packet_unref(packet_);
      if (sent < 0 && sent != AVERROR(EAGAIN)) break;
    }
    ended_ = true;
    return false;
  }

  // Converts the pending picture to the display's format and puts it at the top left. Only the
  // rows that show are converted (a picture taller than the display is cut at its bottom, an even
  // row count so that rows sharing their colour samples stay together); a row converts alike
  // whatever follows it.
  void DrawPending() {
    havePending_ = false;
    Surface* front = GetFrontBuffer();
    if (!front || frame_->width <= 0 || frame_->height <= 0) return;
    const int w = std::min(frame_->width, front->width);
    const int h = std::min(frame_->height, front->height);
    const int rows = std::min(frame_->height, h + (h & 1));
    sws_ = sws_getCachedContext(sws_, frame_->width, rows, static_cast<AVPixelFormat>(frame_->format), frame_->width,
                                rows, AV_PIX_FMT_RGB565LE, SWS_POINT, nullptr, nullptr, nullptr);
    if (!sws_) return;
    picture_.resize(static_cast<size_t>(frame_->width) * rows);
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(picture_.data()), nullptr, nullptr, nullptr};
    int dstStride[4] = {frame_->width * 2, 0, 0, 0};
    sws_scale(sws_, frame_->data, frame_->linesize, 0, rows, dst, dstStride);
    for (int y = 0; y < h; ++y) {
      std::memcpy(&front->pixels[static_cast<size_t>(y) * front->width],
                  &picture_[static_cast<size_t>(y) * frame_->width], static_cast<size_t>(w) * 2);
    }
    ++picturesShown_;
    PresentFrontBuffer();
  }

  AVFormatContext* format_ = nullptr;
  AVCodecContext* decoder_ = nullptr;
  AVPacket* packet_ = nullptr;
  AVFrame* frame_ = nullptr;
  SwsContext* sws_ = nullptr;
  AVRational timeBase_{1, 1000};
  int stream_ = -1;
  bool shown_ = false;
  bool playing_ = false;
  bool havePending_ = false;
  bool ended_ = false;
  int64_t pendingMs_ = 0;
  int64_t lastMs_ = 0;
  uint32_t playStart_ = 0;
  int picturesShown_ = 0;
  std::vector<uint16_t> picture_;
};

FilmPlayer& Player() {
  static FilmPlayer player;
  return player;
}

}  // namespace

HWND CreateVideoWindow(HWND parent) {
  if (!parent) return nullptr;
  av_log_set_level(AV_LOG_QUIET);
  return &g_videoWindowObject;
}

LRESULT SendVideoMessage(HWND videoWindow, uint32_t message, WPARAM, LPARAM lParam) {
  if (videoWindow != &g_videoWindowObject) return 1;
  FilmPlayer& player = Player();
  switch (message) {
    case MCIWNDM_OPEN: {
      // NOLINTNEXTLINE(performance-no-int-to-ptr): the message carries the name's pointer in lParam
      const char* name = reinterpret_cast<const char*>(lParam);
      // Only a regular file of a film's size is handed to the reader: a FIFO or a device in its
      // place would hold the reader (and the game) at its opening, or feed it without an end.
      FILE* film = name ? OpenGameFileToRead(name, kMaxFilmBytes) : nullptr;
      if (film) std::fclose(film);
      const std::string path = film ? ResolveGamePath(name) : std::string();
      return player.Open(path) ? 0 : 1;
    }
    case MCI_PLAY:
      if (!player.IsOpen()) return 1;
      player.Play(timeGetTime());
      return 0;
    case MCI_STOP: player.Stop(); return 0;
    case MCI_CLOSE: player.Close(); return 0;
    default: return 1;
  }
}

bool VideoIsOpen() { return Player().IsOpen(); }
bool VideoWindowShown() { return Player().Shown(); }
int VideoPicturesShown() { return Player().PicturesShown(); }
int VideoPictureWidth() { return Player().PictureWidth(); }
int VideoPictureHeight() { return Player().PictureHeight(); }

void UpdateVideoWindow() { Player().Update(timeGetTime()); }
