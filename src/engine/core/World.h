#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/calendar/WallClock.h"
#include "engine/core/FrameOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/random/Random.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class ObjectModel;

// Everything one running game owns: the clock, the scenes and their objects, the
// schedulers and the services. Tests make as many as they like.
//
// One frame, in this order:
//   input → starts due → fixed steps (FixedUpdate, physics, fixed waits) → delayed calls
//   due → Update → routines → tweens → LateUpdate → navigation and animation → audio →
//   render → end-of-frame waits → end of frame (starts due, timed destroys, deferred
//   destroys, scene loads).
// The engine systems' share of each phase runs in the order kFrameOrder declares.
class World {
 public:
  // On a clock that stands still at one fixed evening, so a test never reads the machine's.
  World();
  // Dates come from `wallClock`: the program hands in the machine's.
  explicit World(std::unique_ptr<WallClock> wallClock);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }
  InvokeScheduler& invokes() { return invokes_; }
  TweenManager& tweens() { return tweens_; }
  // The calendar, for everything that reads dates: the clock the world was made with.
  ShiftedWallClock& wallClock() { return wallClock_; }
  const ShiftedWallClock& wallClock() const { return wallClock_; }
  Random& random() { return random_; }

  // Runs one frame that lasted `realSeconds`.
  void Step(double realSeconds);
  // Handlers for a phase, run after the phase's engine systems.
  Event<>& phase(FramePhase phase) { return phases_[int(phase)]; }
  // Quit notices to every behaviour, then every object is destroyed in order. Asked for
  // during a frame, it happens at that frame's end, so no hook loses its object mid-call.
  void Quit();
  bool hasQuit() const { return quit_; }
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // Objects. A new object joins the scene being built, else the active scene; it is active
  // at once (its components' Awake and OnEnable run as they are added).
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // Copies the object with its children and components. References inside the copied
  // hierarchy point to the copies; the rest stay. The copy is named "<name>(Clone)" and
  // keeps its local pose under `parent`.
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject& Instantiate(const GameObject& original, const Vector3& position,
                          const Quaternion& rotation, Transform* parent = nullptr);
  template <class T>
  T& Instantiate(const T& original, Transform* parent = nullptr);
  // Deferred to the end of the frame, or to the first frame end `delay` seconds of game
  // time later.
  void Destroy(GameObject& object, float delay = 0);
  void Destroy(Component& component, float delay = 0);
  void DontDestroyOnLoad(GameObject& object);

  // A name finds any object of that name, a path ("Shop/Kitchen/Oven") walks from a root.
  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Every object of every loaded scene, parents before children.
  std::vector<GameObject*> AllObjects() const;

  // Services: one of each type, found by type, destroyed with the world in reverse order.
  template <class T>
  T& AddService(std::unique_ptr<T> service);
  template <class T>
  T* GetService() const;

 private:
  // Each service type is numbered once per process, so finding one is a look into a table
  // by that number rather than a walk past every service.
  struct ServiceSlot {
    std::size_t type;
    std::shared_ptr<void> service;
  };
  static std::size_t NextServiceType();
  template <class T>
  static std::size_t ServiceType() {
    static const std::size_t type = NextServiceType();
    return type;
  }
  void DestroyServices();
  // The object model's classes report their changes to the machinery behind the world.
  friend class Behaviour;
  friend class GameObject;
  friend class SceneManager;
  friend class Transform;
  friend class FrameHook;

  ObjectModel& objects() { return *objects_; }
  void RunPhase(FramePhase phase);
  void RunFixedSteps(int count);
  void EndFrame();
  void QuitNow();
  GameObject& CopyHierarchy(const GameObject& original, Transform* parent,
                            std::unordered_map<const Object*, Object*>& copies);
  GameObject& InstantiateWithMap(const GameObject& original, Transform* parent,
                                 std::unordered_map<const Object*, Object*>& copies);
  GameObject& FinishCopy(GameObject& copy, std::unordered_map<const Object*, Object*>& copies);
  template <class Visit>
  void ForEachBehaviour(Visit visit) const;

  Time time_;
  ShiftedWallClock wallClock_;
  Random random_;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  TweenManager tweens_;
  std::unique_ptr<ObjectModel> objects_;
  std::vector<ServiceSlot> services_;  // in the order they were added
  std::vector<void*> servicesByType_;  // the first of each type, by ServiceType
  Event<> phases_[int(FramePhase::kCount)];
  const FrameHook* systems_[kFrameSlotCount] = {};  // by slot in kFrameOrder
  SceneManager scenes_;  // last: its scenes' objects go before the schedulers they use
  bool quit_ = false;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

template <class T>
T& World::Instantiate(const T& original, Transform* parent) {
  std::unordered_map<const Object*, Object*> copies;
  InstantiateWithMap(original.gameObject(), parent, copies);
  return *static_cast<T*>(copies.at(&original));
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (GameObject* object : AllObjects()) {
    if (!includeInactive && !object->activeInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (GameObject* object : AllObjects()) {
    if (!includeInactive && !object->activeInHierarchy()) continue;
    for (T* typed : object->GetComponents<T>()) found.push_back(typed);
  }
  return found;
}

template <class T>
T& World::AddService(std::unique_ptr<T> service) {
  T& added = *service;
  const std::size_t type = ServiceType<T>();
  if (servicesByType_.size() <= type) servicesByType_.resize(type + 1, nullptr);
  if (!servicesByType_[type]) servicesByType_[type] = &added;
  services_.push_back({type, std::shared_ptr<void>(std::move(service))});
  return added;
}

template <class T>
T* World::GetService() const {
  const std::size_t type = ServiceType<T>();
  return type < servicesByType_.size() ? static_cast<T*>(servicesByType_[type]) : nullptr;
}

}  // namespace engine
