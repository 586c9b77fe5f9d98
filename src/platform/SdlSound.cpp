#include "platform/SdlSound.h"
#include "core/Wording.h"

#include "platform/FileProblems.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <QCoreApplication>

#include <QMetaObject>
#include <stdexcept>
#include <system_error>

namespace brinefall {
namespace {

// The format of the game's own wave files (16-bit mono at 22050 Hz), so the mixer keeps each one as
// it is read instead of holding a converted copy twice its size; the output turns it into the
// device's channels as the mixer would have.
constexpr int kRate = 22050;
constexpr int kOutputChannels = 1;
constexpr int kBufferFrames = 1024;
enum MixerChannel { kOneShot, kSea, kMiss, kHit, kSystem, kBeep, kMixerChannels };

bool OpenMixer() {
  // SDL would otherwise take over SIGINT and SIGTERM, and the game could no longer be ended by them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool MixerIsOpen() {
  return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// The device the mixer opened, which it does not tell: the one open device of the process (the
// numbers of devices opened by SDL_OpenAudioDevice start at 2).
SDL_AudioDeviceID MixerDevice() {
  for (SDL_AudioDeviceID id = 2; id < 16; ++id) {
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
  }
  return 0;
}

}  // namespace

void SoundErrors::Report(const std::filesystem::path& file, const std::string& reason) {
  if (!reported_.insert(file).second) return;
  boxes_.Error(
      Filled(QCoreApplication::translate("Media", "Cannot open the sound file %1: %2.").toStdString(),
             {file.string(), reason}));
}

SdlChannel::SdlChannel(int mixerChannel, std::filesystem::path dataDir, SoundErrors& errors,
                       MixerSession& mixer)
    : mixer_(mixerChannel), dataDir_(std::move(dataDir)), errors_(errors), session_(mixer) {}

SdlChannel::~SdlChannel() {
  session_.Forget(*this);
  Close();
}

// While the output is still opening and the session lets loads wait (the channels of the main
// window's creation), Open checks its file at once and loads it once the output is ready, so the
// window need not wait for the sound device.
bool SdlChannel::Open(const std::string& path) {
  Close();
  fileName_ = path;
  if (session_.LoadsMayWait()) {
    if (!Readable()) return false;
    if (session_.DeferUntilOpen(*this)) {
      loadPending_ = true;
      return true;
    }
  }
  // Without a mixer the one report about the device has been made; each file need not repeat it.
  if (!session_.IsOpen()) return false;
  return Readable() && Load();
}

void SdlChannel::FinishOpening() {
  if (!loadPending_) return;
  loadPending_ = false;
  if (session_.IsOpen()) Load();
}

bool SdlChannel::Readable() {
  // The mixer's own message for a missing file or a folder does not say so; check first.
  const std::filesystem::path file = dataDir_ / fileName_;
  const auto problem = WhyUnreadable(file);
  if (problem) errors_.Report(file, *problem);
  return !problem;
}

bool SdlChannel::Load() {
  if (bytesPerSecond_ == 0) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels))
      bytesPerSecond_ = frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
  }
  const std::filesystem::path file = dataDir_ / fileName_;
  chunk_ = Mix_LoadWAV(file.c_str());
  if (!chunk_) {
    errors_.Report(file, Mix_GetError());
    return false;
  }
  state_ = State::AtStart;
  mixedBytes_ = 0;
  return true;
}

void SdlChannel::Play() {
  FinishOpening();
  switch (state_) {
    case State::AtStart:
    case State::AtEnd:
      Start();
      break;
    case State::Paused:
      Mix_Resume(mixer_);
      session_.Wake();
      state_ = State::Playing;
      break;
    case State::Closed:
    case State::Playing:
      break;
  }
}

void SdlChannel::Stop() {
  FinishOpening();
  if (state_ != State::Playing) return;
  Mix_Pause(mixer_);
  state_ = State::Paused;
  session_.RestIfSilent();
}

void SdlChannel::Rewind() {
  FinishOpening();
  if (state_ == State::Closed) return;
  Halt();
  mixedBytes_ = 0;
  state_ = State::AtStart;
  session_.RestIfSilent();
}

void SdlChannel::Close() {
  loadPending_ = false;
  if (state_ == State::Closed) return;
  Halt();
  Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  mixedBytes_ = 0;
  state_ = State::Closed;
  session_.RestIfSilent();
}

bool SdlChannel::IsPlaying() const {
  return state_ == State::Playing;
}

int SdlChannel::PositionMs() const {
  return bytesPerSecond_ ? int(mixedBytes_.load() * 1000 / bytesPerSecond_) : 0;
}

void SdlChannel::Start() {
  Halt();
  mixedBytes_ = 0;
  if (++plays_ == 0) ++plays_;
  activePlay_ = plays_;
  // The effect counts what is mixed (the position) and its done callback is the mixer's "finished"
  // notice for this channel, with this channel as its user data: no global lookup is needed. The mixer
  // drops the effect when the sound ends or is halted, so it is registered anew for every play.
  if (!Mix_RegisterEffect(mixer_, &SdlChannel::CountMixed, &SdlChannel::MixerDone, this) ||
      Mix_PlayChannel(mixer_, chunk_, 0) < 0) {
    activePlay_ = 0;
    Mix_UnregisterAllEffects(mixer_);
    session_.RestIfSilent();
    return;
  }
  state_ = State::Playing;
  // Woken once the sound is in place, so the audio thread's first round mixes it.
  session_.Wake();
}

