#pragma once

#include <cstdint>
#include <map>
#include <span>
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

  // A property of the store, for those that list them all: its id and its reading.
  struct Property {
    std::string_view id;
    Value (*read)(const FirebaseData&);
  };

  // The first store of the run, as the services door holds it; it survives scene loads and
  // a later one removes itself.
  static FirebaseData* Instance();
  // Every property, in the order of the entry asset.
  static std::span<const Property> Properties();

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

  // No banners, medium rectangles, interstitials or app-open ads; rewarded ads still show.
  bool closeAllAds() const { return Get("closeAllAds", false); }
  // The banner calls ask the MAX network first, AdMob second.
  bool Banners_Max_Priorty() const { return Get("Banners_Max_Priorty", false); }
  // No interstitials for a user who came without a campaign.
  bool closeInterstitial_ForOrganicUser() const { return Get("closeInterstitial_ForOrganicUser", false); }
  // No app-open ad after an interstitial.
  bool Close_Appopen_after_Interstitial() const { return Get("Close_Appopen_after_Interstitial", false); }
  // An app-open ad follows every N-th interstitial (0: every one), on the first, second and
  // later launches.
  std::int32_t Appopen_after_Interstitial_S1() const { return Get("Appopen_after_Interstitial_S1", std::int32_t{0}); }
  std::int32_t Appopen_after_Interstitial_S2() const { return Get("Appopen_after_Interstitial_S2", std::int32_t{0}); }
  std::int32_t Appopen_after_Interstitial_S3() const { return Get("Appopen_after_Interstitial_S3", std::int32_t{0}); }
  // Taking a baked pizza out of the oven restarts the automatic-ad wait and shows an
  // interstitial.
  bool enableOven_InterstitialAd() const { return Get("enableOven_InterstitialAd", false); }
  // The loader's automatic start runs its action.
  bool directGamePlay() const { return Get("directGamePlay", false); }
  // Timed automatic interstitials in the shop.
  bool enableAutoAd() const { return Get("enableAutoAd", false); }
  // The wait in seconds before each automatic interstitial on the first, second and later
  // launches.
  double autoAd_Time_S1() const { return Get("autoAd_Time_S1", 0.0); }
  double autoAd_Time_S2() const { return Get("autoAd_Time_S2", 0.0); }
  double autoAd_Time_S3() const { return Get("autoAd_Time_S3", 0.0); }
  // Whether the consecutive-ad call shows a MAX interstitial on the first, second and later
  // launches.
  bool showConsectiveAd_S1() const { return Get("showConsectiveAd_S1", false); }
  bool showConsectiveAd_S2() const { return Get("showConsectiveAd_S2", false); }
  bool showConsectiveAd_S3() const { return Get("showConsectiveAd_S3", false); }
  // The version check, and the lowest version it lets play.
  bool versionBool() const { return Get("versionBool", false); }
  double versionId() const { return Get("versionId", 0.0); }

  // The variant of a launch-numbered group for launch `entryCount`: _S1 on the first,
  // _S2 on the second, _S3 on every other.
  std::int32_t Appopen_after_Interstitial(int entryCount) const {
    return ForLaunch(entryCount, &FirebaseData::Appopen_after_Interstitial_S1,
                     &FirebaseData::Appopen_after_Interstitial_S2, &FirebaseData::Appopen_after_Interstitial_S3);
  }
  double autoAd_Time(int entryCount) const {
    return ForLaunch(entryCount, &FirebaseData::autoAd_Time_S1, &FirebaseData::autoAd_Time_S2,
                     &FirebaseData::autoAd_Time_S3);
  }
  bool showConsectiveAd(int entryCount) const {
    return ForLaunch(entryCount, &FirebaseData::showConsectiveAd_S1, &FirebaseData::showConsectiveAd_S2,
                     &FirebaseData::showConsectiveAd_S3);
  }

 private:
  template <class T>
  T ForLaunch(int entryCount, T (FirebaseData::*first)() const, T (FirebaseData::*second)() const,
              T (FirebaseData::*later)() const) const {
    if (entryCount == 1) return (this->*first)();
    if (entryCount == 2) return (this->*second)();
    return (this->*later)();
  }
};

}  // namespace game
