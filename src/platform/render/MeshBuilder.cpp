/*
 * Makes the vertices and triangles of the built-in shapes from a few formulas, at unit size around
 * the origin. A shape function fills a builder of its own: it adds vertices, joins the indices it
 * gets back into triangles with a rough outward direction, and takes the finished mesh out at the
 * end. The shape code need not care which way round its corners run, because the winding is
 * settled in one place as a triangle is added. Solids are handed over as closed, flat shapes as
 * open.
 */
#include "platform/render/MeshBuilder.h"

#include <cmath>

namespace platform {
namespace {

constexpr int kSegments = 24;  // around cylinders, spheres and discs
constexpr int kRings = 12;     // from pole to pole of a sphere
constexpr float kTau = 6.28318530718f;

class Builder {
 public:
  // Returns the new vertex's index. Indices are 16 bits wide and would wrap past 65536 vertices;
  // the largest mesh here, the capsule, has 14 rows of 25, or 350. The normal may have any length
  // but zero, which cannot be normalised.
  std::uint16_t Vertex(engine::Vector3 position, engine::Vector3 normal, float capsuleHalf = 0) {
    mesh_.vertices.push_back({position, capsuleHalf, glm::normalize(normal)});
    return std::uint16_t(mesh_.vertices.size() - 1);
  }
  // Winds the triangle outwards: along `outward`, whatever order the corners came in.
  // A capsule's corners are judged stretched, where its equator band has an area.
  void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c, engine::Vector3 outward) {
    // Only the sign of the dot product counts, so `outward` may be rough and of any length.
    // Swapping two corners reverses the cross product.
    const engine::Vector3 pa = Stretched(a);
    const engine::Vector3 facing = glm::cross(Stretched(b) - pa, Stretched(c) - pa);
    if (glm::dot(facing, outward) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
  }
  // The corners must run round the outline, in either direction: the quad is split along a-c, and
  // a crossed order would fold it over itself.
  void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
            engine::Vector3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }
  // Moves the mesh out, so this is the last call on a builder.
  MeshData Take(bool closed) {
    mesh_.closed = closed;
    return std::move(mesh_);
  }

 private:
  engine::Vector3 Stretched(std::uint16_t index) const {
    const MeshVertex& vertex = mesh_.vertices[index];
    // Both equator rings lie at y = 0, so the band between them has no area and no direction to
    // judge. Shifted by 0.5 up and down it stands 1 high; the stored position is untouched.
    return vertex.position + engine::Vector3(0, vertex.capsuleHalf * 0.5f, 0);
  }

  MeshData mesh_;
};

engine::Vector3 AroundY(float angle, float radius, float y) {
  return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

MeshData Box() {
  Builder builder;
  // For axis 0 and side +1 the normal is (1, 0, 0), the centre (0.5, 0, 0), and u and v run half a
  // unit along y and z. Each face has four vertices of its own, since corners shared between faces
  // could not hold three different normals.
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      engine::Vector3 normal(0);
      normal[axis] = side;
      engine::Vector3 u(0), v(0);
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const engine::Vector3 centre = normal * 0.5f;
      // The arguments may be evaluated in any order; that changes how the vertices are numbered,
      // not which corner each index stands for.
      builder.Quad(builder.Vertex(centre - u - v, normal), builder.Vertex(centre + u - v, normal),
                   builder.Vertex(centre + u + v, normal), builder.Vertex(centre - u + v, normal),
                   normal);
    }
  }
  return builder.Take(true);
}

// A flat disc of radius 0.5 at height y, facing `normal`.
void Cap(Builder& builder, float y, engine::Vector3 normal,
         engine::Vector3 (*place)(float, float, float)) {
  // A fan of triangles around the centre. `place` puts the rim in its plane from an angle, a
  // radius and y; InPlaneXY ignores y, so with it y must be 0 for the centre to sit in the middle.
  const std::uint16_t centre = builder.Vertex({0, y, 0}, normal);
  std::uint16_t previous = builder.Vertex(place(0, 0.5f, y), normal);
  for (int segment = 1; segment <= kSegments; ++segment) {
    const std::uint16_t next = builder.Vertex(place(kTau * float(segment) / kSegments, 0.5f, y), normal);
    builder.Triangle(centre, previous, next, normal);
    previous = next;
  }
}

MeshData Cylinder() {
  Builder builder;
  // Neighbouring segments repeat the vertices on their shared edge with the same normal, so the
  // side still shades as round. n0 + n1 points out through the middle of the segment.
  for (int segment = 0; segment < kSegments; ++segment) {
    const float a0 = kTau * float(segment) / kSegments;
    const float a1 = kTau * float(segment + 1) / kSegments;
    const engine::Vector3 n0 = AroundY(a0, 1, 0);
    const engine::Vector3 n1 = AroundY(a1, 1, 0);
    builder.Quad(builder.Vertex(AroundY(a0, 0.5f, -0.5f), n0), builder.Vertex(AroundY(a1, 0.5f, -0.5f), n1),
                 builder.Vertex(AroundY(a1, 0.5f, 0.5f), n1), builder.Vertex(AroundY(a0, 0.5f, 0.5f), n0),
                 n0 + n1);
  }
  // The caps bring their own rim vertices with vertical normals, which keeps the edge to the side
  // sharp.
  Cap(builder, 0.5f, engine::Vectors::up, AroundY);
  Cap(builder, -0.5f, -engine::Vectors::up, AroundY);
  return builder.Take(true);
}

