/*
 * Builds clips by two routes that share one layout check. Ready-made samples of either type go
 * through Make, which counts and stores them; a deferred clip stores only its layout and a maker
 * function. Readers of sample data go through storedSamples, which runs that maker once and
 * publishes the result through made_. A refused layout is logged and yields null, so a finished
 * clip has one or two channels, a positive frequency and a frame count that fits an int.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::string AudioClip::CheckLayout(int channels, int frequency, std::size_t sampleCount) {
  if (channels < 1 || channels > kMaxChannels) {
    return fmt::format("{} channels; only mono and stereo are supported", channels);
  }
  if (frequency < 1 || frequency > kMaxFrequency) {
    return fmt::format("a sample rate of {} Hz is outside 1..{}", frequency, kMaxFrequency);
  }
  // The first test has ruled out zero channels, so this remainder and the division below are
  // defined. Seven stereo samples leave one over and are refused; zero samples pass and make a
  // clip without frames.
  if (sampleCount % std::size_t(channels) != 0) {
    return fmt::format("{} samples do not make whole frames of {} channels", sampleCount, channels);
  }
  // The length is kept as an int of frames, so the limit is per channel: a stereo clip may hold
  // twice INT_MAX samples.
  if (sampleCount / std::size_t(channels) > std::size_t(INT_MAX)) {
    return fmt::format("{} samples are more than a clip can hold", sampleCount);
  }
  return {};
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name,
                                                   std::vector<std::int16_t> samples, int channels,
                                                   int frequency) {
  return Make(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples,
                                                   int channels, int frequency) {
  // Only the float overload needs this scan, since integers are always finite. Finite values
  // beyond -1..1 pass unchanged.
  const auto notFinite = std::find_if(samples.begin(), samples.end(),
                                      [](float sample) { return !std::isfinite(sample); });
  if (notFinite != samples.end()) {
    Log::Error(fmt::format("Audio clip \"{}\" not made: sample {} is not a finite number", name,
                           notFinite - samples.begin()));
    return nullptr;
  }
  return Make(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::Make(std::string name, Samples samples, int channels,
                                                 int frequency) {
  const std::size_t count = std::visit([](const auto& values) { return values.size(); }, samples);
  if (std::string problem = CheckLayout(channels, frequency, count); !problem.empty()) {
    Log::Error(fmt::format("Audio clip \"{}\" not made: {}", name, problem));
    return nullptr;
  }
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

std::shared_ptr<const AudioClip> AudioClip::CreateDeferred(std::string name, int channels,
                                                           int frequency, int frames,
                                                           Int16Maker make) {
  // An empty std::function would throw when called, and that would come only at the first read,
  // far from the mistake.
  if (frames < 0 || !make) {
    Log::Error(fmt::format("Audio clip \"{}\" not made: {}", name,
                           frames < 0 ? "a negative length" : "nothing to make its samples"));
    return nullptr;
  }
  // A negative channel count would wrap to a huge size_t, so it counts as 0 here; CheckLayout
  // still gets the original value and refuses it.
  const std::size_t count = std::size_t(frames) * std::size_t(std::max(channels, 0));
  if (std::string problem = CheckLayout(channels, frequency, count); !problem.empty()) {
    Log::Error(fmt::format("Audio clip \"{}\" not made: {}", name, problem));
    return nullptr;
  }
  return std::shared_ptr<const AudioClip>(
      new AudioClip(std::move(name), channels, frequency, frames, std::move(make)));
}

// samples_ starts as its first alternative, an empty 16-bit vector, so format() is right before
// the maker has run.
AudioClip::AudioClip(std::string name, int channels, int frequency, int frames, Int16Maker make)
    : name_(std::move(name)),
      channels_(channels),
      frequency_(frequency),
      frames_(frames),
      make_(std::move(make)),
      made_(false) {}

const AudioClip::Samples& AudioClip::storedSamples() const {
  // The quick test skips call_once when the samples exist. Threads that race for the first read
  // wait until one of them has finished the making.
  if (!samplesMade()) std::call_once(making_, [this] { MakeDeferredSamples(); });
  return samples_;
}

void AudioClip::MakeDeferredSamples() const {
  std::vector<std::int16_t> made = make_();
  // The promised length wins over what the maker delivers: 100 stereo frames need 200 samples, so
  // 190 get ten zeros and 210 lose their last ten.
  const std::size_t expected = std::size_t(frames_) * std::size_t(channels_);
  if (made.size() != expected) {
    Log::Error(fmt::format("Audio clip \"{}\" made {} samples instead of {}: cut or padded to its length",
                           name_, made.size(), expected));
    made.resize(expected, 0);
  }
  samples_ = std::move(made);
  // Must come after samples_ is filled: the release store pairs with the acquire load in
  // samplesMade(), so a reader that sees true also sees the samples.
  made_.store(true, std::memory_order_release);
}

// frames_ counts the member samples_, as the parameter has been moved from by then. This relies on
// samples_ being declared before frames_.
AudioClip::AudioClip(std::string name, Samples samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      frequency_(frequency),
      frames_(int(std::visit([](const auto& values) { return values.size(); }, samples_) /
                  std::size_t(channels))) {}

AudioClip::SampleFormat AudioClip::format() const {
  return std::holds_alternative<std::vector<float>>(samples_) ? SampleFormat::Float32
                                                              : SampleFormat::Int16;
}

// The span points into the clip's own vector, so the caller must keep the clip alive while using
// it.
std::span<const std::int16_t> AudioClip::int16Samples() const {
  if (const auto* values = std::get_if<std::vector<std::int16_t>>(&storedSamples())) return *values;
  return {};
}

// On a deferred clip this still runs the maker, then returns an empty span because the result is
// 16-bit.
std::span<const float> AudioClip::floatSamples() const {
  if (const auto* values = std::get_if<std::vector<float>>(&storedSamples())) return *values;
  return {};
}

float AudioClip::Sample(int frame, int channel) const {
  // Anything out of range reads as silence, without making a deferred clip's samples.
  if (frame < 0 || frame >= frames_ || channel < 0 || channel >= channels_) return 0;
  // Samples are interleaved: frame 3, channel 1 of a stereo clip is at 3 * 2 + 1 = 7.
  const std::size_t index = std::size_t(frame) * std::size_t(channels_) + std::size_t(channel);
  if (const auto* values = std::get_if<std::vector<float>>(&storedSamples())) return (*values)[index];
  // The line above has already made the samples, so samples_ is read directly. Dividing by 32768
  // turns -32768 into exactly -1, 16384 into 0.5 and 32767 into just under 1.
  return float(std::get<std::vector<std::int16_t>>(samples_)[index]) / 32768.0f;
}

}  // namespace engine
