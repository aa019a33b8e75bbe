#include "scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "scenes/DemoScene.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& scenes) { scenes.Register("Demo", BuildDemoScene); }

}  // namespace scenes
