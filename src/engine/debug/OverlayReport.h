#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/debug/FrameTimes.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class GameObject;
class World;

// One object of the scene tree, with its children.
struct ObjectNode {
  std::string name;
  std::string path;
  bool activeInHierarchy = true;
  std::vector<ObjectNode> children;
};

// Everything the developer overlay shows, gathered in one frame; plain data, so it can be
// read without a window.
struct OverlayReport {
  FrameSummary frames;
  std::vector<ObjectNode> objects;  // the roots
  std::string selectedPath;
  // What `inspect` prints for the selected object; empty when none is selected or it is gone.
  std::vector<std::string> inspected;
  std::vector<RoutineInfo> routines;
  std::vector<TweenInfo> tweens;
  std::vector<LogLine> log;
};

std::vector<ObjectNode> ObjectTree(const World& world);

// One line each, as the overlay lists them:
//   "#3 Shop/Door (DoorBell): waits 1.50 s"
//   "LocalMove Shop/Door (Transform): 0.25 of 2.00 s, OutQuad"
std::string DescribeRoutine(const RoutineInfo& routine);
std::string DescribeTween(const TweenInfo& tween);

}  // namespace engine
