#include "shell/TextSize.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/Canvas.h"
#include "game/Services.h"
#include "progress/PlayerPreferenceManager.h"
#include "shell/ComfortSettings.h"

namespace game {

void TextSize::Awake() {
  if (canvas) referenceResolution_ = canvas->referenceResolution;
}

void TextSize::OnEnable() { Apply(); }

void TextSize::Update() { Apply(); }

void TextSize::Apply() {
  const PlayerPreferenceManager* preferences = Services::Preferences();
  if (!canvas || !preferences) return;
  const engine::Vector2 wanted = referenceResolution_ / StoredTextScale(preferences->prefs());
  if (canvas->referenceResolution != wanted) canvas->referenceResolution = wanted;
}

void TextSize::Describe(engine::FieldVisitor& inspector) { inspector.Field("canvas", canvas); }

}  // namespace game
