#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace test {

// The notifications behaviours receive, as "name.Hook" lines, in order.
struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
  void Clear() { lines.clear(); }
};

// Writes every hook it receives (but the fixed step, which would make every frame's lines
// depend on the fixed-step phase) to the journal in use: Awake already runs inside
// AddComponent, before a test could hand one over.
class Recorder : public engine::Behaviour {
 public:
  static inline Journal* journal = nullptr;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* hook) {
    if (journal) journal->Add(name() + "." + hook);
  }
};

}  // namespace test
