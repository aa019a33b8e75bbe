/*
 * Draws the developer's windows over the game with Dear ImGui and sorts out the input meant for
 * them. Take returns true for an event that ImGui wants for itself. Draw expects one call a frame:
 * it feeds the model and, while visible_, turns one report of the world into five windows. The
 * model holds the selected object, so a click in Objects reaches Inspect with a later report.
 */
#include "platform/overlay/DeveloperOverlay.h"

#include <GL/glcorearb.h>
#include <SDL2/SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>

#include "platform/window/Window.h"

namespace platform {
namespace {

ImVec4 LevelColour(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Warning:
      return {1.0f, 0.8f, 0.3f, 1};
    case engine::LogLevel::Error:
      return {1.0f, 0.4f, 0.35f, 1};
    case engine::LogLevel::Info:
      break;
  }
  return {0.85f, 0.85f, 0.85f, 1};
}

const ImVec4 kInactive{0.5f, 0.5f, 0.5f, 1};

// Window events count as well, since they carry the loss of focus.
bool IsRelease(const SDL_Event& event) {
  return event.type == SDL_KEYUP || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP ||
         event.type == SDL_WINDOWEVENT;
}

}  // namespace

DeveloperOverlay::DeveloperOverlay(Window& window) : window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written beside the game
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext());
  // This is the shader version of OpenGL 3.3, so the window's context must support at least that.
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

// The backends keep data tied to the ImGui context, so they shut down before it is destroyed, in
// the reverse order of their start.
DeveloperOverlay::~DeveloperOverlay() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DeveloperOverlay::Take(const SDL_Event& event) {
  if (!visible_) {
    // Hidden, it hears only releases, so nothing stays held in it; keys typed for the game
    // must not turn up in the console's line when it opens.
    if (IsRelease(event)) ImGui_ImplSDL2_ProcessEvent(&event);
    return false;
  }
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    // ImGui worked these flags out at its latest NewFrame. Kinds of event not listed here, such as
    // touches, return false even when ImGui has used them.
    case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
    default: return false;
  }
}

void DeveloperOverlay::AddConsoleLine(std::string_view text) { model_.AddConsoleLine(text); }

