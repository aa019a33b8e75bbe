/*
 * Carries each object from activation to deletion. Changes of parent, active state or scene lead
 * into RefreshActivation, which settles a subtree's flags and then sends the hooks; an enabled
 * behaviour waits for its Start before it joins the update lists. Destroys queue up as weak
 * references until DestroyDue drains them. Hooks may change the model while it is being walked, so
 * the loops that call them index live lists or work on copies, and test the flags again after a
 * call.
 */
#include "engine/core/ObjectModel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

ObjectModel::ObjectModel(World& world) : world_(world) {}

// ---- Activation ----------------------------------------------------------------------

void ObjectModel::OnParentChanged(GameObject& object) {
  // Must come before SetScene: the erase searches the scene the object still points to, and finds
  // nothing if the object was not a root.
  RemoveRoot(object);
  if (Transform* parent = object.transform().parent()) {
    SetScene(object, parent->gameObject().scene());
  } else {
    AddRoot(object, object.scene());
  }
  RefreshActivation(object);
}

void ObjectModel::OnEnabledChanged(Behaviour& behaviour) {
  if (!behaviour.gameObject().activeInHierarchy()) return;
  // enabled_ is what was asked for, enableSent_ what the behaviour was last told; comparing the
  // two keeps a repeated setting from sending a hook twice.
  if (behaviour.enabled_ && !behaviour.enableSent_) SendEnable(behaviour);
  if (!behaviour.enabled_ && behaviour.enableSent_) SendDisable(behaviour);
}

void ObjectModel::OnComponentAdded(Component& component) {
  Behaviour* behaviour = component.AsBehaviour();
  GameObject& object = component.gameObject();
  if (!behaviour || !object.activeInHierarchy()) return;
  // Set before the call, so switching the object off and on inside Awake doesn't run Awake again.
  // That detour may also have sent OnEnable already, hence the enableSent_ test below.
  behaviour->awake_ = true;
  behaviour->Awake();
  if (object.activeInHierarchy() && behaviour->enabled_ && !behaviour->enableSent_) {
    SendEnable(*behaviour);
  }
}

// Flags first, hooks after: a hook sees the whole subtree in its new state. Each object is
// checked again before its hooks run, since an earlier hook may have changed it back.
void ObjectModel::RefreshActivation(GameObject& object) {
  const Transform* parent = object.transform().parent();
  // A root takes its scene for a parent, so it stays inactive until the scene is activated.
  const bool parentActive =
      parent ? parent->gameObject().activeInHierarchy() : object.scene().isActivated();
  std::vector<GameObject*> changed;
  CollectChanged(object, parentActive, changed);
  for (GameObject* at : changed) {
    if (at->activeInHierarchy_) Activate(*at);
    else Deactivate(*at);
  }
}

void ObjectModel::CollectChanged(GameObject& object, bool parentActive,
                                 std::vector<GameObject*>& changed) {
  const bool active = parentActive && object.activeSelf_ && !object.dying_;
  // An unchanged object ends the descent, because its children's flags depend on it and still
  // hold. Switching off a parent whose child was already off leaves that child's subtree unvisited
  // and without hooks.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  changed.push_back(&object);
  for (Transform* child : object.transform().children()) {
    CollectChanged(child->gameObject(), active, changed);
  }
}

void ObjectModel::Activate(GameObject& object) {
  object.everActive_ = true;
  // Indexed because a hook may add components and move the vector's storage. One added on the way
  // is reached too, but awake_ and enableSent_ keep its hooks from repeating.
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

void ObjectModel::Deactivate(GameObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (object.activeInHierarchy_) return;
    Behaviour* behaviour = object.components_[i]->AsBehaviour();
    if (behaviour && behaviour->enableSent_) SendDisable(*behaviour);
  }
  // Routines stop only if the object is still inactive after the hooks. SendDisable alone leaves
  // them running, so disabling one behaviour doesn't end them here.
  if (object.activeInHierarchy_) return;
  for (Component* component : object.components_) {
    if (Behaviour* behaviour = component->AsBehaviour()) world_.routines().StopAll(*behaviour);
  }
}

void ObjectModel::SendEnable(Behaviour& behaviour) {
  // Set before the hook, so a behaviour that disables itself inside OnEnable is seen as enabled
  // and gets its OnDisable.
  behaviour.enableSent_ = true;
  behaviour.OnEnable();
  if (!behaviour.enableSent_) return;  // turned off again inside OnEnable
  if (behaviour.started_) {
    JoinLists(behaviour);
  } else if (!behaviour.startQueued_) {
    // Keeps a behaviour switched off and on again before its Start from being queued twice.
    behaviour.startQueued_ = true;
    startsDue_.push_back(&behaviour);
  }
}

void ObjectModel::SendDisable(Behaviour& behaviour) {
  behaviour.enableSent_ = false;
  LeaveLists(behaviour);
  behaviour.OnDisable();
}

void ObjectModel::JoinLists(Behaviour& behaviour) {
  const unsigned hooks = behaviour.type().hooks;
  if (hooks & kHookFixedUpdate) fixedUpdates_.Add(behaviour);
  if (hooks & kHookUpdate) updates_.Add(behaviour);
  if (hooks & kHookLateUpdate) lateUpdates_.Add(behaviour);
}

