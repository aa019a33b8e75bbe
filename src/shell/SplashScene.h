#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

// Fills a bar while the ad layer gets its first banners and its app-open ad on screen,
// then loads `NextScene`. Without `fillBar` it cannot run.
class SplashScene final : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> fillBar;     // required
  engine::Ref<engine::Text> fillBarText;  // the percentage; optional
  float loadingDuration = 15;             // seconds to fill the bar
  float timer = 0;
  bool oneTime = false;  // the app-open request near the end was made
  bool once = false;     // the next scene was asked for
  bool dataFetching = false;  // a splash that makes no ad calls
  std::string NextScene;

  // The app-open ad is asked for once the bar is this full.
  static constexpr float kAppOpenFill = 0.9f;

  void Start() override;
  void Update() override;

  void Describe(engine::FieldVisitor& inspector) override;

 private:
  void Fill();
};

}  // namespace game