void DeveloperOverlay::Draw(engine::World& world, const OverlayFeed& feed) {
  // Counted even while hidden, so the frame history is already there when the overlay opens.
  model_.AddFrame(feed.frameSeconds);
  if (!visible_) return;
  const engine::OverlayReport report = model_.Report(world);
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawFrameTimes(report.frames);
  DrawObjects(report);
  DrawInspector(report);
  DrawRunning(report);
  DrawLog(report, feed);
  ImGui::Render();
  const DrawableSize size = window_.drawableSize();
  glViewport(0, 0, size.width, size.height);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DeveloperOverlay::DrawFrameTimes(const engine::FrameSummary& frames) {
  // With no settings file, these places apply at the first showing in each run; after that the
  // window stays where the developer drags it.
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({360, 150}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Frame");
  // The time is in milliseconds: 20 gives 50 frames a second, and 0 shows 0 instead of being
  // divided by.
  ImGui::Text("%.2f ms  (%.0f frames a second)", frames.last, frames.last > 0 ? 1000 / frames.last : 0.0f);
  ImGui::Text("median %.2f ms, worst %.2f ms of the last %d", frames.median, frames.worst,
              int(frames.history.size()));
  // The scale reaches at least 20 ms, so small changes between fast frames do not fill the graph;
  // a worst time of 45 raises it to 45. The text after ## is only an id and is not shown.
  ImGui::PlotLines("##times", frames.history.data(), int(frames.history.size()), 0, nullptr, 0,
                   std::max(frames.worst, 20.0f), {ImGui::GetContentRegionAvail().x, 60});
  ImGui::End();
}

void DeveloperOverlay::DrawObjects(const engine::OverlayReport& report) {
  ImGui::SetNextWindowPos({10, 170}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({360, 280}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Objects");
  for (const engine::ObjectNode& root : report.objects) DrawObjectTree(root);
  ImGui::End();
}

void DeveloperOverlay::DrawObjectTree(const engine::ObjectNode& node) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (node.children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (node.path == model_.selectedPath()) flags |= ImGuiTreeNodeFlags_Selected;
  if (!node.activeInHierarchy) ImGui::PushStyleColor(ImGuiCol_Text, kInactive);
  // The path serves as the id, so objects with the same name but different paths open and close
  // separately. The name goes through %s, so a percent sign in it stays plain text.
  const bool open = ImGui::TreeNodeEx(node.path.c_str(), flags, "%s", node.name.c_str());
  if (!node.activeInHierarchy) ImGui::PopStyleColor();
  // This asks about the row just drawn, so it must come before the children, and before the return
  // so that a closed row can be picked too.
  if (ImGui::IsItemClicked()) model_.Select(node.path);
  if (!open) return;
  for (const engine::ObjectNode& child : node.children) DrawObjectTree(child);
  // Needed for each node that opened, leaves included, as ImGui counts a leaf as open.
  ImGui::TreePop();
}

void DeveloperOverlay::DrawInspector(const engine::OverlayReport& report) {
  ImGui::SetNextWindowPos({380, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({420, 440}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Inspect");
  if (report.selectedPath.empty()) {
    ImGui::TextDisabled("Pick an object in Objects.");
  } else if (report.inspected.empty()) {
    // A selected path for which the report has no lines is taken as an object that no longer
    // exists.
    ImGui::TextDisabled("%s is gone.", report.selectedPath.c_str());
  } else {
    ImGui::TextUnformatted(report.selectedPath.c_str());
    ImGui::Separator();
    for (const std::string& line : report.inspected) ImGui::TextUnformatted(line.c_str());
  }
  ImGui::End();
}

void DeveloperOverlay::DrawRunning(const engine::OverlayReport& report) {
  ImGui::SetNextWindowPos({810, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({460, 440}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Routines and tweens");
  ImGui::Text("Routines: %d", int(report.routines.size()));
  for (const engine::RoutineInfo& routine : report.routines)
    ImGui::BulletText("%s", DescribeRoutine(routine).c_str());
  ImGui::Separator();
  ImGui::Text("Tweens: %d", int(report.tweens.size()));
  for (const engine::TweenInfo& tween : report.tweens) {
    const bool dim = tween.paused || tween.finished;
    if (dim) ImGui::PushStyleColor(ImGuiCol_Text, kInactive);
    ImGui::BulletText("%s", DescribeTween(tween).c_str());
    if (dim) ImGui::PopStyleColor();
  }
  ImGui::End();
}

void DeveloperOverlay::DrawLog(const engine::OverlayReport& report, const OverlayFeed& feed) {
  const DrawableSize size = window_.drawableSize();
  // Leaves ten pixels below the window: at a height of 720 it spans 470 to 710.
  ImGui::SetNextWindowPos({10, float(size.height) - 250}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({790, 240}, ImGuiCond_FirstUseEver);
  ImGui::Begin("Log and console");
  const float inputHeight = ImGui::GetFrameHeightWithSpacing();
  // A negative height leaves that much room below the lines, here for the input row.
  ImGui::BeginChild("lines", {0, -inputHeight});
  for (const engine::LogLine& line : report.log)
    ImGui::TextColored(LevelColour(line.level), "%s", line.text.c_str());
  // Follow new lines unless the developer scrolled up to read.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
  if (ImGui::InputText("command", command_, sizeof command_, ImGuiInputTextFlags_EnterReturnsTrue)) {
    // Copied out before the field is cleared. An empty line, or a feed without execute, runs
    // nothing and is not echoed.
    const std::string line = command_;
    command_[0] = '\0';
    if (!line.empty() && feed.execute) {
      // Echoed before it runs, so that any lines the command adds come after it.
      AddConsoleLine("> " + line);
      feed.execute(line);
    }
    // Enter ends the editing; -1 means the widget just drawn, so the field gets the keyboard back
    // for the next command.
    ImGui::SetKeyboardFocusHere(-1);
  }
  ImGui::End();
}

}  // namespace platform
