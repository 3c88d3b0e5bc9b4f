// The movie writer on FFmpeg's libraries: libavcodec's own JPEG encoder,
// libswscale for RGBA to the encoder's full-range 4:2:0, libavformat's .mov
// muxer with its video track held to a time scale of 600.
#include "platform/linux/os_movie.h"

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

// The libraries are loaded when a movie is first asked for, not at the
// program's start: with everything they bring in they are over a hundred
// shared libraries, whose loading and relocation were a large part of the
// start's time and memory, for a feature most flights never use.
#define MOVIE_FUNCTIONS(X) \
  X(av_strerror) \
  X(avio_closep) \
  X(avformat_free_context) \
  X(avcodec_free_context) \
  X(sws_freeContext) \
  X(av_frame_free) \
  X(av_packet_free) \
  X(avcodec_receive_packet) \
  X(av_packet_rescale_ts) \
  X(av_interleaved_write_frame) \
  X(av_packet_unref) \
  X(avcodec_find_encoder) \
  X(av_guess_format) \
  X(avformat_alloc_output_context2) \
  X(avcodec_alloc_context3) \
  X(avformat_new_stream) \
  X(av_frame_alloc) \
  X(av_packet_alloc) \
  X(avcodec_open2) \
  X(avcodec_parameters_from_context) \
  X(sws_getContext) \
  X(av_frame_get_buffer) \
  X(avio_open) \
  X(av_dict_set) \
  X(avformat_write_header) \
  X(av_dict_free) \
  X(av_frame_make_writable) \
  X(sws_scale) \
  X(avcodec_send_frame) \
  X(av_write_trailer)

// The # operator takes its argument unexpanded, so the version passes through another macro first
// and arrives as a number. With a major version of 60, MOVIE_LIBRARY(avcodec,
// LIBAVCODEC_VERSION_MAJOR) gives "libavcodec.so.60".
#define MOVIE_LIBRARY(name, major) "lib" #name ".so." MOVIE_STR(major)
#define MOVIE_STR(x) MOVIE_STR2(x)
#define MOVIE_STR2(x) #x

// Holds a pointer for each name in MOVIE_FUNCTIONS, typed by the header's own declaration so that
// calls are still checked. decltype does not evaluate its operand, so naming ::fn here creates no
// need to link the library. Call through the pointers only when `loaded` is true.
struct video_library {
#define X(fn) decltype(&::fn) fn = nullptr;
  MOVIE_FUNCTIONS(X)
#undef X
  bool loaded = false;
  std::string why;  // what failed to load, when it did
};