// A sphere of radius 0.5. For a capsule each hemisphere gets its own equator ring, marked
// with its half, so the shader can open a cylinder between them.
MeshData Sphere(bool capsule) {
  Builder builder;
  std::vector<std::vector<std::uint16_t>> rings;
  for (int ring = 0; ring <= kRings; ++ring) {
    const float polar = kTau / 2 * float(ring) / kRings;  // 0 at the top
    const float y = std::cos(polar) * 0.5f;
    const float radius = std::sin(polar) * 0.5f;
    // Ring 6 of 0 to 12 is the equator. A sphere thus gets 13 rows and a capsule 14, its two
    // equator rows equal but for their half.
    const int copies = capsule && ring == kRings / 2 ? 2 : 1;
    for (int copy = 0; copy < copies; ++copy) {
      const float half = !capsule ? 0 : (ring < kRings / 2 || (ring == kRings / 2 && copy == 0)) ? 1 : -1;
      std::vector<std::uint16_t>& row = rings.emplace_back();
      // One vertex more than there are segments: the last repeats the first one's place, so the
      // loop below can take segment + 1 without wrapping round.
      for (int segment = 0; segment <= kSegments; ++segment) {
        const engine::Vector3 position = AroundY(kTau * float(segment) / kSegments, radius, y);
        row.push_back(builder.Vertex(position, position, half));
      }
    }
  }
  for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring) {
    for (int segment = 0; segment < kSegments; ++segment) {
      const std::uint16_t a = rings[ring][segment], b = rings[ring][segment + 1];
      const std::uint16_t c = rings[ring + 1][segment + 1], d = rings[ring + 1][segment];
      // The cylinder band of a capsule has its outward direction at the equator.
      const float polar = kTau / 2 * (float(ring) + 0.5f) / float(rings.size() - 1);
      // The direction through the middle of the patch. For a capsule there are 13 bands, and band
      // 6 between the equator rows gives polar = pi * 6.5 / 13 = pi / 2, which is exactly level.
      const engine::Vector3 outward =
          AroundY(kTau * (float(segment) + 0.5f) / kSegments, std::sin(polar), std::cos(polar));
      // At a pole the whole row falls on one point, so half of a quad would have no area; a single
      // triangle is made there instead.
      if (ring == 0) builder.Triangle(a, c, d, outward);
      else if (ring + 2 == rings.size()) builder.Triangle(a, b, c, outward);
      else builder.Quad(a, b, c, d, outward);
    }
  }
  return builder.Take(true);
}

engine::Vector3 InPlaneXY(float angle, float radius, float) {
  return {std::cos(angle) * radius, std::sin(angle) * radius, 0};
}

MeshData Quad() {
  Builder builder;
  const engine::Vector3 normal = engine::Vectors::forward;
  builder.Quad(builder.Vertex({-0.5f, -0.5f, 0}, normal), builder.Vertex({0.5f, -0.5f, 0}, normal),
               builder.Vertex({0.5f, 0.5f, 0}, normal), builder.Vertex({-0.5f, 0.5f, 0}, normal), normal);
  return builder.Take(false);
}

MeshData Disc() {
  Builder builder;
  Cap(builder, 0, engine::Vectors::forward, InPlaneXY);
  return builder.Take(false);
}

MeshData Arrow() {
  Builder builder;
  const engine::Vector3 normal = engine::Vectors::forward;
  // A shaft from the top and a head whose tip is at the bottom edge.
  const std::uint16_t s0 = builder.Vertex({-0.16f, 0.5f, 0}, normal), s1 = builder.Vertex({0.16f, 0.5f, 0}, normal);
  const std::uint16_t s2 = builder.Vertex({0.16f, -0.05f, 0}, normal), s3 = builder.Vertex({-0.16f, -0.05f, 0}, normal);
  builder.Quad(s0, s1, s2, s3, normal);
  builder.Triangle(builder.Vertex({-0.5f, -0.05f, 0}, normal), builder.Vertex({0.5f, -0.05f, 0}, normal),
                   builder.Vertex({0, -0.5f, 0}, normal), normal);
  return builder.Take(false);
}

}  // namespace

MeshData BuildMesh(engine::MeshShape shape) {
  switch (shape) {
    case engine::MeshShape::Box:
      return Box();
    case engine::MeshShape::Cylinder:
      return Cylinder();
    case engine::MeshShape::Sphere:
      return Sphere(false);
    case engine::MeshShape::Capsule:
      return Sphere(true);
    case engine::MeshShape::Quad:
      return Quad();
    case engine::MeshShape::Disc:
      return Disc();
  }
  // Reached by a value that is none of the named shapes, which is then drawn as a box.
  return Box();
}

MeshData BuildMesh(BuiltinMesh mesh) {
  switch (mesh) {
    case BuiltinMesh::Arrow: return Arrow();
  }
  return Arrow();
}

}  // namespace platform
