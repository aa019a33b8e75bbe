#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"

namespace autoplay {

// Takes the automatic player from the first scene to the shop the way a player goes:
// it waits out the boot and the splash, claims the daily reward in the menu, presses Play
// and waits for the loader to open the shop. It keeps itself across the scene loads and
// notes what it did with the game time.
class MenuWalker final : public engine::Behaviour {
 public:
  // A finger of its own, apart from the mouse's and the shop player's.
  static constexpr int kTapFinger = 4;
  // Longer than this from the first scene to a given screen, and something has gone wrong.
  static constexpr float kPatienceSeconds = 60;

  void Start() override;

  bool finished() const { return finished_; }
  bool succeeded() const { return finished_ && failure_.empty(); }
  const std::string& failure() const { return failure_; }
  // The start-up's part of the demo report.
  std::vector<std::string> Report() const;

 private:
  engine::Routine Walk();
  engine::Routine WaitForScene(std::string name);
  engine::Routine ClaimTheDailyReward();
  engine::Routine RateTheGame();
  // Taps the named button once it is on screen; fails the walk when it does not come up.
  engine::Routine Tap(std::string name);
  bool IsOnScreen(std::string_view name) const;
  void Note(std::string what);
  void Fail(std::string why);

  std::vector<std::pair<float, std::string>> notes_;
  std::string failure_;
  bool finished_ = false;
};

}  // namespace autoplay
