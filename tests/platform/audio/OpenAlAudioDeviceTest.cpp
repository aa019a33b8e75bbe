#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "platform/audio/OpenAlAudioDevice.h"

namespace {

using namespace engine;

// OpenAL Soft reads its backends once per process; each test runs in a process of its own.
void UseSoundBackends(const char* backends) { ::setenv("ALSOFT_DRIVERS", backends, 1); }

std::shared_ptr<const AudioClip> Tone(int channels) {
  std::vector<float> samples(std::size_t(4410 * channels), 0.25f);
  return AudioClip::Create("tone", std::move(samples), channels, 44100);
}

TEST(OpenAlAudioDeviceTest, WithoutASoundCardTheGameGoesSilentAfterOneWarning) {
  UseSoundBackends("no-such-backend");
  LogCapture log;
  const auto device = OpenAudioDevice();
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "No sound (no sound device could be opened): the game plays silent");
}

// OpenAL's silent backend mixes for real, so every call reaches a live context.
TEST(OpenAlAudioDeviceTest, VoicesLiveThroughTheirWholeCourseOnARealContext) {
  UseSoundBackends("null");
  LogCapture log;
  const auto device = OpenAudioDevice();
  ASSERT_NE(dynamic_cast<OpenAlAudioDevice*>(device.get()), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  device->BeginFrame(0);
  device->SetListener({{1, 2, 3}, Vectors::forward, Vectors::up});
  VoiceSettings positioned;
  positioned.spatialBlend = 1;
  positioned.position = {4, 0, 0};
  positioned.loop = true;
  device->StartVoice(1, Tone(1), positioned, 0.05);
  device->StartVoice(2, Tone(2), VoiceSettings{}, 0);
  device->StartVoice(3, nullptr, VoiceSettings{}, 0);
  positioned.gain = 7;  // clamped
  positioned.pitch = -1;
  device->UpdateVoice(1, positioned);
  device->PauseVoice(1);
  device->ResumeVoice(1);
  device->StopVoice(2);
  device->StopVoice(2);
  device->UpdateVoice(99, positioned);
  device->BeginFrame(1);
}

}  // namespace
