/*
 * Two timed scene switches: each Start arms a delayed call through Invoke, and the method it names
 * asks the scene manager for the next scene, one by index in the background, the other by the name
 * "Splash".
 */
#include "shell/GameInitializer.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace game {

void GameInitializer::Start() { Invoke("LoadScene", &GameInitializer::LoadScene, delay); }

// The background load activates by itself once it is ready.
void GameInitializer::LoadScene() { world().scenes().LoadSceneAsync(NextSceneIndex); }

void GameInitializer::Describe(engine::FieldVisitor& inspector) {
  inspector.Field("NextSceneIndex", NextSceneIndex);
  inspector.Field("delay", delay);
}

void DataFetching::Start() { Invoke("LoadSplashScene", &DataFetching::LoadSplashScene, delay); }

void DataFetching::LoadSplashScene() { world().scenes().LoadScene("Splash"); }

void DataFetching::Describe(engine::FieldVisitor& inspector) { inspector.Field("delay", delay); }

}  // namespace game
