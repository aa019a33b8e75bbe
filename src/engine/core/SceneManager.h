#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

class World;

// The progress of a background scene load. It stops at 0.9 while activation is held back
// and reaches 1 with isDone once the scene is active.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool allowSceneActivation_ = true;
};

// Makes the objects of one scene in the world it is given.
using SceneBuilder = std::function<void(World&)>;

// Scenes by name and build index (the order they were registered in). Every load happens
// at the end of the frame that asked for it: the old scenes' objects are destroyed, except
// those kept across loads, the new scene is built and all its objects get Awake and
// OnEnable; Start follows at the next frame's start.
class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();

  void Register(std::string name, SceneBuilder builder);
  int sceneCountInBuildSettings() const { return int(registered_.size()); }
  std::optional<int> BuildIndexOf(std::string_view name) const;
  // The registered scenes' names, in build order.
  std::vector<std::string> SceneNames() const;
  bool IsRegistered(std::string_view name) const { return BuildIndexOf(name).has_value(); }

  // Unknown scenes are refused with an error; the current scene stays.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  Scene& GetActiveScene() const { return *active_; }
  // The scene of objects kept across loads.
  Scene& persistentScene() const { return *persistent_; }
  const std::vector<std::unique_ptr<Scene>>& loadedScenes() const { return loaded_; }

  // Raised once a loaded scene is active, after its objects' Awake and OnEnable.
  Event<Scene&> sceneLoaded;

  // The world's end of frame.
  void ProcessLoads();
  // Destroys the objects of every scene, the persistent one last.
  void DestroyAll();
  // The scene new objects join: the one being built, else the active one.
  Scene& SceneForNewObjects() const { return building_ ? *building_ : *active_; }

 private:
  struct Registered {
    std::string name;
    SceneBuilder builder;
  };
  struct Request {
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation;  // empty for a load at once
    std::unique_ptr<Scene> staged;              // built and waiting for activation
  };

  bool IsValidIndex(int buildIndex) const;
  std::unique_ptr<Scene> Build(int buildIndex);
  void Activate(std::unique_ptr<Scene> scene);
  void UnloadAllBut(const Scene& keep);
  void DestroyRoots(Scene& scene);

  World& world_;
  std::vector<Registered> registered_;
  std::vector<std::unique_ptr<Scene>> loaded_;  // the persistent scene first
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<Request> requests_;
};

}  // namespace engine
