// The movie writer on FFmpeg's libraries: libavcodec's own JPEG encoder,
// libswscale for RGBA to the encoder's full-range 4:2:0, libavformat's .mov
// muxer with its video track held to a time scale of 600.
#include "platform/linux/os_movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int kTimeScale = 600;
// JPEG quantiser scale: about what a "normal" quality setting gives.
constexpr int kQuantiser = 4;

std::string av_reason(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

void fail(std::string* err, const std::string& step, int code) {
  if (err) *err = step + ": " + av_reason(code);
}

}  // namespace

struct os_movie {
  AVFormatContext* fmt = nullptr;
  AVCodecContext* enc = nullptr;
  AVStream* stream = nullptr;
  SwsContext* sws = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  int width = 0, height = 0;
  int64_t next_pts = 0;  // the sum of the durations added so far
  bool header_written = false;
};

namespace {

void free_movie(os_movie* m) {
  if (!m) return;
  if (m->fmt && m->fmt->pb) avio_closep(&m->fmt->pb);
  avformat_free_context(m->fmt);
  avcodec_free_context(&m->enc);
  sws_freeContext(m->sws);
  av_frame_free(&m->frame);
  av_packet_free(&m->packet);
  delete m;
}

// Hands every packet the encoder has ready to the file.
bool drain(os_movie* m, int duration, std::string* err) {
  for (;;) {
    int r = avcodec_receive_packet(m->enc, m->packet);
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
    if (r < 0) {
      fail(err, "encoding a frame", r);
      return false;
    }
    m->packet->duration = duration;
    av_packet_rescale_ts(m->packet, m->enc->time_base, m->stream->time_base);
    m->packet->stream_index = m->stream->index;
    r = av_interleaved_write_frame(m->fmt, m->packet);
    av_packet_unref(m->packet);
    if (r < 0) {
      fail(err, "writing a frame", r);
      return false;
    }
  }
}

}  // namespace

bool OS_movie_available() {
  return avcodec_find_encoder(AV_CODEC_ID_MJPEG) != nullptr &&
         av_guess_format("mov", nullptr, nullptr) != nullptr;
}

os_movie* OS_movie_open(const std::string& path, int width, int height, std::string* err) {
  if (width < 16 || height < 16 || width > 4096 || height > 4096) {
    if (err) *err = "the movie size " + std::to_string(width) + " x " + std::to_string(height) +
                    " cannot be recorded";
    return nullptr;
  }
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  if (!codec) {
    if (err) *err = "no JPEG encoder in the video libraries";
    return nullptr;
  }
  auto* m = new os_movie;
  m->width = width;
  m->height = height;
  int r = avformat_alloc_output_context2(&m->fmt, nullptr, "mov", path.c_str());
  if (r < 0 || !m->fmt) {
    fail(err, "preparing the movie file", r);
    free_movie(m);
    return nullptr;
  }
  m->enc = avcodec_alloc_context3(codec);
  m->stream = avformat_new_stream(m->fmt, nullptr);
  m->frame = av_frame_alloc();
  m->packet = av_packet_alloc();
  if (!m->enc || !m->stream || !m->frame || !m->packet) {
    fail(err, "preparing the movie file", AVERROR(ENOMEM));
    free_movie(m);
    return nullptr;
  }
  m->enc->width = width;
  m->enc->height = height;
  m->enc->pix_fmt = AV_PIX_FMT_YUVJ420P;
  m->enc->time_base = AVRational{1, kTimeScale};
  m->enc->framerate = AVRational{0, 1};
  m->enc->flags |= AV_CODEC_FLAG_QSCALE;
  m->enc->global_quality = FF_QP2LAMBDA * kQuantiser;
  if (m->fmt->oformat->flags & AVFMT_GLOBALHEADER) m->enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  r = avcodec_open2(m->enc, codec, nullptr);
  if (r < 0) {
    fail(err, "starting the JPEG encoder", r);
    free_movie(m);
    return nullptr;
  }
  avcodec_parameters_from_context(m->stream->codecpar, m->enc);
  m->stream->time_base = AVRational{1, kTimeScale};
  m->sws = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUVJ420P,
                          SWS_BILINEAR, nullptr, nullptr, nullptr);
  m->frame->format = AV_PIX_FMT_YUVJ420P;
  m->frame->width = width;
  m->frame->height = height;
  r = m->sws ? av_frame_get_buffer(m->frame, 0) : AVERROR(ENOMEM);
  if (r < 0) {
    fail(err, "preparing the picture conversion", r);
    free_movie(m);
    return nullptr;
  }
  r = avio_open(&m->fmt->pb, path.c_str(), AVIO_FLAG_WRITE);
  if (r < 0) {
    fail(err, "creating the file", r);
    free_movie(m);
    return nullptr;
  }
  // Without this the writer doubles a time scale under 10,000 until it is
  // at least that: the track would count in 1/19,200 s.
  AVDictionary* opts = nullptr;
  av_dict_set(&opts, "video_track_timescale", "600", 0);
  r = avformat_write_header(m->fmt, &opts);
  av_dict_free(&opts);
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
  int r = av_frame_make_writable(m->frame);
  if (r < 0) {
    fail(err, "converting a frame", r);
    return false;
  }
  const uint8_t* src[1] = {rgba};
  const int stride[1] = {m->width * 4};
  sws_scale(m->sws, src, stride, 0, m->height, m->frame->data, m->frame->linesize);
  m->frame->pts = m->next_pts;
  m->frame->quality = m->enc->global_quality;
  m->next_pts += duration;
  r = avcodec_send_frame(m->enc, m->frame);
  if (r < 0) {
    fail(err, "encoding a frame", r);
    return false;
  }
  return drain(m, duration, err);
}

bool OS_movie_close(os_movie* m, std::string* err) {
  if (!m) return true;
  bool ok = true;
  if (m->header_written) {
    // The JPEG encoder holds no frames back, so nothing is left to drain.
    const int r = av_write_trailer(m->fmt);
    if (r < 0) {
      fail(err, "finishing the file", r);
      ok = false;
    }
  }
  if (m->fmt && m->fmt->pb) {
    const int r = avio_closep(&m->fmt->pb);
    if (r < 0 && ok) {
      fail(err, "closing the file", r);
      ok = false;
    }
  }
  free_movie(m);
  return ok;
}
