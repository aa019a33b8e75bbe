#include "engine/core/SceneManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectModel.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
  loaded_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
  persistent_ = loaded_.back().get();
  persistent_->activated_ = true;
  // Until a scene is loaded, objects live in an empty one, so tests can build freely.
  loaded_.push_back(std::make_unique<Scene>("Untitled", -1));
  active_ = loaded_.back().get();
  active_->activated_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
  registered_.push_back({std::move(name), std::move(builder)});
}

std::vector<std::string> SceneManager::SceneNames() const {
  std::vector<std::string> names;
  for (const Registered& scene : registered_) names.push_back(scene.name);
  return names;
}

std::optional<int> SceneManager::BuildIndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < registered_.size(); ++i) {
    if (registered_[i].name == name) return int(i);
  }
  return std::nullopt;
}

bool SceneManager::LoadScene(std::string_view name) {
  std::optional<int> index = BuildIndexOf(name);
  if (!index) {
    Log::Error(fmt::format("Scene '{}' couldn't be loaded because it is not registered", name));
    return false;
  }
  return LoadScene(*index);
}

bool SceneManager::LoadScene(int buildIndex) {
  if (!IsValidIndex(buildIndex)) return false;
  requests_.push_back({buildIndex, nullptr, nullptr});
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  std::optional<int> index = BuildIndexOf(name);
  if (!index) {
    Log::Error(fmt::format("Scene '{}' couldn't be loaded because it is not registered", name));
    return nullptr;
  }
  return LoadSceneAsync(*index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!IsValidIndex(buildIndex)) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  requests_.push_back({buildIndex, operation, nullptr});
  return operation;
}

bool SceneManager::IsValidIndex(int buildIndex) const {
  if (buildIndex >= 0 && buildIndex < sceneCountInBuildSettings()) return true;
  Log::Error(fmt::format("Scene with build index {} couldn't be loaded: {} scenes are registered",
                         buildIndex, sceneCountInBuildSettings()));
  return false;
}

// A load at once completes in the frame it was asked in. A background load builds its scene
// at the end of that frame, reports 0.9, and activates at the first frame end at which
// activation is allowed.
void SceneManager::ProcessLoads() {
  std::vector<Request> pending;
  pending.swap(requests_);
  std::vector<Request> waiting;
  for (Request& request : pending) {
    if (!request.operation) {
      Activate(Build(request.buildIndex));
    } else if (!request.staged) {
      request.staged = Build(request.buildIndex);
      request.operation->progress_ = 0.9f;
      waiting.push_back(std::move(request));
    } else if (!request.operation->allowSceneActivation_) {
      waiting.push_back(std::move(request));
    } else {
      Activate(std::move(request.staged));
      request.operation->progress_ = 1.0f;
      request.operation->done_ = true;
    }
  }
  // Loads asked for during this pass wait for the next frame end, behind the waiting ones.
  for (Request& request : requests_) waiting.push_back(std::move(request));
  requests_ = std::move(waiting);
}

std::unique_ptr<Scene> SceneManager::Build(int buildIndex) {
  const Registered& registered = registered_[std::size_t(buildIndex)];
  auto scene = std::make_unique<Scene>(registered.name, buildIndex);
  building_ = scene.get();
  registered.builder(world_);
  building_ = nullptr;
  return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
  Scene& incoming = *scene;
  loaded_.push_back(std::move(scene));
  // Objects made while the old scenes go join the new one and wake with it.
  active_ = &incoming;
  UnloadAllBut(incoming);
  world_.objects().ActivateScene(incoming);
  sceneLoaded.Raise(incoming);
}

void SceneManager::UnloadAllBut(const Scene& keep) {
  for (auto& scene : loaded_) {
    if (scene.get() == persistent_ || scene.get() == &keep) continue;
    DestroyRoots(*scene);
  }
  std::erase_if(loaded_, [&](const std::unique_ptr<Scene>& scene) {
    return scene.get() != persistent_ && scene.get() != &keep;
  });
}

// Takes the roots out first: erasing each from the front would make a big scene's teardown
// quadratic. Objects made while the scene goes are taken in the next round.
void SceneManager::DestroyRoots(Scene& scene) {
  while (!scene.roots_.empty()) {
    std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
    scene.roots_.clear();
    for (const Ref<GameObject>& root : roots) {
      if (root) world_.objects().DestroyNow(*root);  // one hook may have taken another root with it
    }
  }
}

void SceneManager::DestroyAll() {
  for (Request& request : requests_) {
    if (request.staged) DestroyRoots(*request.staged);
  }
  requests_.clear();
  for (std::size_t i = loaded_.size(); i-- > 0;) DestroyRoots(*loaded_[i]);
}

}  // namespace engine
