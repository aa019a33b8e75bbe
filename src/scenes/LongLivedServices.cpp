#include "scenes/LongLivedServices.h"

#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Services.h"
#include "remote/FireBase_Event.h"
#include "remote/FirebaseData.h"
#include "remote/MyFirebase.h"
#include "remote/RemoteIds.h"
#include "remote/SolarEngineAttribution.h"
#include "remote/SolarEngineInit.h"
#include "scenes/RatingPrompt.h"
#include "scenes/ScreenPieces.h"
#include "scenes/sounds/GameClips.h"
#include "shell/InAppReviewManager.h"
#include "shell/SessionTracker.h"
#include "shell/SoundManager.h"
#include "shell/SoundsLoader.h"

namespace scenes {
namespace {

engine::AudioSource& QuietSource(engine::World& world, engine::GameObject& parent, std::string name) {
  auto& source = world.CreateGameObject(std::move(name), &parent.transform()).AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  return source;
}

// Music, interface clicks and effects each have a source of their own; the effects'
// source sits on an object of its own because positioned effects copy it.
void BuildSoundManager(engine::World& world) {
  if (game::Services::Sound()) return;
  engine::ObjectBuilder builder(world, "SoundManager");
  engine::GameObject& root = builder.object();
  engine::AudioSource& music = QuietSource(world, root, "MusicSource");
  music.loop = true;
  engine::AudioSource& interface = QuietSource(world, root, "UiSfxSource");
  engine::AudioSource& effects = QuietSource(world, root, "SfxSource");
  builder.Add<game::SoundManager>([&](game::SoundManager& manager) {
    manager.musicSource = music;
    manager.uiSfxSource = interface;
    manager.sfxSourcePrefab = effects;
  });
  builder.Finish();
}

// The clips are made here, by the game itself; only the first loader of a run needs them.
void BuildSoundsLoader(engine::World& world) {
  if (game::SoundsLoader::isLoaded) return;
  engine::ObjectBuilder(world, "SoundsLoader")
      .Add<game::SoundsLoader>([](game::SoundsLoader& loader) { GiveClipsTo(loader, MakeGameClips()); })
      .Finish();
}

// The panel that stops a version the remote values no longer let play: it covers the
// screen, over everything else, and has nothing to press.
engine::GameObject& BuildUpdatePanel(engine::World& world, engine::Transform& parent) {
  engine::GameObject& panel = ScreenFill(world, "UpdatePanel", parent);
  panel.AddComponent<engine::Canvas>().sortingOrder = 100;
  Paint(panel, NightColour(0.03f, 0.02f, 0.06f, 0.94f));
  Caption(ScreenFill(world, "UpdatePanelText", panel.transform()),
          "A new version of Midnight Slice is out.\nPlease update to keep playing.", 36);
  panel.SetActive(false);
  return panel;
}

// The remote values' start-up, with the game's entry asset and its update panel.
void BuildRemoteStartUp(engine::World& world) {
  engine::ObjectBuilder builder(world, "MyFirebase");
  engine::GameObject& updatePanel = BuildUpdatePanel(world, builder.object().transform());
  builder.Add<game::MyFirebase>([&](game::MyFirebase& startUp) {
    startUp.remoteIds = game::RemoteIds::Game();
    startUp.updateDialogueBox = updatePanel;
  });
  builder.Finish();
}

// A screen of its own over the game, under the update panel; hidden until called for.
engine::GameObject& AdPanel(engine::World& world, engine::Transform& parent, std::string name) {
  engine::GameObject& panel = ScreenFill(world, std::move(name), parent);
  panel.AddComponent<engine::Canvas>().sortingOrder = 90;
  Paint(panel, NightColour(0.03f, 0.02f, 0.06f, 0.88f), true);
  panel.SetActive(false);
  return panel;
}

// The ads manager with the scene's unit ids, its loading screen and its no-internet panel.
// The AdMob ids are the network's test ids at start-up while TestAd is on.
void BuildAdsManager(engine::World& world) {
  engine::ObjectBuilder builder(world, "AdsManager");
  engine::Transform& root = builder.object().transform();
  engine::GameObject& loading = AdPanel(world, root, "LoadingAdPanel");
  engine::Text& status = Caption(ScreenFill(world, "AdStatusText", loading.transform()), "Loading AD", 36);
  engine::GameObject& noInternet = AdPanel(world, root, "NoInternetPanel");
  engine::GameObject& message = ScreenFill(world, "NoInternetText", noInternet.transform());
  Caption(message, "No internet connection.", 36);
  engine::RectTransformOf(message).anchoredPosition = {0, 80};
  engine::Button& settings = CaptionedButton(world, "WifiSettingsButton", noInternet.transform(),
                                             {kScreenCentre, {0, -40}, {300, 70}}, kWarmOrange, "WI-FI SETTINGS", 26);
  engine::Button& back = CaptionedButton(world, "NoInternetBackButton", noInternet.transform(),
                                         {kScreenCentre, {0, -130}, {300, 70}}, kWarmOrange, "BACK", 26);
  builder.Add<game::AdsManager>([&](game::AdsManager& ads) {
    ads.LoadingAdPanel = loading;
    ads.NoInternetPanel = noInternet;
    ads.AdStatusText = status;
    ads.Android_Max_ID = {"midnight-max-banner", "midnight-max-mrec", "midnight-max-interstitial",
                          "midnight-max-rewarded", "midnight-max-appopen"};
    settings.onClick.AddPersistentListener(ads, &game::AdsManager::OpenWiFiSettings);
    back.onClick.AddPersistentListener(ads, &game::AdsManager::HideNoInternetPanel);
  });
  builder.Finish();
}

template <class Service>
void BuildPlain(engine::World& world, const char* name) {
  engine::ObjectBuilder(world, name).Add<Service>().Finish();
}

void BuildOnlineServices(engine::World& world) {
  if (!game::AdsManager::Instance()) BuildAdsManager(world);
  if (!game::FirebaseData::Instance()) BuildPlain<game::FirebaseData>(world, "FirebaseData");
  if (!game::MyFirebase::Instance()) BuildRemoteStartUp(world);
  if (!game::SessionTracker::Instance()) BuildPlain<game::SessionTracker>(world, "SessionTracker");
  if (!game::FireBase_Event::instance()) BuildPlain<game::FireBase_Event>(world, "FireBase_Event");
}

// Attribution runs once per run, when the program started the service: the service is
// started, then the segment read from the record it holds.
void BuildAttribution(engine::World& world) {
  const game::OutsideServices& outside = game::Services::Outside();
  if (!outside.attribution || !world.FindObjectsOfType<game::SolarEngineInit>(true).empty()) return;
  engine::ObjectBuilder builder(world, "SolarEngine");
  builder.Add<game::SolarEngineInit>([&](game::SolarEngineInit& init) { init.AppKey = outside.attributionAppKey; });
  builder.Add<game::SolarEngineAttribution>();
  world.DontDestroyOnLoad(builder.object());
  builder.Finish();
}

// The review flow is asked for from the rating panel and the shop alike, so it stays.
void BuildReviewFlow(engine::World& world) {
  if (game::InAppReviewManager::Instance()) return;
  engine::ObjectBuilder builder(world, "InAppReviewManager");
  builder.Add<game::InAppReviewManager>();
  world.DontDestroyOnLoad(builder.object());
  builder.Finish();
}

}  // namespace

void BuildLongLivedServices(engine::World& world) {
  BuildSoundManager(world);
  BuildSoundsLoader(world);
  BuildOnlineServices(world);
  BuildAttribution(world);
  BuildReviewFlow(world);
  BuildRatingPrompt(world);
}

}  // namespace scenes
