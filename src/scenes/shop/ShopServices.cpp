#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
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

// The shop can be opened on its own (the demo, the tests); a run that came through the
// start-up scenes already has these, and the copies made here remove themselves.
void BuildOnlineServices(ShopParts& parts) {
  if (!game::AdsManager::Instance()) {
    parts.roots.push_back(
        &engine::ObjectBuilder(parts.world, "AdsManager").Add<game::AdsManager>().object());
  }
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
