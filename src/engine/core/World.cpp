#include "engine/core/World.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RefRemapper.h"

namespace engine {

namespace {

// Where the clock of a world made without one stands: a Friday evening at the shop.
DateTime FixedEvening() { return DateTime::FromParts(2024, 6, 14, 21, 0, 0).value(); }

}  // namespace

World::World() : World(std::make_unique<ManualWallClock>(FixedEvening())) {}

World::World(std::unique_ptr<WallClock> wallClock)
    : wallClock_(std::move(wallClock)), routines_(time_), invokes_(time_), scenes_(*this) {}

World::~World() {
  // Objects go first: their OnDisable and OnDestroy may still reach services.
  scenes_.DestroyAll();
  routines_.StopEverything();
  while (!services_.empty()) services_.pop_back();
}

void World::Step(double realSeconds) {
  if (quit_) return;
  inFrame_ = true;
  const int fixedSteps = time_.BeginFrame(realSeconds);
  phase(FramePhase::Input).Raise();
  RunStartsDue();
  RunFixedSteps(fixedSteps);
  invokes_.FireDue();
  updates_.Run();
  routines_.ResumeAfterUpdate();
  tweens_.Update(time_.deltaTime(), time_.unscaledDeltaTime());
  lateUpdates_.Run();
  phase(FramePhase::AfterLateUpdate).Raise();
  phase(FramePhase::Audio).Raise();
  phase(FramePhase::Render).Raise();
  routines_.ResumeAtEndOfFrame();
  EndFrame();
}

void World::RunFixedSteps(int count) {
  for (int i = 0; i < count; ++i) {
    time_.BeginFixedStep();
    fixedUpdates_.Run();
    phase(FramePhase::AfterFixedStep).Raise();
    time_.EndFixedStep();
    routines_.ResumeAfterFixedStep();
  }
}

void World::EndFrame() {
  RunStartsDue();
  const double now = time_.timeExact();
  std::vector<TimedDestroy> due;
  std::erase_if(timedDestroys_, [&](const TimedDestroy& timed) {
    if (!Time::IsDue(now, timed.at)) return false;
    due.push_back(timed);
    return true;
  });
  for (const TimedDestroy& timed : due) {
    if (Object* target = timed.target.object()) {
      if (auto* object = dynamic_cast<GameObject*>(target)) Destroy(*object);
      else Destroy(*static_cast<Component*>(target));
    }
  }
  ProcessDestroys();
  scenes_.ProcessLoads();
  inFrame_ = false;
  if (quitRequested_) QuitNow();
}

void World::Quit() {
  if (inFrame_) {
    quitRequested_ = true;
  } else {
    QuitNow();
  }
}

void World::QuitNow() {
  if (quit_) return;
  quit_ = true;
  ForEachBehaviour([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
  scenes_.DestroyAll();
}

void World::SendApplicationPause(bool paused) {
  ForEachBehaviour([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
  ForEachBehaviour([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

// Application notices reach every awake behaviour of an active object, enabled or not.
template <class Visit>
void World::ForEachBehaviour(Visit visit) const {
  std::vector<Ref<Behaviour>> receivers;
  for (GameObject* object : AllObjects()) {
    if (!object->activeInHierarchy()) continue;
    for (Component* component : object->components()) {
      Behaviour* behaviour = component->AsBehaviour();
      if (behaviour && behaviour->awake_) receivers.emplace_back(behaviour);
    }
  }
  for (const Ref<Behaviour>& receiver : receivers) {
    if (receiver && receiver->gameObject().activeInHierarchy()) visit(*receiver);
  }
}

// ---- Creating and copying ------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : scenes_.SceneForNewObjects();
  auto* object = new GameObject(*this, scene, std::move(name));
  object->AddComponent<Transform>();
  if (parent) {
    object->transform().LinkUnder(parent);
  } else {
    AddRoot(*object, scene);
  }
  RefreshActivation(*object);
  return *object;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
  std::unordered_map<const Object*, Object*> copies;
  return InstantiateWithMap(original, parent, copies);
}

GameObject& World::Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent) {
  std::unordered_map<const Object*, Object*> copies;
  GameObject& copy = CopyHierarchy(original, parent, copies);
  copy.transform().SetPositionAndRotation(position, rotation);
  return FinishCopy(copy, copies);
}

GameObject& World::InstantiateWithMap(const GameObject& original, Transform* parent,
                                      std::unordered_map<const Object*, Object*>& copies) {
  return FinishCopy(CopyHierarchy(original, parent, copies), copies);
}

// Finishes a fresh copy: references remapped, then woken up like any new object.
GameObject& World::FinishCopy(GameObject& copy,
                              std::unordered_map<const Object*, Object*>& copies) {
  RefRemapper remapper(copies);
  for (auto& [original, made] : copies) {
    if (auto* component = dynamic_cast<Component*>(made)) component->Describe(remapper);
  }
  RefreshActivation(copy);
  return copy;
}

GameObject& World::CopyHierarchy(const GameObject& original, Transform* parent,
                                 std::unordered_map<const Object*, Object*>& copies) {
  const bool isRoot = copies.empty();
  Scene& scene = parent ? parent->gameObject().scene() : scenes_.SceneForNewObjects();
  auto* copy = new GameObject(*this, scene, isRoot ? original.name() + "(Clone)" : original.name());
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  copies[&original] = copy;
  for (Component* component : original.components()) {
    const ComponentType& type = component->type();
    Component* made = type.copy(type.pool->Allocate(), *component);
    copy->Attach(*made, type);
    copies[component] = made;
  }
  if (parent) {
    copy->transform().LinkUnder(parent);
  } else {
    AddRoot(*copy, scene);
  }
  for (Transform* child : original.transform().children()) {
    CopyHierarchy(child->gameObject(), &copy->transform(), copies);
  }
  return *copy;
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.transform().parent()) {
    Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
    return;
  }
  RemoveRoot(object);
  AddRoot(object, scenes_.persistentScene());
}

// ---- Activation ----------------------------------------------------------------------

void World::OnActiveChanged(GameObject& object) { RefreshActivation(object); }

void World::OnParentChanged(GameObject& object) {
  RemoveRoot(object);
  if (Transform* parent = object.transform().parent()) {
    SetScene(object, parent->gameObject().scene());
  } else {
    AddRoot(object, object.scene());
  }
  RefreshActivation(object);
}

void World::OnEnabledChanged(Behaviour& behaviour) {
  if (!behaviour.gameObject().activeInHierarchy()) return;
  if (behaviour.enabled_ && !behaviour.enableSent_) SendEnable(behaviour);
  if (!behaviour.enabled_ && behaviour.enableSent_) SendDisable(behaviour);
}

void World::OnComponentAdded(Component& component) {
  Behaviour* behaviour = component.AsBehaviour();
  GameObject& object = component.gameObject();
  if (!behaviour || !object.activeInHierarchy()) return;
  behaviour->awake_ = true;
  behaviour->Awake();
  if (object.activeInHierarchy() && behaviour->enabled_ && !behaviour->enableSent_) {
    SendEnable(*behaviour);
  }
}

// Flags first, hooks after: a hook sees the whole subtree in its new state. Each object is
// checked again before its hooks run, since an earlier hook may have changed it back.
void World::RefreshActivation(GameObject& object) {
  const Transform* parent = object.transform().parent();
  const bool parentActive =
      parent ? parent->gameObject().activeInHierarchy() : object.scene().isActivated();
  std::vector<GameObject*> changed;
  CollectChanged(object, parentActive, changed);
  for (GameObject* at : changed) {
    if (at->activeInHierarchy_) Activate(*at);
    else Deactivate(*at);
  }
}

void World::CollectChanged(GameObject& object, bool parentActive,
                           std::vector<GameObject*>& changed) {
  const bool active = parentActive && object.activeSelf_ && !object.dying_;
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  changed.push_back(&object);
  for (Transform* child : object.transform().children()) {
    CollectChanged(child->gameObject(), active, changed);
  }
}

void World::Activate(GameObject& object) {
  object.everActive_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.activeInHierarchy_) return;
    Behaviour* behaviour = object.components_[i]->AsBehaviour();
    if (!behaviour) continue;
    if (!behaviour->awake_) {
      behaviour->awake_ = true;
      behaviour->Awake();
    }
    if (object.activeInHierarchy_ && behaviour->enabled_ && !behaviour->enableSent_) {
      SendEnable(*behaviour);
    }
  }
}

void World::Deactivate(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (object.activeInHierarchy_) return;
    Behaviour* behaviour = object.components_[i]->AsBehaviour();
    if (behaviour && behaviour->enableSent_) SendDisable(*behaviour);
  }
  if (object.activeInHierarchy_) return;
  for (Component* component : object.components_) {
    if (Behaviour* behaviour = component->AsBehaviour()) routines_.StopAll(*behaviour);
  }
}

void World::SendEnable(Behaviour& behaviour) {
  behaviour.enableSent_ = true;
  behaviour.OnEnable();
  if (!behaviour.enableSent_) return;  // turned off again inside OnEnable
  if (behaviour.started_) {
    JoinLists(behaviour);
  } else if (!behaviour.startQueued_) {
    behaviour.startQueued_ = true;
    startsDue_.push_back(&behaviour);
  }
}

void World::SendDisable(Behaviour& behaviour) {
  behaviour.enableSent_ = false;
  LeaveLists(behaviour);
  behaviour.OnDisable();
}

void World::JoinLists(Behaviour& behaviour) {
  const unsigned hooks = behaviour.type().hooks;
  if (hooks & kHookFixedUpdate) fixedUpdates_.Add(behaviour);
  if (hooks & kHookUpdate) updates_.Add(behaviour);
  if (hooks & kHookLateUpdate) lateUpdates_.Add(behaviour);
}

void World::LeaveLists(Behaviour& behaviour) {
  fixedUpdates_.Remove(behaviour);
  updates_.Remove(behaviour);
  lateUpdates_.Remove(behaviour);
}

void World::RunStartsDue() {
  while (!startsDue_.empty()) {
    std::vector<Behaviour*> due;
    due.swap(startsDue_);
    for (Behaviour* behaviour : due) behaviour->startQueued_ = false;
    for (Behaviour* behaviour : due) {
      // Turned off meanwhile: it is queued again at its next enable.
      if (behaviour->started_ || !behaviour->enableSent_) continue;
      behaviour->started_ = true;
      behaviour->Start();
      if (behaviour->enableSent_) JoinLists(*behaviour);
    }
  }
}

// ---- Destroying ----------------------------------------------------------------------

void World::Destroy(GameObject& object, float delay) {
  if (delay > 0) {
    timedDestroys_.push_back({Ref<Object>(&object), time_.timeExact() + delay});
    return;
  }
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.emplace_back(&object);
}

void World::Destroy(Component& component, float delay) {
  if (&component == &component.transform()) {
    Log::Error(fmt::format("Can't destroy the Transform of '{}': destroy the object instead.",
                           component.name()));
    return;
  }
  if (delay > 0) {
    timedDestroys_.push_back({Ref<Object>(&component), time_.timeExact() + delay});
    return;
  }
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyQueue_.emplace_back(&component);
}

void World::ProcessDestroys() {
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> queue;
    queue.swap(destroyQueue_);
    for (const Ref<Object>& ref : queue) {
      Object* target = ref.object();
      if (!target) continue;  // went with its parent
      if (auto* object = dynamic_cast<GameObject*>(target)) DestroyNow(*object);
      else DestroyComponentNow(*static_cast<Component*>(target));
    }
  }
}

// OnDisable for the whole subtree, then OnDestroy for every behaviour that was awake, then
// the memory goes and every reference reads empty.
void World::DestroyNow(GameObject& object) {
  if (object.dying_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  for (GameObject* at : subtree) at->dying_ = true;
  RefreshActivation(object);
  for (GameObject* at : subtree) {
    for (std::size_t i = 0; i < at->components_.size(); ++i) {
      Behaviour* behaviour = at->components_[i]->AsBehaviour();
      if (behaviour && behaviour->awake_) behaviour->OnDestroy();
    }
  }
  object.transform().Unlink();
  RemoveRoot(object);
  FreeHierarchy(object);
}

void World::DestroyComponentNow(Component& component) {
  GameObject& object = component.gameObject();
  if (Behaviour* behaviour = component.AsBehaviour()) {
    if (behaviour->enableSent_) SendDisable(*behaviour);
    routines_.StopAll(*behaviour);
    if (behaviour->awake_) behaviour->OnDestroy();
  }
  std::erase(object.components_, &component);
  FreeComponent(component);
}

void World::FreeHierarchy(GameObject& object) {
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) FreeHierarchy(child->gameObject());
  // Transform last: the others may still look at it while they go.
  for (std::size_t i = object.components_.size(); i-- > 0;) FreeComponent(*object.components_[i]);
  delete &object;
}

void World::FreeComponent(Component& component) {
  if (Behaviour* behaviour = component.AsBehaviour()) {
    LeaveLists(*behaviour);
    routines_.StopAll(*behaviour);
    invokes_.Cancel(*behaviour);
    if (behaviour->startQueued_) std::erase(startsDue_, behaviour);
  }
  component.type().destroy(&component);
}

void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& into) const {
  into.push_back(&object);
  for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), into);
}

