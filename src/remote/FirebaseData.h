#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Behaviour.h"

namespace game {

// The remote values of this run, by id. Until something fills the store, and for every id
// it holds no value of the right type for, each property reads its built-in default.
class FirebaseData : public engine::Behaviour {
 public:
  using Value = std::variant<bool, std::int32_t, double, std::string>;

  // The first store of the run, as the services door holds it; it survives scene loads and
  // a later one removes itself.
  static FirebaseData* Instance();

  std::map<std::string, Value, std::less<>> remoteValues;

  void Awake() override;

  void SetValue(std::string_view id, Value value);
  // The stored value when it is of type T exactly; no conversion is made.
  template <class T>
  T Get(std::string_view id, T defaultValue) const {
    const auto found = remoteValues.find(id);
    if (found == remoteValues.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
  }

  // Taking a baked pizza out of the oven restarts the automatic-ad wait and shows an
  // interstitial.
  bool enableOven_InterstitialAd() const { return Get("enableOven_InterstitialAd", false); }
  // Timed automatic interstitials in the shop.
  bool enableAutoAd() const { return Get("enableAutoAd", false); }
  // The wait before each automatic interstitial on the first, second and later launches.
  double autoAd_Time_S1() const { return Get("autoAd_Time_S1", 0.0); }
  double autoAd_Time_S2() const { return Get("autoAd_Time_S2", 0.0); }
  double autoAd_Time_S3() const { return Get("autoAd_Time_S3", 0.0); }
};

}  // namespace game
