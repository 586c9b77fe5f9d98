#include "platform/ClipPlayer.h"
#include "core/Wording.h"

#include "platform/FfmpegLibrary.h"
#include "platform/FileProblems.h"
#include "platform/Pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

namespace brinefall {
namespace {

constexpr int kFastestFrameMs = 10;  // the platform's timers tick no faster
constexpr double kFallbackFramesPerSecond = 15.0;
// The largest clip the game makes is the twin of a 320 x 240 clip; anything larger is refused.
constexpr QSize kLargestFrame(640, 480);
constexpr std::int64_t kLargestFramePixels = std::int64_t(kLargestFrame.width()) * kLargestFrame.height();

std::string ErrorText(const FfmpegFunctions& ff, int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  ff.av_strerror(error, text, sizeof text);
  return text;
}

// The JPEG formats are the plain YUV formats with full-range samples. Handing the scaler the plain
// format and the range separately keeps one scaler for the whole clip.
AVPixelFormat PlainFormat(AVPixelFormat format, bool& fullRange) {
  switch (format) {
    case AV_PIX_FMT_YUVJ420P:
      fullRange = true;
      return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
      fullRange = true;
      return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
      fullRange = true;
      return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
      fullRange = true;
      return AV_PIX_FMT_YUV440P;
    default:
      return format;
  }
}

}  // namespace

ClipPlayer::ClipPlayer(MessageBoxes& boxes, QWidget* parent) : QWidget(parent), boxes_(boxes) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &ClipPlayer::Tick);
}

ClipPlayer::~ClipPlayer() {
  Release();
}

void ClipPlayer::Report(const std::filesystem::path& path, const std::string& what) {
  if (reported_.insert(path.string()).second) {
    boxes_.Error(Filled(QCoreApplication::translate("Media", "Cannot open the clip %1: %2").toStdString(),
                        {path.string(), what}));
  }
}

bool ClipPlayer::Open(const std::filesystem::path& path, double ratio) {
  Close();
  if (const auto problem = WhyUnreadable(path)) {
    Report(path, *problem + ".");
    return false;
  }
  std::string missing;
  ff_ = Ffmpeg(missing);
  if (!ff_) {
    Report(
        path,
        Filled(
            QCoreApplication::translate("Media", "the video libraries cannot be loaded: %1.").toStdString(),
            {missing}));
    return false;
  }
  if (const std::string problem = OpenDecoder(path); !problem.empty()) {
    Release();
    Report(path, problem);
    return false;
  }
  if (ratio > 1) OpenTwin(path);
  return true;
}

// The twin replaces the plain clip only when it opens and is exactly twice its size; otherwise the
// plain clip is opened again, as pictures pass over a twin that does not fit.
void ClipPlayer::OpenTwin(const std::filesystem::path& plain) {
  const std::filesystem::path twin = TwinName(QString::fromStdString(plain.string())).toStdString();
  if (WhyUnreadable(twin)) return;
  const QSize plainSize = FrameSize();
  Release();
  pictureRatio_ = 2;
  if (OpenDecoder(twin).empty() && FrameSize() == plainSize * 2) return;
  Release();
  pictureRatio_ = 1;
  OpenDecoder(plain);
}

QSize ClipPlayer::FrameSize() const {
  const AVCodecParameters& parameters = *format_->streams[stream_]->codecpar;
  return {parameters.width, parameters.height};
}

std::string ClipPlayer::OpenDecoder(const std::filesystem::path& path) {
  frameNumber_ = -1;
  int result = ff_->avformat_open_input(&format_, path.c_str(), nullptr, nullptr);
  if (result >= 0) result = FindStreamInfo();
  const AVCodec* decoder = nullptr;
  if (result >= 0) result = ff_->av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (result >= 0) {
    stream_ = result;
    const QSize size = FrameSize();
    if (size.width() > kLargestFrame.width() || size.height() > kLargestFrame.height()) {
      return Filled(
          QCoreApplication::translate("Media", "its pictures are %1 x %2, larger than any clip of the game.")
              .toStdString(),
          {std::to_string(size.width()), std::to_string(size.height())});
    }
    codec_ = ff_->avcodec_alloc_context3(decoder);
    result = codec_ ? ff_->avcodec_parameters_to_context(codec_, format_->streams[stream_]->codecpar)
                    : AVERROR(ENOMEM);
  }
  if (result >= 0) {
    // Each picture of an MJPEG clip gives its own size: one that claims more than the largest clip
    // would take memory for it before a single line was decoded.
    codec_->max_pixels = kLargestFramePixels;
    result = ff_->avcodec_open2(codec_, decoder, nullptr);
  }
  if (result >= 0) {
    frame_ = ff_->av_frame_alloc();
    packet_ = ff_->av_packet_alloc();
    if (!frame_ || !packet_) result = AVERROR(ENOMEM);
  }
  if (result < 0) return ErrorText(*ff_, result) + ".";
  path_ = path;
  const AVStream& stream = *format_->streams[stream_];
  AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
  const double framesPerSecond = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : kFallbackFramesPerSecond;
  timer_.setInterval(std::max(kFastestFrameMs, static_cast<int>(std::lround(1000.0 / framesPerSecond))));
  // A clip without a single decodable frame is broken, not merely short.
  if (DecodeNextFrame() != Decoded::Frame)
    return QCoreApplication::translate("Media", "no picture could be decoded.").toStdString();
  return {};
}

