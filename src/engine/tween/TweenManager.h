#pragma once

namespace engine {

// Advances the world's tweens once per frame.
class TweenManager {
 public:
  void Update(float deltaTime, float unscaledDeltaTime);
};

}  // namespace engine
