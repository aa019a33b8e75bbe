#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/audio/NullAudioDevice.h"
#include "support/LogCapture.h"
#include "platform/audio/OpenAlAudioDevice.h"

namespace {

using namespace engine;
using namespace platform;

// OpenAL Soft reads its backends once per process, so each case runs in a child of its own,
// whatever the order the tests run in and however many run in this process.
void WithSoundBackends(const char* backends, const std::function<void()>& body) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::setenv("ALSOFT_DRIVERS", backends, 1);
    body();
    std::fflush(stdout);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failures above were the child's";
}

std::shared_ptr<const AudioClip> Tone(int channels) {
  std::vector<float> samples(std::size_t(4410 * channels), 0.25f);
  return AudioClip::Create("tone", std::move(samples), channels, 44100);
}

TEST(OpenAlAudioDeviceTest, WithoutASoundCardTheGameGoesSilentAfterOneWarning) {
  WithSoundBackends("no-such-backend", [] {
    test::LogCapture log;
    const auto device = OpenAudioDevice();
    EXPECT_NE(dynamic_cast<NullAudioDevice*>(device.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "No sound (no sound device could be opened): the game plays silent");
  });
}

// OpenAL's silent backend mixes for real, so every call reaches a live context.
TEST(OpenAlAudioDeviceTest, VoicesLiveThroughTheirWholeCourseOnARealContext) {
  WithSoundBackends("null", [] {
    test::LogCapture log;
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
  });
}

}  // namespace