// The libraries of the sonames the headers were built for, opened once and
// kept open.
video_library load_video_library() {
  video_library v;
  struct {
    const char* soname;
    void* handle;
  } libs[] = {{MOVIE_LIBRARY(avutil, LIBAVUTIL_VERSION_MAJOR), nullptr},
              {MOVIE_LIBRARY(avcodec, LIBAVCODEC_VERSION_MAJOR), nullptr},
              {MOVIE_LIBRARY(avformat, LIBAVFORMAT_VERSION_MAJOR), nullptr},
              {MOVIE_LIBRARY(swscale, LIBSWSCALE_VERSION_MAJOR), nullptr}};
  for (auto& l : libs) {
    // RTLD_NOW makes an unresolved symbol fail here, where a reason can be given, and not in the
    // middle of a recording. RTLD_LOCAL keeps the symbols out of the global scope, so `find` has
    // to ask through the handles.
    l.handle = dlopen(l.soname, RTLD_NOW | RTLD_LOCAL);
    if (!l.handle) {
      const char* e = dlerror();
      v.why = std::string("the video library ") + l.soname + " cannot be loaded" + (e ? std::string(" (") + e + ")" : "");
      return v;
    }
  }
  auto find = [&](const char* fn) {
    void* p = nullptr;
    for (const auto& l : libs)
      if ((p = dlsym(l.handle, fn))) break;
    return p;
  };
// The return inside the macro leaves load_video_library at the first missing name, with `loaded`
// still false and that name in `why`.
#define X(fn)                                              \
  v.fn = reinterpret_cast<decltype(&::fn)>(find(#fn));     \
  if (!v.fn) {                                             \
    v.why = "the video libraries lack " #fn;               \
    return v;                                              \
  }
  MOVIE_FUNCTIONS(X)
#undef X
  v.loaded = true;
  return v;
}

// The static is initialised once, even when several threads arrive together. A failed load is
// remembered too and not tried again.
const video_library& av() {
  static const video_library v = load_video_library();
  return v;
}

// A duration of 20 is 1/30 s and one of 24 is 1/25 s. The muxer gets the same number as text in
// OS_movie_open, so the two must change together.
constexpr int kTimeScale = 600;
// JPEG quantiser scale: about what a "normal" quality setting gives.
constexpr int kQuantiser = 4;

// Needs the libraries loaded, since the text comes from av_strerror; a failed load is therefore
// reported from `why` instead.
std::string av_reason(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av().av_strerror(code, text, sizeof text);
  return text;
}

void fail(std::string* err, const std::string& step, int code) {
  if (err) *err = step + ": " + av_reason(code);
}

}  // namespace

// Owns everything it points to except `stream`, which belongs to `fmt` and is freed with it.
struct os_movie {
  AVFormatContext* fmt = nullptr;
  AVCodecContext* enc = nullptr;
  AVStream* stream = nullptr;
  SwsContext* sws = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  int width = 0, height = 0;
  // Durations of 20, 20 and 40 put the frames at 0, 20 and 40 and leave 80 here.
  int64_t next_pts = 0;  // the sum of the durations added so far
  // Tells OS_movie_close whether a trailer may be written, which is valid only after a header.
  bool header_written = false;
};

namespace {

// Takes a half-built movie too: members stay null until they are made, and the libraries' free
// functions accept null. The file is closed first because its handle lives inside `fmt`, which
// does not close it when freed. No trailer is written here.
void free_movie(os_movie* m) {
  if (!m) return;
  if (m->fmt && m->fmt->pb) av().avio_closep(&m->fmt->pb);
  av().avformat_free_context(m->fmt);
  av().avcodec_free_context(&m->enc);
  av().sws_freeContext(m->sws);
  av().av_frame_free(&m->frame);
  av().av_packet_free(&m->packet);
  delete m;
}

// Hands every packet the encoder has ready to the file.
bool drain(os_movie* m, int duration, std::string* err) {
  for (;;) {
    int r = av().avcodec_receive_packet(m->enc, m->packet);
    // EAGAIN is the normal way out: the encoder wants another frame before it gives more packets.
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
    if (r < 0) {
      fail(err, "encoding a frame", r);
      return false;
    }
    // Set in encoder ticks before the rescale, so that it is converted together with the time
    // stamps. The stream's time base is read for each packet because writing the header may change
    // it.
    m->packet->duration = duration;
    av().av_packet_rescale_ts(m->packet, m->enc->time_base, m->stream->time_base);
    m->packet->stream_index = m->stream->index;
    r = av().av_interleaved_write_frame(m->fmt, m->packet);
    av().av_packet_unref(m->packet);
    if (r < 0) {
      fail(err, "writing a frame", r);
      return false;
    }
  }
}

}  // namespace

bool OS_movie_available() {
  if (!av().loaded) return false;
  return av().avcodec_find_encoder(AV_CODEC_ID_MJPEG) != nullptr &&
         av().av_guess_format("mov", nullptr, nullptr) != nullptr;
}

os_movie* OS_movie_open(const std::string& path, int width, int height, std::string* err) {
  // Checked before anything is allocated, so there is nothing to free. Both sides may be 16 to
  // 4096 inclusive.
  if (width < 16 || height < 16 || width > 4096 || height > 4096) {
    if (err) *err = "the movie size " + std::to_string(width) + " x " + std::to_string(height) +
                    " cannot be recorded";
    return nullptr;
  }
  if (!av().loaded) {
    if (err) *err = av().why;
    return nullptr;
  }
  const AVCodec* codec = av().avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  if (!codec) {
    if (err) *err = "no JPEG encoder in the video libraries";
    return nullptr;
  }
  auto* m = new os_movie;
  m->width = width;
  m->height = height;
  // The path only names the output here; the file itself is opened further down. From this call
  // on, every failure goes through free_movie.
  int r = av().avformat_alloc_output_context2(&m->fmt, nullptr, "mov", path.c_str());
  if (r < 0 || !m->fmt) {
    fail(err, "preparing the movie file", r);
    free_movie(m);
    return nullptr;
  }
  m->enc = av().avcodec_alloc_context3(codec);
  m->stream = av().avformat_new_stream(m->fmt, nullptr);
  m->frame = av().av_frame_alloc();
  m->packet = av().av_packet_alloc();
  if (!m->enc || !m->stream || !m->frame || !m->packet) {
    fail(err, "preparing the movie file", AVERROR(ENOMEM));
    free_movie(m);
    return nullptr;
  }
  m->enc->width = width;
  m->enc->height = height;
  m->enc->pix_fmt = AV_PIX_FMT_YUVJ420P;
  m->enc->time_base = AVRational{1, kTimeScale};
  // A rate of 0/1 means that none is known: each frame brings its own duration.
  m->enc->framerate = AVRational{0, 1};
  // Asks for a fixed quantiser instead of a bit rate. The quality is given in lambda units, hence
  // the factor FF_QP2LAMBDA.
  m->enc->flags |= AV_CODEC_FLAG_QSCALE;
  m->enc->global_quality = FF_QP2LAMBDA * kQuantiser;
  // Some containers keep the codec's header once in the file and not in the stream. The encoder
  // must know this before avcodec_open2.
  if (m->fmt->oformat->flags & AVFMT_GLOBALHEADER) m->enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  r = av().avcodec_open2(m->enc, codec, nullptr);
  if (r < 0) {
    fail(err, "starting the JPEG encoder", r);
    free_movie(m);
    return nullptr;
  }
  // Copied after the encoder is open, so that the stream describes its final settings; the file
  // header is written from this copy.
  av().avcodec_parameters_from_context(m->stream->codecpar, m->enc);
  m->stream->time_base = AVRational{1, kTimeScale};
  // Source and target have the same size, so only the pixel format changes.
  m->sws = av().sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUVJ420P,
                          SWS_BILINEAR, nullptr, nullptr, nullptr);
  m->frame->format = AV_PIX_FMT_YUVJ420P;
  m->frame->width = width;
  m->frame->height = height;
  // av_frame_get_buffer works from the format and size set just above. A missing converter is
  // turned into ENOMEM so that one check serves both failures.
  r = m->sws ? av().av_frame_get_buffer(m->frame, 0) : AVERROR(ENOMEM);
  if (r < 0) {
    fail(err, "preparing the picture conversion", r);
    free_movie(m);
    return nullptr;
  }
  // The file is touched only now, with encoder and converter ready, so an earlier failure leaves
  // an existing file at the path as it was.
  r = av().avio_open(&m->fmt->pb, path.c_str(), AVIO_FLAG_WRITE);
  if (r < 0) {
    fail(err, "creating the file", r);
    free_movie(m);
    return nullptr;
  }
  // Without this the writer doubles a time scale under 10,000 until it is
  // at least that: the track would count in 1/19,200 s.
  AVDictionary* opts = nullptr;
  av().av_dict_set(&opts, "video_track_timescale", "600", 0);
  r = av().avformat_write_header(m->fmt, &opts);
  // avformat_write_header hands back the options it did not use, so the dictionary is freed
  // whether or not it succeeded.
  av().av_dict_free(&opts);
  if (r < 0) {
    fail(err, "writing the file's header", r);
    free_movie(m);
    return nullptr;
  }
  m->header_written = true;
  return m;
}

