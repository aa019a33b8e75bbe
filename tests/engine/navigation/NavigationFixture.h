#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "support/LogCapture.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Navigation.h"

namespace engine::test {

// A world with a few boxes of floor and obstacles, baked on demand, and agents walking it.
class NavigationFixture : public ::testing::Test {
 public:
  static constexpr double kFrame = 1.0 / 60;

  Navigation& navigation() { return Navigation::Of(world); }

  // A floor whose top face is at the height of `top`.
  NavMeshSurface& Floor(const Vector3& top, const Vector3& size, std::string name = "Floor") {
    GameObject& object = world.CreateGameObject(std::move(name));
    object.transform().SetPosition(top - Vector3(0, size.y / 2, 0));
    auto& surface = object.AddComponent<NavMeshSurface>();
    surface.size = size;
    return surface;
  }

  // A box standing on the ground at `foot`.
  NavMeshObstacle& Obstacle(const Vector3& foot, const Vector3& size,
                            std::string name = "Obstacle") {
    GameObject& object = world.CreateGameObject(std::move(name));
    object.transform().SetPosition(foot + Vector3(0, size.y / 2, 0));
    auto& obstacle = object.AddComponent<NavMeshObstacle>();
    obstacle.size = size;
    return obstacle;
  }

  NavMeshAgent& Agent(const Vector3& at, std::string name = "Agent") {
    GameObject& object = world.CreateGameObject(std::move(name));
    object.transform().SetPosition(at);
    return object.AddComponent<NavMeshAgent>();
  }

  void Bake() { ASSERT_TRUE(navigation().Bake()); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }

  // Steps frames until `done` holds, calling `watch` after each; false if `seconds` pass
  // first.
  bool RunUntil(
      const std::function<bool()>& done, double seconds,
      const std::function<void()>& watch = [] {}) {
    for (double t = 0; t < seconds; t += kFrame) {
      world.Step(kFrame);
      watch();
      if (done()) return true;
    }
    return false;
  }

  static bool Arrived(const NavMeshAgent& agent) {
    return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance;
  }

  bool Logged(LogLevel level, std::string_view fragment) const {
    return std::any_of(log.Lines().begin(), log.Lines().end(), [&](const LogLine& line) {
      return line.level == level && line.text.find(fragment) != std::string::npos;
    });
  }

  ::test::LogCapture log;
  World world;
};

inline float Flat(const Vector3& a, const Vector3& b) {
  return glm::distance(Vector2(a.x, a.z), Vector2(b.x, b.z));
}

}  // namespace engine::test
