#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// A sound held in memory: interleaved PCM samples (frame after frame, each frame one sample
// per channel), either 16-bit integers or floats in -1..1. A clip never changes once made,
// so every source and device shares it. A deferred clip makes its samples the first time
// anything reads them; its layout and length are known from the start, so a clip that is
// only counted, timed or recorded is never made.
class AudioClip {
 public:
  enum class SampleFormat { Int16, Float32 };

  static constexpr int kMaxChannels = 2;
  static constexpr int kMaxFrequency = 384'000;

  // What is wrong with this layout, or an empty text when a clip can have it.
  static std::string CheckLayout(int channels, int frequency, std::size_t sampleCount);

  // Null, with an error in the log, when the layout is impossible or a float sample is not a
  // finite number.
  static std::shared_ptr<const AudioClip> Create(std::string name,
                                                 std::vector<std::int16_t> samples, int channels,
                                                 int frequency);
  static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples,
                                                 int channels, int frequency);

  // Makes the 16-bit samples of a deferred clip, the same ones every time.
  using Int16Maker = std::function<std::vector<std::int16_t>()>;
  // A clip of `frames` frames whose samples `make` delivers at the first read. Samples that
  // come out longer or shorter are cut or padded with silence, with an error in the log.
  static std::shared_ptr<const AudioClip> CreateDeferred(std::string name, int channels,
                                                         int frequency, int frames,
                                                         Int16Maker make);

  const std::string& name() const { return name_; }
  SampleFormat format() const;
  int channels() const { return channels_; }
  // Samples per second of one channel.
  int frequency() const { return frequency_; }
  // Frames: the length in samples of one channel.
  int samples() const { return frames_; }
  // Seconds.
  float length() const { return float(lengthExact()); }
  double lengthExact() const { return double(frames_) / frequency_; }

  // Empty unless the clip has that format. The first read of a deferred clip makes it.
  std::span<const std::int16_t> int16Samples() const;
  std::span<const float> floatSamples() const;
  // One sample in -1..1, whatever the format.
  float Sample(int frame, int channel) const;
  // False only for a deferred clip nothing has read yet.
  bool samplesMade() const { return made_.load(std::memory_order_acquire); }

 private:
  using Samples = std::variant<std::vector<std::int16_t>, std::vector<float>>;
  AudioClip(std::string name, Samples samples, int channels, int frequency);
  AudioClip(std::string name, int channels, int frequency, int frames, Int16Maker make);
  static std::shared_ptr<const AudioClip> Make(std::string name, Samples samples, int channels,
                                               int frequency);
  const Samples& storedSamples() const;
  void MakeDeferredSamples() const;

  std::string name_;
  mutable Samples samples_;
  int channels_;
  int frequency_;
  int frames_;
  Int16Maker make_;  // a deferred clip's only
  mutable std::once_flag making_;
  mutable std::atomic<bool> made_{true};
};

}  // namespace engine
