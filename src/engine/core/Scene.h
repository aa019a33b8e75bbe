#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: a name, its build index and the root objects that belong to it. Objects
// of a scene that is still being built stay inactive until the scene is activated.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isActivated() const { return activated_; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }

 private:
  friend class World;
  friend class ObjectModel;
  friend class SceneManager;
  std::string name_;
  int buildIndex_;
  bool activated_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
