#pragma once

#include "ads/AdsManager.h"

namespace game {

// An ads manager that only counts the app-open ads asked of it.
class AppOpenAds : public AdsManager {
 public:
  int appOpens = 0;
  void ShowAppOpenWithMediation() override { ++appOpens; }
};

}  // namespace game