// ---- Scenes and finding --------------------------------------------------------------

void World::AddRoot(GameObject& object, Scene& scene) {
  SetScene(object, scene);
  scene.roots_.push_back(&object);
}

void World::RemoveRoot(GameObject& object) { std::erase(object.scene().roots_, &object); }

void World::SetScene(GameObject& object, Scene& scene) {
  object.scene_ = &scene;
  for (Transform* child : object.transform().children()) SetScene(child->gameObject(), scene);
}

int World::RootSiblingIndex(const GameObject& object) const {
  const auto& roots = object.scene().GetRootGameObjects();
  return int(std::find(roots.begin(), roots.end(), &object) - roots.begin());
}

void World::ActivateScene(Scene& scene) {
  scene.activated_ = true;
  const std::vector<GameObject*> roots = scene.roots_;
  for (GameObject* root : roots) RefreshActivation(*root);
  if (!firstSceneStarted_) {
    firstSceneStarted_ = true;
    SendApplicationPause(false);
  }
}

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> all;
  for (const auto& scene : scenes_.loadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) CollectSubtree(*root, all);
  }
  return all;
}

GameObject* World::Find(std::string_view nameOrPath, bool includeInactive) const {
  auto usable = [&](GameObject* object) {
    return object && (includeInactive || object->activeInHierarchy());
  };
  if (nameOrPath.starts_with('/')) nameOrPath.remove_prefix(1);
  const std::size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (GameObject* object : AllObjects()) {
      if (object->name() == nameOrPath && usable(object)) return object;
    }
    return nullptr;
  }
  const std::string_view rootName = nameOrPath.substr(0, slash);
  for (const auto& scene : scenes_.loadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) {
      if (root->name() != rootName) continue;
      Transform* found = root->transform().Find(nameOrPath.substr(slash + 1));
      if (found && usable(&found->gameObject())) return &found->gameObject();
    }
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (GameObject* object : AllObjects()) {
    if (object->activeInHierarchy() && object->CompareTag(tag)) return object;
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (GameObject* object : AllObjects()) {
    if (object->activeInHierarchy() && object->CompareTag(tag)) found.push_back(object);
  }
  return found;
}

}  // namespace engine
