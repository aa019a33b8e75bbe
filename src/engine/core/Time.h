#pragma once

namespace engine {

// The world's clock. Game time is scaled by the time scale; real time is not. The world
// advances it once per frame and once per fixed step; within a frame every reading is the
// same. Inside a fixed step, deltaTime is the fixed step and time is the fixed-step clock.
class Time {
 public:
  static constexpr float kDefaultFixedDeltaTime = 0.02f;
  static constexpr float kDefaultMaximumDeltaTime = 0.33333334f;
  // Timers count as due this close to their moment: frame times summed in binary drift by a
  // few ulps, and ten frames of 0.1 s must reach 1 s.
  static constexpr double kDueTolerance = 1e-7;
  static bool IsDue(double now, double moment) { return now + kDueTolerance >= moment; }

  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : unscaledDeltaTime_; }
  float time() const { return float(inFixedStep_ ? fixedTime_ : time_); }
  float unscaledTime() const { return float(unscaledTime_); }
  float fixedTime() const { return float(fixedTime_); }
  float realtimeSinceStartup() const { return float(realtime_); }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  float timeScale() const { return timeScale_; }
  int frameCount() const { return frameCount_; }
  bool inFixedTimeStep() const { return inFixedStep_; }

  // The same clocks at full precision, for the schedulers.
  double timeExact() const { return time_; }
  double realtimeExact() const { return realtime_; }

  // Negative values are ignored; a change applies from the next frame on.
  void SetTimeScale(float scale);
  void SetFixedDeltaTime(float seconds);
  // Never below the fixed step.
  void SetMaximumDeltaTime(float seconds);

  // Starts a frame that lasted `realSeconds` of real time; returns how many fixed steps it
  // contains.
  int BeginFrame(double realSeconds);
  void BeginFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double realtime_ = 0;
  double fixedTime_ = 0;
  double fixedAccumulator_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  float fixedDeltaTime_ = kDefaultFixedDeltaTime;
  float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
  int frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