// The stream information is found by decoding the first pictures, under the same limit.
int ClipPlayer::FindStreamInfo() {
  std::vector<AVDictionary*> options(format_->nb_streams, nullptr);
  for (AVDictionary*& streamOptions : options)
    ff_->av_dict_set(&streamOptions, "max_pixels", std::to_string(kLargestFramePixels).c_str(), 0);
  const int result = ff_->avformat_find_stream_info(format_, options.data());
  for (AVDictionary*& streamOptions : options) ff_->av_dict_free(&streamOptions);
  return result;
}

void ClipPlayer::Play() {
  if (!IsOpen() || Playing()) return;
  if (atEnd_ && !Rewind()) return;
  ++playGeneration_;
  timer_.start();
}

void ClipPlayer::Stop() {
  timer_.stop();
  ++playGeneration_;
}

void ClipPlayer::Close() {
  Stop();
  Release();
  picture_ = QImage();
  pictureRatio_ = 1;
  frameNumber_ = -1;
  update();
}

void ClipPlayer::Release() {
  timer_.stop();
  if (!ff_) return;
  ff_->sws_freeContext(converter_);
  converter_ = nullptr;
  converterFormat_ = -1;
  converterSetups_ = 0;
  ff_->av_packet_free(&packet_);
  ff_->av_frame_free(&frame_);
  ff_->avcodec_free_context(&codec_);
  ff_->avformat_close_input(&format_);
  stream_ = -1;
  atEnd_ = false;
  path_.clear();
}

void ClipPlayer::Step(int frames) {
  if (!IsOpen()) return;
  Stop();
  if (!Rewind()) return;
  for (int k = 0; k < frames; ++k) {
    if (DecodeNextFrame() != Decoded::Frame) break;
  }
}

bool ClipPlayer::Rewind() {
  const AVStream& stream = *format_->streams[stream_];
  const std::int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
  if (ff_->av_seek_frame(format_, stream_, start, AVSEEK_FLAG_BACKWARD) < 0) return false;
  ff_->avcodec_flush_buffers(codec_);
  atEnd_ = false;
  frameNumber_ = -1;
  return DecodeNextFrame() == Decoded::Frame;
}

ClipPlayer::Decoded ClipPlayer::DecodeNextFrame() {
  for (;;) {
    const int received = ff_->avcodec_receive_frame(codec_, frame_);
    if (received == 0) {
      const bool converted = Convert(*frame_);
      ff_->av_frame_unref(frame_);
      if (!converted) return Decoded::Failure;
      ++frameNumber_;
      update();
      return Decoded::Frame;
    }
    if (received == AVERROR_EOF) {
      atEnd_ = true;
      return Decoded::End;
    }
    if (received != AVERROR(EAGAIN)) return Decoded::Failure;

    const int read = ff_->av_read_frame(format_, packet_);
    if (read == AVERROR_EOF) {
      // Drain the frames the decoder still holds; it then answers with its own end.
      ff_->avcodec_send_packet(codec_, nullptr);
      continue;
    }
    if (read < 0) return Decoded::Failure;
    // A damaged packet costs its frame only; the decoder goes on with the next one.
    if (packet_->stream_index == stream_) ff_->avcodec_send_packet(codec_, packet_);
    ff_->av_packet_unref(packet_);
  }
}

bool ClipPlayer::Convert(const AVFrame& frame) {
  if (frame.width > kLargestFrame.width() || frame.height > kLargestFrame.height()) return false;
  bool fullRange = frame.color_range == AVCOL_RANGE_JPEG;
  const AVPixelFormat format = PlainFormat(static_cast<AVPixelFormat>(frame.format), fullRange);
  if (!converter_ || frame.width != converterWidth_ || frame.height != converterHeight_ ||
      format != converterFormat_ || fullRange != converterFullRange_) {
    ff_->sws_freeContext(converter_);
    converter_ = ff_->sws_getContext(frame.width, frame.height, format, frame.width, frame.height,
                                     AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!converter_) return false;
    const int* coefficients = ff_->sws_getCoefficients(SWS_CS_DEFAULT);
    ff_->sws_setColorspaceDetails(converter_, coefficients, fullRange ? 1 : 0, coefficients, 1, 0, 1 << 16,
                                  1 << 16);
    converterWidth_ = frame.width;
    converterHeight_ = frame.height;
    converterFormat_ = format;
    converterFullRange_ = fullRange;
    ++converterSetups_;
  }
  // AV_PIX_FMT_RGB32 is the same native-endian 0xffRRGGBB word as QImage::Format_RGB32.
  QImage picture(frame.width, frame.height, QImage::Format_RGB32);
  picture.setDevicePixelRatio(pictureRatio_);
  std::uint8_t* planes[4] = {picture.bits(), nullptr, nullptr, nullptr};
  int strides[4] = {static_cast<int>(picture.bytesPerLine()), 0, 0, 0};
  ff_->sws_scale(converter_, frame.data, frame.linesize, 0, frame.height, planes, strides);
  picture_ = std::move(picture);
  return true;
}

void ClipPlayer::Tick() {
  const Decoded decoded = DecodeNextFrame();
  if (decoded == Decoded::Frame) return;
  timer_.stop();
  if (decoded == Decoded::Failure) {
    ++playGeneration_;
    return;
  }
  // Queued, so that whoever handles the end runs from the event loop and not inside this tick.
  QMetaObject::invokeMethod(
      this,
      [this, generation = playGeneration_] {
        if (generation == playGeneration_) emit PlaybackComplete();
      },
      Qt::QueuedConnection);
}

void ClipPlayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), palette().window());
  } else {
    // A twin at a ratio other than 2, or a plain clip above ratio 1, is scaled smoothly, as pictures are.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
  }
}

}  // namespace brinefall
