#include "platform/overlay/DeveloperOverlay.h"

#include <GL/glcorearb.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>

#include "engine/console/FieldPrinter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/window/Window.h"

namespace engine {
namespace {

constexpr std::size_t kFramesShown = 240;
constexpr std::size_t kLinesKept = 500;

ImVec4 LevelColour(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return {1.0f, 0.8f, 0.3f, 1};
    case LogLevel::Error: return {1.0f, 0.4f, 0.35f, 1};
    case LogLevel::Info: break;
  }
  return {0.85f, 0.85f, 0.85f, 1};
}

}  // namespace

DeveloperOverlay::DeveloperOverlay(Window& window) : window_(window), frameMilliseconds_(kFramesShown, 0) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
  Log::AddSink(this);
}

DeveloperOverlay::~DeveloperOverlay() {
  Log::RemoveSink(this);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DeveloperOverlay::Take(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (!visible_) return false;
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    default: return false;
  }
}

void DeveloperOverlay::Write(LogLevel level, std::string_view text) { AddLine(level, std::string(text)); }

void DeveloperOverlay::AddConsoleLine(std::string_view text) { AddLine(LogLevel::Info, std::string(text)); }

void DeveloperOverlay::AddLine(LogLevel level, std::string text) {
  lines_.push_back({level, std::move(text)});
  if (lines_.size() > kLinesKept) lines_.pop_front();
  scrollToEnd_ = true;
}

void DeveloperOverlay::Draw(World& world, const OverlayFeed& feed) {
  frameMilliseconds_[nextFrame_] = float(feed.frameSeconds * 1000);
  nextFrame_ = (nextFrame_ + 1) % kFramesShown;
  if (!visible_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawFrameTimes(feed);
  DrawObjects(world);
  DrawInspector(world);
  DrawLog(feed);
  ImGui::Render();
  const DrawableSize size = window_.drawableSize();
  glViewport(0, 0, size.width, size.height);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DeveloperOverlay::DrawFrameTimes(const OverlayFeed& feed) {
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({360, 150}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Frame");
  const float worst = *std::max_element(frameMilliseconds_.begin(), frameMilliseconds_.end());
  ImGui::Text("%.2f ms  (%.0f frames a second), worst %.2f ms", feed.frameSeconds * 1000,
              feed.frameSeconds > 0 ? 1 / feed.frameSeconds : 0.0, worst);
  ImGui::PlotLines("##times", frameMilliseconds_.data(), int(frameMilliseconds_.size()), int(nextFrame_), nullptr,
                   0, std::max(worst, 20.0f), {ImGui::GetContentRegionAvail().x, 60});
  ImGui::End();
}

void DeveloperOverlay::DrawObjects(World& world) {
  ImGui::SetNextWindowPos({10, 170}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({360, 280}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Objects");
  ImGui::Text("routines running: %d   tweens: %d", world.routines().RunningCount(), world.tweens().ActiveCount());
  ImGui::Separator();
  for (GameObject* object : world.AllObjects()) {
    if (!object->transform().parent()) DrawObjectTree(*object);
  }
  ImGui::End();
}

void DeveloperOverlay::DrawObjectTree(GameObject& object) {
  const std::string path = object.Path();
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.transform().childCount() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
  if (path == selectedPath_) flags |= ImGuiTreeNodeFlags_Selected;
  if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.5f, 0.5f, 0.5f, 1));
  const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
  if (!object.activeInHierarchy()) ImGui::PopStyleColor();
  if (ImGui::IsItemClicked()) selectedPath_ = path;
  if (!open) return;
  for (Transform* child : object.transform().children()) DrawObjectTree(child->gameObject());
  ImGui::TreePop();
}

void DeveloperOverlay::DrawInspector(World& world) {
  ImGui::SetNextWindowPos({380, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({420, 440}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Inspect");
  GameObject* object = selectedPath_.empty() ? nullptr : world.Find(selectedPath_, true);
  if (!object) {
    ImGui::TextDisabled("Pick an object in Objects.");
  } else {
    ImGui::TextUnformatted(selectedPath_.c_str());
    ImGui::Separator();
    for (const std::string& line : InspectObject(*object)) ImGui::TextUnformatted(line.c_str());
  }
  ImGui::End();
}

void DeveloperOverlay::DrawLog(const OverlayFeed& feed) {
  const DrawableSize size = window_.drawableSize();
  ImGui::SetNextWindowPos({10, float(size.height) - 250}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({790, 240}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Log and console");
  const float inputHeight = ImGui::GetFrameHeightWithSpacing();
  ImGui::BeginChild("lines", {0, -inputHeight});
  for (const Line& line : lines_) ImGui::TextColored(LevelColour(line.level), "%s", line.text.c_str());
  if (scrollToEnd_) ImGui::SetScrollHereY(1);
  scrollToEnd_ = false;
  ImGui::EndChild();
  if (ImGui::InputText("command", command_, sizeof command_, ImGuiInputTextFlags_EnterReturnsTrue)) {
    const std::string line = command_;
    command_[0] = '\0';
    if (!line.empty() && feed.execute) {
      AddConsoleLine("> " + line);
      feed.execute(line);
    }
    ImGui::SetKeyboardFocusHere(-1);
  }
  ImGui::End();
}

}  // namespace engine
