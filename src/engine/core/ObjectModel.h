#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/UpdateList.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Scene;
class World;

// What keeps a world's objects alive and in step, behind World's public face: activation
// and the lifecycle hooks (Awake, OnEnable, Start, OnDisable, OnDestroy), the update lists,
// the scenes' root lists and destruction. GameObject, Transform, Behaviour and SceneManager
// call in as their state changes; the world runs its share of each frame. Only the world
// makes one, and only those classes reach it.
class ObjectModel {
 public:
  ObjectModel(const ObjectModel&) = delete;
  ObjectModel& operator=(const ObjectModel&) = delete;

  // The frame's share.
  void RunStartsDue();
  void RunFixedUpdates() { fixedUpdates_.Run(); }
  void RunUpdates() { updates_.Run(); }
  void RunLateUpdates() { lateUpdates_.Run(); }

  // Destroying: queued for the end of the frame, or for the first frame end `delay`
  // seconds of game time later.
  void QueueDestroy(GameObject& object, float delay);
  void QueueDestroy(Component& component, float delay);
  // The timed destroys due at `now`, then everything queued.
  void DestroyDue(double now);
  void DestroyNow(GameObject& object);
  // The object and everything below it, parents before children.
  static void CollectSubtree(GameObject& object, std::vector<GameObject*>& into);

  // Changes the object model reports.
  void OnParentChanged(GameObject& object);
  void OnActiveChanged(GameObject& object) { RefreshActivation(object); }
  void OnEnabledChanged(Behaviour& behaviour);
  void OnComponentAdded(Component& component);
  // Brings the hooks of the object and its subtree in line with whether each is active.
  void RefreshActivation(GameObject& object);

  // Scenes and their roots.
  void AddRoot(GameObject& object, Scene& scene);
  void RemoveRoot(GameObject& object);
  int RootSiblingIndex(const GameObject& object) const;
  void ActivateScene(Scene& scene);

 private:
  struct TimedDestroy {
    Ref<Object> target;
    double at;
  };
  friend class World;

  explicit ObjectModel(World& world);

  void CollectChanged(GameObject& object, bool parentActive, std::vector<GameObject*>& changed);
  void Activate(GameObject& object);
  void Deactivate(GameObject& object);
  void SendEnable(Behaviour& behaviour);
  void SendDisable(Behaviour& behaviour);
  void JoinLists(Behaviour& behaviour);
  void LeaveLists(Behaviour& behaviour);
  void ProcessDestroys();
  void DestroyComponentNow(Component& component);
  void FreeHierarchy(GameObject& object);
  void FreeComponent(Component& component);
  void SetScene(GameObject& object, Scene& scene);

  World& world_;
  UpdateList fixedUpdates_{Hook::FixedUpdate};
  UpdateList updates_{Hook::Update};
  UpdateList lateUpdates_{Hook::LateUpdate};
  std::vector<Behaviour*> startsDue_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<TimedDestroy> timedDestroys_;
  bool firstSceneStarted_ = false;
};

}  // namespace engine
