/*
 * Forwards handle calls to the TweenManager under the handle's id. A handle stores no tween state,
 * only the manager's address and the id. A default handle has a null manager, so calls on it do
 * nothing; one whose tween has ended still reaches the manager, which finds that the generation no
 * longer matches. Setters return the derived handle whether or not anything changed, so chains
 * also work on an empty handle.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

bool TweenHandle::IsActive() const { return manager_ && manager_->IsActive(id_); }

bool TweenHandle::IsPlaying() const { return manager_ && manager_->IsPlaying(id_); }

void TweenHandle::Kill(bool complete) {
  if (manager_) manager_->Kill(id_, complete);
}

void TweenHandle::Pause() {
  if (manager_) manager_->Pause(id_);
}

void TweenHandle::Play() {
  if (manager_) manager_->Play(id_);
}

float TweenHandle::duration() const { return manager_ ? manager_->Duration(id_) : 0.0f; }

// self() casts to Self, so a chain begun on a Sequence can go on to Append or Join.
template <class Self>
Self& BasicTween<Self>::SetEase(Ease ease) {
  if (manager_) manager_->SetEase(id_, ease);
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
  if (manager_) manager_->SetDelay(id_, seconds);
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetUpdate(bool unscaled) {
  if (manager_) manager_->SetUpdate(id_, unscaled);
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetLoops(int loops, LoopType type) {
  if (manager_) manager_->SetLoops(id_, loops, type);
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetAutoKill(bool autoKill) {
  if (manager_) manager_->SetAutoKill(id_, autoKill);
  return self();
}

template <class Self>
Self& BasicTween<Self>::SetTarget(const Object& target) {
  if (manager_) manager_->SetTarget(id_, target);
  return self();
}

// The member pointer selects which of the tween's callbacks is replaced; the others stay as they
// are.
template <class Self>
Self& BasicTween<Self>::OnUpdate(std::function<void()> callback) {
  if (manager_) manager_->SetCallback(id_, &TweenCallbacks::onUpdate, std::move(callback));
  return self();
}

template <class Self>
Self& BasicTween<Self>::OnStepComplete(std::function<void()> callback) {
  if (manager_) manager_->SetCallback(id_, &TweenCallbacks::onStepComplete, std::move(callback));
  return self();
}

template <class Self>
Self& BasicTween<Self>::OnComplete(std::function<void()> callback) {
  if (manager_) manager_->SetCallback(id_, &TweenCallbacks::onComplete, std::move(callback));
  return self();
}

template <class Self>
Self& BasicTween<Self>::OnKill(std::function<void()> callback) {
  if (manager_) manager_->SetCallback(id_, &TweenCallbacks::onKill, std::move(callback));
  return self();
}

// The member bodies are defined here and Tween.h declares both instantiations extern, so callers
// would not link without these two lines.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

// The tween's id is looked up in this sequence's manager, so both handles must come from the same
// one.
Sequence& Sequence::Append(const TweenHandle& tween) {
  if (manager_) manager_->Append(id_, tween.id());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (manager_) manager_->Join(id_, tween.id());
  return *this;
}

// Append and Join end in the same manager function, so the operation name goes along for its
// warnings.
Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
  if (manager_) manager_->Insert(id_, at, tween.id(), "Sequence.Insert");
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (manager_) manager_->AppendInterval(id_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (manager_) manager_->AppendCallback(id_, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (manager_) manager_->InsertCallback(id_, at, std::move(callback), "Sequence.InsertCallback");
  return *this;
}

}  // namespace engine