void SdlChannel::Halt() {
  // A halt is no end of play: with no active play, the done callback it causes reports nothing.
  activePlay_ = 0;
  // Resumed first so no pause lingers on the mixer channel for the next sound.
  Mix_Resume(mixer_);
  Mix_HaltChannel(mixer_);
}

void SdlChannel::TakeOverEnd(unsigned play) {
  session_.RestIfSilent();
  if (play != plays_ || (state_ != State::Playing && state_ != State::Paused)) return;
  state_ = State::AtEnd;
  emit Finished();
}

void SdlChannel::CountMixed(int, void*, int length, void* self) {
  static_cast<SdlChannel*>(self)->mixedBytes_ += length;
}

void SdlChannel::MixerDone(int, void* self) {
  auto* channel = static_cast<SdlChannel*>(self);
  const unsigned play = channel->activePlay_.load();
  if (play == 0) return;
  // Runs on the audio thread (or inside a mixer call): the channel's state belongs to its own thread.
  QMetaObject::invokeMethod(
      channel, [channel, play] { channel->TakeOverEnd(play); }, Qt::QueuedConnection);
}

void SdlSystemSound::Play(const std::string& path) {
  // The grid drawing restarts the same tick every 100 ms: keep it loaded and start it again.
  if (channel_.IsOpen() && channel_.FileName() == path) {
    channel_.Rewind();
  } else if (!channel_.Open(path)) {
    return;
  }
  channel_.Play();
}

void SdlSystemSound::Stop() {
  channel_.Rewind();
}

MixerSession::MixerSession(MessageBoxes& boxes) : boxes_(boxes) {
  if (MixerIsOpen()) throw std::logic_error("the sound mixer is already open in this process");
  // An SDL thread rather than a plain one: SDL frees what it keeps per thread (its error text) only when
  // one of its own threads ends.
  opening_ = SDL_CreateThread(&MixerSession::OpenOnItsThread, "sound output", this);
  if (!opening_) OpenOutput();
}

int MixerSession::OpenOnItsThread(void* session) {
  static_cast<MixerSession*>(session)->OpenOutput();
  return 0;
}

void MixerSession::OpenOutput() {
  open_ = OpenMixer();
  if (!open_) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open_ = OpenMixer();
  }
  if (!open_) {
    error_ = SDL_GetError();
  } else {
    if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
    Mix_AllocateChannels(kMixerChannels);
    device_ = MixerDevice();
    current_ = this;
    Mix_ChannelFinished(&MixerSession::ChannelFinished);
  }
  const std::lock_guard lock(waitingMutex_);
  opened_ = true;
  for (SdlChannel* channel : waiting_) {
    QMetaObject::invokeMethod(
        channel, [channel] { channel->FinishOpening(); }, Qt::QueuedConnection);
  }
  waiting_.clear();
}

bool MixerSession::DeferUntilOpen(SdlChannel& channel) {
  const std::lock_guard lock(waitingMutex_);
  if (opened_ || !loadsMayWait_) return false;
  waiting_.push_back(&channel);
  return true;
}

void MixerSession::Forget(SdlChannel& channel) {
  const std::lock_guard lock(waitingMutex_);
  std::erase(waiting_, &channel);
}

void MixerSession::AwaitOpening() {
  if (awaited_) return;
  awaited_ = true;
  SDL_WaitThread(opening_, nullptr);
  if (!open_)
    boxes_.Error(Filled(
        QCoreApplication::translate("Media", "Cannot open the sound output: %1.").toStdString(), {error_}));
  RestIfSilent();
}

std::atomic<MixerSession*> MixerSession::current_{nullptr};

// On the audio thread, or in a mixer call that halts a channel.
void MixerSession::ChannelFinished(int) {
  if (MixerSession* session = current_.load()) {
    QMetaObject::invokeMethod(
        &session->uiThread_, [session] { session->RestIfSilent(); }, Qt::QueuedConnection);
  }
}

void MixerSession::Wake() {
  if (!resting_) return;
  resting_ = false;
  SDL_UnlockAudioDevice(device_);
}

void MixerSession::RestIfSilent() {
  if (resting_ || !awaited_ || !open_ || device_ == 0) return;
  // Paused channels count as playing for the mixer, and keep their place while the output rests.
  if (Mix_Playing(-1) > Mix_Paused(-1)) return;
  SDL_LockAudioDevice(device_);
  resting_ = true;
}

bool MixerSession::IsOpen() {
  AwaitOpening();
  return open_;
}

std::string MixerSession::Driver() {
  AwaitOpening();
  return driver_;
}

MixerSession::~MixerSession() {
  if (!awaited_) SDL_WaitThread(opening_, nullptr);
  if (!open_) return;
  current_ = nullptr;
  // Closing waits for the audio thread, which must not be held waiting for the lock.
  Wake();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::SdlAudio(std::filesystem::path dataDir, MessageBoxes& boxes)
    : errors_(boxes),
      mixer_(boxes),
      oneShot_(kOneShot, dataDir, errors_, mixer_),
      sea_(kSea, dataDir, errors_, mixer_),
      miss_(kMiss, dataDir, errors_, mixer_),
      hit_(kHit, dataDir, errors_, mixer_),
      system_(kSystem, dataDir, errors_, mixer_),
      systemSound_(system_),
      beep_(kBeep, mixer_) {}

}  // namespace brinefall
