/*
 * Runs a game world frame by frame. Step advances the clock, then goes through input, fixed steps,
 * updates, late updates, audio and rendering in a set order, and EndFrame carries out the
 * destruction and scene loads that have come due. New and copied objects are first linked under a
 * parent or into a scene's root list and only then activated. Searches gather objects from the
 * loaded scenes afresh on each call.
 */
#include "engine/core/World.h"

#include <fmt/format.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/ObjectModel.h"
#include "engine/core/RefRemapper.h"

namespace engine {

namespace {

// Where the clock of a world made without one stands: a Friday evening at the shop.
DateTime FixedEvening() { return DateTime::FromParts(2024, 6, 14, 21, 0, 0).value(); }

}  // namespace

World::World() : World(std::make_unique<ManualWallClock>(FixedEvening())) {}

World::World(std::unique_ptr<WallClock> wallClock)
    : wallClock_(std::move(wallClock)),
      routines_(time_),
      invokes_(time_),
      objects_(new ObjectModel(*this)),
      scenes_(*this) {}

World::~World() {
  // Objects go first: their OnDisable and OnDestroy may still reach services.
  scenes_.DestroyAll();
  routines_.StopEverything();
  DestroyServices();
}

std::size_t World::NextServiceType() {
  // One counter for the whole process, shared by all worlds, and atomic so that two threads can't
  // draw the same number.
  static std::atomic<std::size_t> next{0};
  return next++;
}

// Last added first. A dying service is no longer found, and one a destructor adds goes too.
void World::DestroyServices() {
  while (!services_.empty()) {
    const ServiceSlot& last = services_.back();
    // Cleared only while it still points at this service; an entry that leads to another one is
    // left alone.
    if (servicesByType_[last.type] == last.service.get()) servicesByType_[last.type] = nullptr;
    services_.pop_back();
  }
}

void World::Step(double realSeconds) {
  if (quit_) return;
  inFrame_ = true;
  // With an empty accumulator and time scale 1, a frame of 0.05 s gives two fixed steps of 0.02 s
  // and carries 0.01 s over; a short frame may give none.
  const int fixedSteps = time_.BeginFrame(realSeconds);
  RunPhase(FramePhase::Input);
  objects_->RunStartsDue();
  RunFixedSteps(fixedSteps);
  invokes_.FireDue();
  objects_->RunUpdates();
  routines_.ResumeAfterUpdate();
  tweens_.Update(time_.deltaTime(), time_.unscaledDeltaTime());
  objects_->RunLateUpdates();
  RunPhase(FramePhase::AfterLateUpdate);
  RunPhase(FramePhase::Audio);
  RunPhase(FramePhase::Render);
  routines_.ResumeAtEndOfFrame();
  EndFrame();
}

void World::RunPhase(FramePhase phase) {
  // Systems run in kFrameOrder's order and before the phase's event is raised, so its listeners
  // come after them.
  for (std::size_t slot = 0; slot < kFrameSlotCount; ++slot) {
    if (kFrameOrder[slot].phase == phase && systems_[slot]) systems_[slot]->Run();
  }
  phases_[int(phase)].Raise();
}

void World::RunFixedSteps(int count) {
  for (int i = 0; i < count; ++i) {
    time_.BeginFixedStep();
    objects_->RunFixedUpdates();
    RunPhase(FramePhase::AfterFixedStep);
    // Ended before the routines resume, so they read the frame's deltaTime, while the fixed
    // updates and systems above read the fixed one.
    time_.EndFixedStep();
    routines_.ResumeAfterFixedStep();
  }
}

// inFrame_ stays true through the destruction and loads, so a Quit called from them is put off to
// the last line instead of destroying scenes under code still at work on them.
void World::EndFrame() {
  objects_->RunStartsDue();
  objects_->DestroyDue(time_.timeExact());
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
  // Set before the notices: a behaviour that calls Quit from OnApplicationQuit comes back here and
  // returns at once.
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
  // Collected first, because a notice may create or destroy objects or switch them off; each
  // reference is tested again just before its call.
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

// ---- Engine systems ------------------------------------------------------------------

FrameHook::FrameHook(World& world, FrameSystem system, std::function<void()> work)
    : world_(world), slot_(FrameSlotOf(system)), work_(std::move(work)) {
  const FrameHook*& taken = world_.systems_[slot_];
  if (taken) {
    Log::Error(fmt::format("The frame has a hook for {} already; a second one was refused.",
                           kFrameOrder[slot_].name));
    return;
  }
  taken = this;
}

FrameHook::~FrameHook() {
  if (world_.systems_[slot_] == this) world_.systems_[slot_] = nullptr;
}

// ---- Creating and copying ------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : scenes_.SceneForNewObjects();
  auto* object = new GameObject(*this, scene, std::move(name));
  object->AddComponent<Transform>();
  if (parent) {
    object->transform().LinkUnder(parent);
  } else {
    objects_->AddRoot(*object, scene);
  }
  objects_->RefreshActivation(*object);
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
  // Posed before FinishCopy wakes the copy, so its first callbacks find it in place. It is already
  // linked, so the world pose is converted into the parent's space.
  copy.transform().SetPositionAndRotation(position, rotation);
  return FinishCopy(copy, copies);
}

// The map must come in empty, since CopyHierarchy takes an empty map to mean the root; afterwards
// it leads from each original object and component to its copy.
GameObject& World::InstantiateWithMap(const GameObject& original, Transform* parent,
                                      std::unordered_map<const Object*, Object*>& copies) {
  return FinishCopy(CopyHierarchy(original, parent, copies), copies);
}

// Finishes a fresh copy: references remapped, then woken up like any new object.
GameObject& World::FinishCopy(GameObject& copy,
                              std::unordered_map<const Object*, Object*>& copies) {
  // Remapping waits for the whole hierarchy, because a component may refer to an object copied
  // after it.
  RefRemapper remapper(copies);
  for (auto& [original, made] : copies) {
    if (auto* component = dynamic_cast<Component*>(made)) component->Describe(remapper);
  }
  objects_->RefreshActivation(copy);
  return copy;
}

GameObject& World::CopyHierarchy(const GameObject& original, Transform* parent,
                                 std::unordered_map<const Object*, Object*>& copies) {
  // Read before the map gets its first entry, so only the top object is renamed: Lamp with a child
  // Bulb becomes Lamp(Clone) with a child Bulb.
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
  // The copied Transform has no parent yet; linking appends it as the last child, so the recursion
  // below keeps the original's sibling order.
  if (parent) {
    copy->transform().LinkUnder(parent);
  } else {
    objects_->AddRoot(*copy, scene);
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
  objects_->RemoveRoot(object);
  objects_->AddRoot(object, scenes_.persistentScene());
}

// ---- Destroying ----------------------------------------------------------------------

void World::Destroy(GameObject& object, float delay) { objects_->QueueDestroy(object, delay); }

void World::Destroy(Component& component, float delay) {
  // True only when the component is its owner's Transform, which has to last as long as the
  // object.
  if (&component == &component.transform()) {
    Log::Error(fmt::format("Can't destroy the Transform of '{}': destroy the object instead.",
                           component.name()));
    return;
  }
  objects_->QueueDestroy(component, delay);
}

// ---- Finding -------------------------------------------------------------------------

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> all;
  // The persistent scene is first in the list, so objects kept across loads win in searches that
  // return the first match.
  for (const auto& scene : scenes_.loadedScenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) ObjectModel::CollectSubtree(*root, all);
  }
  return all;
}

GameObject* World::Find(std::string_view nameOrPath, bool includeInactive) const {
  auto usable = [&](GameObject* object) {
    return object && (includeInactive || object->activeInHierarchy());
  };
  // "/Lamp" and "Lamp" are therefore searched alike, at any depth, while a path such as
  // Shop/Counter must start at a root.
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

// Inactive objects are passed over here and in FindWithTag, with no option to include them as in
// Find.
std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (GameObject* object : AllObjects()) {
    if (object->activeInHierarchy() && object->CompareTag(tag)) found.push_back(object);
  }
  return found;
}

}  // namespace engine
