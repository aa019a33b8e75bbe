/*
 * Sets up the run's one store of remote values and the table that lists its properties. The first
 * store to wake registers itself and survives scene loads; writers then fill it by id through
 * SetValue. The table lets a caller read each listed property as a Value without knowing its type.
 */
#include "remote/FirebaseData.h"

#include <array>

#include "engine/core/World.h"
#include "game/Services.h"

namespace game {
namespace {

// Taking the getter as a template argument gives getters of different return types one plain
// function signature, which Property::read can point to. The alternative held by the result tells
// the property's type.
template <auto Reader>
FirebaseData::Value Read(const FirebaseData& data) {
  return (data.*Reader)();
}

// Listing follows this order, and a new getter appears in it only once it is added here by hand.
constexpr std::array kProperties{
    FirebaseData::Property{"closeAllAds", &Read<&FirebaseData::closeAllAds>},
    FirebaseData::Property{"Banners_Max_Priorty", &Read<&FirebaseData::Banners_Max_Priorty>},
    FirebaseData::Property{"closeInterstitial_ForOrganicUser", &Read<&FirebaseData::closeInterstitial_ForOrganicUser>},
    FirebaseData::Property{"Close_Appopen_after_Interstitial", &Read<&FirebaseData::Close_Appopen_after_Interstitial>},
    FirebaseData::Property{"Appopen_after_Interstitial_S1", &Read<&FirebaseData::Appopen_after_Interstitial_S1>},
    FirebaseData::Property{"Appopen_after_Interstitial_S2", &Read<&FirebaseData::Appopen_after_Interstitial_S2>},
    FirebaseData::Property{"Appopen_after_Interstitial_S3", &Read<&FirebaseData::Appopen_after_Interstitial_S3>},
    FirebaseData::Property{"enableOven_InterstitialAd", &Read<&FirebaseData::enableOven_InterstitialAd>},
    FirebaseData::Property{"directGamePlay", &Read<&FirebaseData::directGamePlay>},
    FirebaseData::Property{"enableAutoAd", &Read<&FirebaseData::enableAutoAd>},
    FirebaseData::Property{"autoAd_Time_S1", &Read<&FirebaseData::autoAd_Time_S1>},
    FirebaseData::Property{"autoAd_Time_S2", &Read<&FirebaseData::autoAd_Time_S2>},
    FirebaseData::Property{"autoAd_Time_S3", &Read<&FirebaseData::autoAd_Time_S3>},
    FirebaseData::Property{"showConsectiveAd_S1", &Read<&FirebaseData::showConsectiveAd_S1>},
    FirebaseData::Property{"showConsectiveAd_S2", &Read<&FirebaseData::showConsectiveAd_S2>},
    FirebaseData::Property{"showConsectiveAd_S3", &Read<&FirebaseData::showConsectiveAd_S3>},
    FirebaseData::Property{"versionBool", &Read<&FirebaseData::versionBool>},
    FirebaseData::Property{"versionId", &Read<&FirebaseData::versionId>},
};

}  // namespace

FirebaseData* FirebaseData::Instance() { return Services::RemoteValues(); }

std::span<const FirebaseData::Property> FirebaseData::Properties() { return kProperties; }

void FirebaseData::Awake() {
  // A later store must return before Install, so that the first one stays registered.
  if (Instance() && Instance() != this) {
    world().Destroy(gameObject());
    return;
  }
  Services::Install(*this);
  world().DontDestroyOnLoad(gameObject());
}

// Replaces the type along with the value. An int 30 stored under "autoAd_Time_S1" reads as 0.0,
// because that getter accepts only a double.
void FirebaseData::SetValue(std::string_view id, Value value) {
  remoteValues.insert_or_assign(std::string(id), std::move(value));
}

}  // namespace game