bool OS_movie_add(os_movie* m, const uint8_t* rgba, int duration, std::string* err) {
  if (!m || !rgba || duration < 1) {
    if (err) *err = "no movie open or no frame to add";
    return false;
  }
  // The encoder may still hold a reference to the last frame's pixels; in that case this gives the
  // frame a buffer of its own before it is overwritten.
  int r = av().av_frame_make_writable(m->frame);
  if (r < 0) {
    fail(err, "converting a frame", r);
    return false;
  }
  const uint8_t* src[1] = {rgba};
  // Rows must be packed without padding: a width of 640 means 2560 bytes from one row to the next.
  const int stride[1] = {m->width * 4};
  av().sws_scale(m->sws, src, stride, 0, m->height, m->frame->data, m->frame->linesize);
  m->frame->pts = m->next_pts;
  m->frame->quality = m->enc->global_quality;
  // Advanced before the frame is sent, so a frame that fails to encode still uses up its time and
  // later ones keep their places.
  m->next_pts += duration;
  r = av().avcodec_send_frame(m->enc, m->frame);
  if (r < 0) {
    fail(err, "encoding a frame", r);
    return false;
  }
  return drain(m, duration, err);
}

// Carries on after a failed trailer, so that the file is closed and the memory freed in every
// case. `m` must not be used afterwards. When both steps fail, *err keeps the first reason.
bool OS_movie_close(os_movie* m, std::string* err) {
  if (!m) return true;
  bool ok = true;
  if (m->header_written) {
    // The JPEG encoder holds no frames back, so nothing is left to drain.
    const int r = av().av_write_trailer(m->fmt);
    if (r < 0) {
      fail(err, "finishing the file", r);
      ok = false;
    }
  }
  if (m->fmt && m->fmt->pb) {
    // Closing writes out what is still buffered, so a full disk may show only here. The call also
    // clears `pb`, which keeps free_movie from closing it again.
    const int r = av().avio_closep(&m->fmt->pb);
    if (r < 0 && ok) {
      fail(err, "closing the file", r);
      ok = false;
    }
  }
  free_movie(m);
  return ok;
}