void ObjectModel::LeaveLists(Behaviour& behaviour) {
  fixedUpdates_.Remove(behaviour);
  updates_.Remove(behaviour);
  lateUpdates_.Remove(behaviour);
}

void ObjectModel::RunStartsDue() {
  // A Start may enable further behaviours; they land in the emptied queue and start in another
  // round of this same call.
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

void ObjectModel::QueueDestroy(GameObject& object, float delay) {
  if (delay > 0) {
    // The deadline is absolute: a delay of 2.5 asked for at time 10 is stored as 12.5.
    // destroyPending_ stays clear, so an immediate destroy can still come first, and the weak
    // reference then reads empty.
    timedDestroys_.push_back({Ref<Object>(&object), world_.time().timeExact() + delay});
    return;
  }
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.emplace_back(&object);
}

void ObjectModel::QueueDestroy(Component& component, float delay) {
  if (delay > 0) {
    timedDestroys_.push_back({Ref<Object>(&component), world_.time().timeExact() + delay});
    return;
  }
  if (component.destroyPending_) return;
  component.destroyPending_ = true;
  destroyQueue_.emplace_back(&component);
}

void ObjectModel::DestroyDue(double now) {
  std::vector<TimedDestroy> due;
  std::erase_if(timedDestroys_, [&](const TimedDestroy& timed) {
    if (!Time::IsDue(now, timed.at)) return false;
    due.push_back(timed);
    return true;
  });
  for (const TimedDestroy& timed : due) {
    if (Object* target = timed.target.object()) {
      // Goes through the queue with no delay, so a target that is already pending isn't entered
      // twice.
      if (auto* object = dynamic_cast<GameObject*>(target)) QueueDestroy(*object, 0);
      else QueueDestroy(*static_cast<Component*>(target), 0);
    }
  }
  ProcessDestroys();
}

void ObjectModel::ProcessDestroys() {
  // Hooks run by a destroy may queue more, so this repeats until a round adds nothing.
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
void ObjectModel::DestroyNow(GameObject& object) {
  if (object.dying_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  // The whole subtree is marked before any hook runs: CollectChanged then counts these objects as
  // inactive, so no hook can wake them, and a nested DestroyNow on one of them returns at once.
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

void ObjectModel::DestroyComponentNow(Component& component) {
  GameObject& object = component.gameObject();
  if (Behaviour* behaviour = component.AsBehaviour()) {
    if (behaviour->enableSent_) SendDisable(*behaviour);
    world_.routines().StopAll(*behaviour);
    if (behaviour->awake_) behaviour->OnDestroy();
  }
  // The object lives on here, so its list must let go of the component before the memory is freed.
  std::erase(object.components_, &component);
  FreeComponent(component);
}

void ObjectModel::FreeHierarchy(GameObject& object) {
  const std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) FreeHierarchy(child->gameObject());
  // Transform last: the others may still look at it while they go.
  for (std::size_t i = object.components_.size(); i-- > 0;) FreeComponent(*object.components_[i]);
  delete &object;
}

void ObjectModel::FreeComponent(Component& component) {
  if (Behaviour* behaviour = component.AsBehaviour()) {
    // The lists and startsDue_ hold plain pointers, so the behaviour has to leave them before it
    // is deleted. startsDue_ is searched only when the flag says the behaviour is in it.
    LeaveLists(*behaviour);
    world_.routines().StopAll(*behaviour);
    world_.invokes().Cancel(*behaviour);
    if (behaviour->startQueued_) std::erase(startsDue_, behaviour);
  }
  component.type().destroy(&component);
}

void ObjectModel::CollectSubtree(GameObject& object, std::vector<GameObject*>& into) {
  into.push_back(&object);
  for (Transform* child : object.transform().children()) CollectSubtree(child->gameObject(), into);
}

// ---- Scenes --------------------------------------------------------------------------

void ObjectModel::AddRoot(GameObject& object, Scene& scene) {
  SetScene(object, scene);
  scene.roots_.push_back(&object);
}

void ObjectModel::RemoveRoot(GameObject& object) { std::erase(object.scene().roots_, &object); }

void ObjectModel::SetScene(GameObject& object, Scene& scene) {
  object.scene_ = &scene;
  for (Transform* child : object.transform().children()) SetScene(child->gameObject(), scene);
}

int ObjectModel::RootSiblingIndex(const GameObject& object) const {
  const auto& roots = object.scene().GetRootGameObjects();
  // With three roots the second gives 1; an object that is not a root gives 3, the number of
  // roots.
  return int(std::find(roots.begin(), roots.end(), &object) - roots.begin());
}

void ObjectModel::ActivateScene(Scene& scene) {
  // Must be set first, since RefreshActivation reads it for each root. The roots are copied
  // because a hook may add or remove some during the loop.
  scene.activated_ = true;
  const std::vector<GameObject*> roots = scene.roots_;
  for (GameObject* root : roots) RefreshActivation(*root);
  if (!firstSceneStarted_) {
    firstSceneStarted_ = true;
    world_.SendApplicationPause(false);
  }
}

}  // namespace engine
