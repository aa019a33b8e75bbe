/*
 * Joins what was kept between frames with a fresh look at the world into one report. The selection
 * is held as a path and searched anew for each report, so an object that is gone leaves the
 * inspected lines empty.
 */
#include "engine/debug/OverlayModel.h"

#include "engine/console/FieldPrinter.h"
#include "engine/core/World.h"

namespace engine {

OverlayModel::OverlayModel(std::size_t framesKept, std::size_t linesKept)
    : frames_(framesKept), log_(linesKept) {}

OverlayReport OverlayModel::Report(World& world) const {
  OverlayReport report;
  report.frames = frames_.Summary();
  report.objects = ObjectTree(world);
  report.selectedPath = selectedPath_;
  // Looked up the way `inspect` does, inactive objects included.
  if (GameObject* selected = selectedPath_.empty() ? nullptr : world.Find(selectedPath_, true)) {
    report.inspected = InspectObject(*selected);
  }
  report.routines = world.routines().Running();
  report.tweens = world.tweens().Running();
  report.log.assign(log_.lines().begin(), log_.lines().end());
  return report;
}

}  // namespace engine
