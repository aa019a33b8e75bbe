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
#include "scenes/shop/ShopBuild.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/sounds/GameClips.h"
#include "shell/SessionTracker.h"
#include "shell/SoundManager.h"
#include "shell/SoundsLoader.h"

namespace scenes::shop {
namespace {

engine::AudioSource& QuietSource(ShopParts& parts, engine::GameObject& parent, std::string name) {
  auto& source = parts.world.CreateGameObject(std::move(name), &parent.transform())
                     .AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  return source;
}

// Music, interface clicks and effects each have a source of their own; the effects'
// source sits on an object of its own because positioned effects copy it.
void BuildSoundManager(ShopParts& parts) {
  engine::ObjectBuilder builder(parts.world, "SoundManager");
  engine::GameObject& root = builder.object();
  engine::AudioSource& music = QuietSource(parts, root, "MusicSource");
  music.loop = true;
  engine::AudioSource& interface = QuietSource(parts, root, "UiSfxSource");
  engine::AudioSource& effects = QuietSource(parts, root, "SfxSource");
  builder.Add<game::SoundManager>([&](game::SoundManager& manager) {
    manager.musicSource = music;
    manager.uiSfxSource = interface;
    manager.sfxSourcePrefab = effects;
  });
  parts.roots.push_back(&root);
}

// The clips are made here, by the game itself; only the first loader of a run needs them,
// later ones remove themselves unread.
void BuildSoundsLoader(ShopParts& parts) {
  if (game::SoundsLoader::isLoaded) return;
  engine::ObjectBuilder builder(parts.world, "SoundsLoader");
  builder.Add<game::SoundsLoader>(
      [](game::SoundsLoader& loader) { GiveClipsTo(loader, MakeGameClips()); });
  parts.roots.push_back(&builder.object());
}

engine::GameObject& Stretched(engine::World& world, std::string name, engine::Transform& parent) {
  engine::GameObject& object = world.CreateGameObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return object;
}

// The panel that stops a version the remote values no longer let play: it covers the
// screen, over everything else, and has nothing to press.
engine::GameObject& BuildUpdatePanel(engine::World& world, engine::Transform& parent) {
  engine::GameObject& panel = Stretched(world, "UpdatePanel", parent);
  auto& canvas = panel.AddComponent<engine::Canvas>();
  canvas.sortingOrder = 100;
  auto& shade = panel.AddComponent<engine::Image>();
  shade.color = Rgb(0.03f, 0.02f, 0.06f, 0.94f);
  auto& message = Stretched(world, "UpdatePanelText", panel.transform()).AddComponent<engine::Text>();
  message.text = "A new version of Midnight Slice is out.\nPlease update to keep playing.";
  message.fontSize = 36;
  message.alignment = engine::TextAnchor::MiddleCenter;
  message.raycastTarget = false;
  panel.SetActive(false);
  return panel;
}

// The remote values' start-up, with the game's entry asset and its update panel.
engine::GameObject& BuildRemoteStartUp(engine::World& world) {
  engine::ObjectBuilder builder(world, "MyFirebase");
  engine::GameObject& updatePanel = BuildUpdatePanel(world, builder.object().transform());
  builder.Add<game::MyFirebase>([&](game::MyFirebase& startUp) {
    startUp.remoteIds = game::RemoteIds::Game();
    startUp.updateDialogueBox = updatePanel;
  });
  return builder.object();
}

engine::Text& PanelText(engine::World& world, engine::Transform& parent, std::string name, std::string text) {
  auto& label = Stretched(world, std::move(name), parent).AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = 36;
  label.alignment = engine::TextAnchor::MiddleCenter;
  label.raycastTarget = false;
  return label;
}

// A screen of its own over the game, under the update panel; hidden until called for.
engine::GameObject& AdPanel(engine::World& world, engine::Transform& parent, std::string name) {
  engine::GameObject& panel = Stretched(world, std::move(name), parent);
  panel.AddComponent<engine::Canvas>().sortingOrder = 90;
  panel.AddComponent<engine::Image>().color = Rgb(0.03f, 0.02f, 0.06f, 0.88f);
  panel.SetActive(false);
  return panel;
}

engine::Button& PanelButton(engine::World& world, engine::Transform& parent, std::string name, std::string caption,
                            engine::Vector2 offset) {
  engine::GameObject& object = world.CreateGameObject(name, &parent);
  engine::RectTransform& rect = engine::RectTransformOf(object);
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = offset;
  rect.sizeDelta = {300, 70};
  object.AddComponent<engine::Image>().color = Rgb(0.20f, 0.45f, 0.90f);
  auto& label = PanelText(world, object.transform(), name + "Label", std::move(caption));
  label.fontSize = 26;
  return object.AddComponent<engine::Button>();
}

// The ads manager with the scene's unit ids, its loading screen and its no-internet panel.
// The AdMob ids are the network's test ids at start-up while TestAd is on.
engine::GameObject& BuildAdsManager(engine::World& world) {
  engine::ObjectBuilder builder(world, "AdsManager");
  engine::Transform& root = builder.object().transform();
  engine::GameObject& loading = AdPanel(world, root, "LoadingAdPanel");
  engine::Text& status = PanelText(world, loading.transform(), "AdStatusText", "Loading AD");
  engine::GameObject& noInternet = AdPanel(world, root, "NoInternetPanel");
  auto& message = PanelText(world, noInternet.transform(), "NoInternetText", "No internet connection.");
  engine::RectTransformOf(message.gameObject()).anchoredPosition = {0, 80};
  engine::Button& settings = PanelButton(world, noInternet.transform(), "WifiSettingsButton", "WI-FI SETTINGS", {0, -40});
  engine::Button& back = PanelButton(world, noInternet.transform(), "NoInternetBackButton", "BACK", {0, -130});
  builder.Add<game::AdsManager>([&](game::AdsManager& ads) {
    ads.LoadingAdPanel = loading;
    ads.NoInternetPanel = noInternet;
    ads.AdStatusText = status;
    ads.Android_Max_ID = {"midnight-max-banner", "midnight-max-mrec", "midnight-max-interstitial",
                          "midnight-max-rewarded", "midnight-max-appopen"};
    settings.onClick.AddPersistentListener(ads, &game::AdsManager::OpenWiFiSettings);
    back.onClick.AddPersistentListener(ads, &game::AdsManager::HideNoInternetPanel);
  });
  return builder.object();
}

// The shop can be opened on its own (the demo, the tests); a run that came through the
// start-up scenes already has these, and the copies made here remove themselves.
void BuildOnlineServices(ShopParts& parts) {
  if (!game::AdsManager::Instance()) parts.roots.push_back(&BuildAdsManager(parts.world));
  if (!game::FirebaseData::Instance()) {
    parts.roots.push_back(
        &engine::ObjectBuilder(parts.world, "FirebaseData").Add<game::FirebaseData>().object());
  }
  if (!game::MyFirebase::Instance()) parts.roots.push_back(&BuildRemoteStartUp(parts.world));
  if (!game::SessionTracker::Instance()) {
    parts.roots.push_back(
        &engine::ObjectBuilder(parts.world, "SessionTracker").Add<game::SessionTracker>().object());
  }
  if (!game::FireBase_Event::instance()) {
    parts.roots.push_back(
        &engine::ObjectBuilder(parts.world, "FireBase_Event").Add<game::FireBase_Event>().object());
  }
}

// Attribution runs once per run, when the program started the service: the service is
// started, then the segment read from the record it holds.
void BuildAttribution(ShopParts& parts) {
  const game::OutsideServices& outside = game::Services::Outside();
  if (!outside.attribution || !parts.world.FindObjectsOfType<game::SolarEngineInit>(true).empty()) return;
  engine::ObjectBuilder builder(parts.world, "SolarEngine");
  builder.Add<game::SolarEngineInit>([&](game::SolarEngineInit& init) { init.AppKey = outside.attributionAppKey; });
  builder.Add<game::SolarEngineAttribution>();
  parts.world.DontDestroyOnLoad(builder.object());
  parts.roots.push_back(&builder.object());
}

}  // namespace

void BuildServices(ShopParts& parts) {
  BuildSoundManager(parts);
  BuildSoundsLoader(parts);
  BuildOnlineServices(parts);
  BuildAttribution(parts);
}

}  // namespace scenes::shop
