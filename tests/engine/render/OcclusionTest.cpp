/*
 * Checks which objects may be skipped in drawing because the walls of a room hide them. The
 * fixture builds one room with one doorway, and RoomVisibility answers for a given eye whether a
 * box, or the outside as a whole, may show. An eye inside sees past the walls only through an open
 * doorway, while an eye outside, or a world without rooms, hides nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/ObjectBuilder.h"
#include "engine/core/World.h"
#include "engine/render/Occlusion.h"

namespace engine {
namespace {

// A room 10 m square and 3 m high with a doorway 2 m wide and tall in its +z wall.
class OcclusionTest : public ::testing::Test {
 protected:
  // The area runs from -5 to 5 in x and z and from 0 to 3 in y. The doorway lies in the plane z =
  // 5, from -1 to 1 in x and from 0 to 2 in y; the numbers in the cases below rest on this.
  OcclusionTest() {
    ObjectBuilder(world, "Room").Add<OcclusionArea>([](OcclusionArea& area) {
      area.center = {0, 1.5f, 0};
      area.size = {10, 3, 10};
    }).Finish();
    GameObject& doorway =
        ObjectBuilder(world, "Doorway").At({0, 1, 5}).Add<OcclusionPortal>([](OcclusionPortal& p) { p.size = {2, 2}; }).Finish();
    portal = doorway.GetComponent<OcclusionPortal>();
  }

  // A new RoomVisibility for each question, so a portal changed in between is taken into account.
  // The radius is that of the sphere around the box, about 0.43 for the default size.
  bool Shows(const Vector3& eye, const Vector3& centre, const Vector3& halfSize = {0.25f, 0.25f, 0.25f}) const {
    return RoomVisibility(world, eye).MayShow(centre, halfSize, glm::length(halfSize));
  }

  World world;
  OcclusionPortal* portal = nullptr;
};

TEST_F(OcclusionTest, FromInsideWhatLiesBeyondTheWallsShowsOnlyThroughTheOpening) {
  struct Case {
    const char* what;
    Vector3 eye;
    Vector3 centre;
    Vector3 halfSize;
    bool shows;
  };
  const Vector3 small{0.25f, 0.25f, 0.25f};
  // From the room's middle the view through the doorway reaches x = z / 5. At z = 8 that is 1.6,
  // so a box at x = 6 is hidden. The strip starts at x = 3.5 and ends at z = 16, where the view
  // reaches 3.2: the box stays out although its sphere, of radius about 5, reaches in. A test of
  // the sphere alone would draw it.
  const Case cases[] = {
      {"inside the room", {0, 1.5f, 0}, {3, 1, -3}, small, true},
      {"a wall, half in the room", {0, 1.5f, 0}, {0, 1.5f, -5.1f}, {5, 1.5f, 0.1f}, true},
      {"straight out through the doorway", {0, 1.5f, 0}, {0, 1, 8}, small, true},
      {"out beside the doorway, behind the wall", {0, 1.5f, 0}, {6, 1, 8}, small, false},
      {"behind the far wall", {0, 1.5f, 0}, {0, 1, -8}, small, false},
      {"a street slab whose near edge shows under the lintel", {0, 1.5f, 0}, {0, -0.1f, 8}, {8, 0.1f, 2.5f}, true},
      {"a strip beside the view, its wide sphere reaching in", {0, 1.5f, 0}, {4, -0.1f, 11}, {0.5f, 0.1f, 5}, false},
      {"anything, seen from outside the room", {0, 1.5f, 20}, {6, 1, 8}, small, true},
      {"off to the side, seen standing in the doorway", {0, 1.5f, 5}, {6, 1, 8}, small, true},
  };
  for (const Case& c : cases) EXPECT_EQ(Shows(c.eye, c.centre, c.halfSize), c.shows) << c.what;
}

TEST_F(OcclusionTest, AShutOpeningShowsNothingAndARoomWithoutOneHidesAllBeyond) {
  portal->open = false;
  EXPECT_FALSE(Shows({0, 1.5f, 0}, {0, 1, 8}));
  portal->open = true;
  // Disabling the component closes the way just as open = false does, even though open is true
  // again here.
  portal->SetEnabled(false);
  EXPECT_FALSE(Shows({0, 1.5f, 0}, {0, 1, 8}));
  EXPECT_TRUE(Shows({0, 1.5f, 0}, {0, 1, 3})) << "the room itself";
}

// The outside, the sky with it, shows only through an open opening the camera looks at;
// here the camera sees what lies ahead of the eye along +z.
TEST_F(OcclusionTest, TheOutsideShowsOnlyWhereAnOpenOpeningIsInView) {
  struct Case {
    const char* what;
    Vector3 eye;
    bool open;
    bool seesOutside;
  };
  const Case cases[] = {
      {"facing the doorway", {0, 1.5f, 0}, true, true},
      {"the doorway shut", {0, 1.5f, 0}, false, false},
      {"outside, looking away", {0, 1.5f, 20}, true, true},
  };
  // Builds a view test for one eye: a sphere is in view if some part of it lies beyond the eye
  // along +z. The inner lambda copies the eye because it outlives this call.
  const auto ahead = [](const Vector3& eye) {
    return [eye](const Vector3& centre, const Vector3&, float radius) { return centre.z + radius > eye.z; };
  };
  for (const Case& c : cases) {
    portal->open = c.open;
    EXPECT_EQ(RoomVisibility(world, c.eye).MaySeeOutside(ahead(c.eye)), c.seesOutside) << c.what;
  }
  const Vector3 eye{0, 1.5f, 0};
  // The opposite view, towards -z. The doorway at z = 5 fits in a sphere of radius about 1.41,
  // which ends well ahead of the eye at z = 0, so it is out of view.
  const auto lookingBack = [eye](const Vector3& centre, const Vector3&, float radius) {
    return centre.z - radius < eye.z;
  };
  portal->open = true;
  EXPECT_FALSE(RoomVisibility(world, eye).MaySeeOutside(lookingBack)) << "the doorway behind: only walls in view";
}

// With no area in the world there are no walls to hide anything, so the answer must be yes.
TEST(OcclusionWithoutRoomsTest, EverythingMayShow) {
  World world;
  EXPECT_TRUE(RoomVisibility(world, {0, 0, 0}).MayShow({100, 0, 0}, {1, 1, 1}, 2));
}

}  // namespace
}  // namespace engine
