/*
 * Plays the engine's voices through OpenAL. StartVoice ties a voice to a pooled source and to its
 * clip's uploaded buffer; updating, pausing and resuming act on that source, and StopVoice returns
 * it to the pool. A voice that plays to its end keeps its source until StopVoice. The al calls
 * work on the context that Open makes current.
 */
#include "platform/audio/OpenAlAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace platform {
namespace {

// The world is left-handed with +Z forward; OpenAL is right-handed: z flips.
void SetVector(ALuint source, ALenum parameter, const engine::Vector3& v) {
  alSource3f(source, parameter, v.x, v.y, -v.z);
}

// Samples as 16-bit integers, which every OpenAL takes.
std::vector<std::int16_t> AsInt16(const engine::AudioClip& clip) {
  if (clip.format() == engine::AudioClip::SampleFormat::Int16) {
    const auto samples = clip.int16Samples();
    return {samples.begin(), samples.end()};
  }
  std::vector<std::int16_t> converted;
  converted.reserve(clip.floatSamples().size());
  for (const float sample : clip.floatSamples()) {
    // The clamp keeps loud samples inside the 16-bit range: 1.5 counts as 1.0 and becomes 32767,
    // -1.0 becomes -32767, and 0.5 is cut to 16383.
    converted.push_back(std::int16_t(std::clamp(sample, -1.0f, 1.0f) * 32767));
  }
  return converted;
}

// The sound libraries print a page of complaints to standard error when there is no card;
// the one warning of OpenAudioDevice says it instead.
ALCdevice* OpenDefaultDeviceQuietly() {
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  const int quiet = ::open("/dev/null", O_WRONLY);
  // Redirected only when the old descriptor was saved, since otherwise it could not be put back.
  // The switch holds for the whole process until the dup2 below.
  if (saved >= 0 && quiet >= 0) ::dup2(quiet, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (saved >= 0) {
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
  }
  if (quiet >= 0) ::close(quiet);
  return device;
}

}  // namespace

OpenAlAudioDevice::Opened OpenAlAudioDevice::Open() {
  ALCdevice* device = OpenDefaultDeviceQuietly();
  if (!device) return {nullptr, "no sound device could be opened"};
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    return {nullptr, "the sound device gave no context"};
  }
  // The distance model belongs to the current context, so it is set after alcMakeContextCurrent.
  alDistanceModel(AL_NONE);
  return {std::unique_ptr<OpenAlAudioDevice>(new OpenAlAudioDevice(device, context)), {}};
}

OpenAlAudioDevice::OpenAlAudioDevice(void* device, void* context) : device_(device), context_(context) {}

// Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a source.
// The context is let go before it is destroyed, and the device closes last.
OpenAlAudioDevice::~OpenAlAudioDevice() {
  for (const auto& [voice, source] : voices_) {
    alSourceStop(source);
    alDeleteSources(1, &source);
  }
  for (const ALuint source : freeSources_) alDeleteSources(1, &source);
  for (const auto& [clip, uploaded] : buffers_) alDeleteBuffers(1, &uploaded.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void OpenAlAudioDevice::BeginFrame(double) { ReleaseDeadBuffers(); }

void OpenAlAudioDevice::SetListener(const engine::ListenerPose& pose) {
  alListener3f(AL_POSITION, pose.position.x, pose.position.y, -pose.position.z);
  const ALfloat orientation[6] = {pose.forward.x, pose.forward.y, -pose.forward.z,
                                  pose.up.x,      pose.up.y,      -pose.up.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

// A buffer whose clip is gone and that no source plays any more is freed.
void OpenAlAudioDevice::ReleaseDeadBuffers() {
  for (auto entry = buffers_.begin(); entry != buffers_.end();) {
    if (!entry->second.clip.expired()) {
      ++entry;
      continue;
    }
    // What counts is that the buffer is attached, not that it sounds: a paused or finished voice
    // still holds its buffer, and deleting it then would fail.
    bool playing = false;
    for (const auto& [voice, source] : voices_) {
      ALint buffer = 0;
      alGetSourcei(source, AL_BUFFER, &buffer);
      playing = playing || ALuint(buffer) == entry->second.buffer;
    }
    if (playing) {
      ++entry;
      continue;
    }
    alDeleteBuffers(1, &entry->second.buffer);
    entry = buffers_.erase(entry);
  }
}

ALuint OpenAlAudioDevice::BufferFor(const std::shared_ptr<const engine::AudioClip>& clip) {
  // The key is an address, which a new clip could get after an old one dies; the expired check
  // keeps it from playing the old clip's samples.
  if (const auto found = buffers_.find(clip.get()); found != buffers_.end() && !found->second.clip.expired()) {
    return found->second.buffer;
  }
  const std::vector<std::int16_t> samples = AsInt16(*clip);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
               ALsizei(samples.size() * sizeof(std::int16_t)), clip->frequency());
  buffers_[clip.get()] = {clip, buffer};
  return buffer;
}

// Takes the source freed last and makes a new one only when none is free, so the pool grows to the
// largest number of voices held at once.
ALuint OpenAlAudioDevice::TakeSource() {
  if (!freeSources_.empty()) {
    const ALuint source = freeSources_.back();
    freeSources_.pop_back();
    return source;
  }
  ALuint source = 0;
  alGenSources(1, &source);
  return source;
}

void OpenAlAudioDevice::Apply(ALuint source, const engine::VoiceSettings& settings) {
  alSourcef(source, AL_GAIN, std::clamp(settings.gain, 0.0f, 1.0f));
  // OpenAL takes only positive pitches, so 0 or less plays at 0.01.
  alSourcef(source, AL_PITCH, std::clamp(settings.pitch, 0.01f, 3.0f));
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  const bool positioned = settings.spatialBlend > 0.5f;
  // An unpositioned source sits at zero relative to the listener and so moves with it; a
  // spatialBlend of exactly 0.5 still counts as unpositioned.
  alSourcei(source, AL_SOURCE_RELATIVE, positioned ? AL_FALSE : AL_TRUE);
  SetVector(source, AL_POSITION, positioned ? settings.position : engine::Vector3(0));
}

void OpenAlAudioDevice::StartVoice(engine::VoiceId voice,
                                   const std::shared_ptr<const engine::AudioClip>& clip,
                                   const engine::VoiceSettings& settings, double offset) {
  if (!clip) return;
  // A voice already in use is stopped first; its source goes to the back of the free list, and
  // TakeSource hands that same one out again. A null clip returns before this, so the old sound
  // goes on.
  StopVoice(voice);
  const ALuint source = TakeSource();
  alSourcei(source, AL_BUFFER, ALint(BufferFor(clip)));
  Apply(source, settings);
  alSourcef(source, AL_SEC_OFFSET, float(std::max(offset, 0.0)));
  alSourcePlay(source);
  voices_[voice] = source;
}

void OpenAlAudioDevice::UpdateVoice(engine::VoiceId voice, const engine::VoiceSettings& settings) {
  if (const auto found = voices_.find(voice); found != voices_.end()) Apply(found->second, settings);
}

void OpenAlAudioDevice::PauseVoice(engine::VoiceId voice) {
  if (const auto found = voices_.find(voice); found != voices_.end()) alSourcePause(found->second);
}

void OpenAlAudioDevice::ResumeVoice(engine::VoiceId voice) {
  // alSourcePlay continues a paused source where it stopped, but starts a playing one over.
  if (const auto found = voices_.find(voice); found != voices_.end()) alSourcePlay(found->second);
}

void OpenAlAudioDevice::StopVoice(engine::VoiceId voice) {
  const auto found = voices_.find(voice);
  if (found == voices_.end()) return;
  alSourceStop(found->second);
  // A source may change its buffer only when it is not playing or paused, hence the stop first.
  // ReleaseDeadBuffers looks at voices_ alone and would miss a pooled source that still held the
  // buffer.
  alSourcei(found->second, AL_BUFFER, 0);
  freeSources_.push_back(found->second);
  voices_.erase(found);
}

std::unique_ptr<engine::AudioDevice> OpenAudioDevice() {
  auto opened = OpenAlAudioDevice::Open();
  if (opened.device) return std::move(opened.device);
  engine::Log::Warning(fmt::format("No sound ({}): the game plays silent", opened.error));
  return std::make_unique<engine::NullAudioDevice>();
}

}  // namespace platform
