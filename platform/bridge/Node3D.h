#pragma once
// 3D nodes: meshes kept by the bridge library and named by 32-bit handles, so that a node made by
// one plug-in is seen by the host and the other plug-in in the same process.
//
// Conventions of the node store:
// - A handle is non-zero and never given again in the life of the process (not even after the
//   node is destroyed); 0 means no node. Every operation on a handle that names no live node is
//   refused (answers 0) and changes nothing.
// - Points are kept absolute, in millimetres of the node's own space (x along the node's
//   length, y through its depth, z up), and every transform changes them in place.
// - A node may have nodes attached under it (qmtAttachNode of the construction library). Moving,
//   turning, mirroring, destroying and drawing a node do the same to its whole attached subtree.
// - A node built by Create3D1 is a box from (0, 0, 0) to (l, w, h): six four-cornered faces with
//   their own points and one outward normal per point, corners counter-clockwise seen from
//   outside. A negative size builds the box towards the negative side.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bridge/BridgeExport.h"

namespace morvi {

struct NodePoint {
    double x = 0;
    double y = 0;
    double z = 0;
    bool operator==(const NodePoint&) const = default;
};

// One face: four indexes into the mesh's points.
using NodeFace = std::array<std::int32_t, 4>;

struct NodeMesh {
    std::vector<NodePoint> points;
    std::vector<NodePoint> normals; // one per point
    std::vector<NodeFace> faces;
};

// The product codes a node's materials come from.
struct NodeMaterial {
    std::int16_t st = 0;
    std::int16_t Md = 0;
    std::int16_t CT = 0;
    std::int16_t cl = 0;
    bool operator==(const NodeMaterial&) const = default;
};

// A new box node of shape `code`, l long, w deep, h high; st and `flags` are kept with the node
// and change nothing of its shape. Answers the handle, or 0 when no handle is left.
MORVI_BRIDGE_API std::int32_t Create3D1(std::int32_t code, std::int32_t l, std::int32_t w,
                                        std::int32_t h, std::int32_t st, std::int32_t flags);

// Frees the node and every node attached under it, and takes it off the node it hangs under.
MORVI_BRIDGE_API std::int32_t Destroy3D(std::int32_t node);

// Turns the points about the z axis through the origin by the angle whose sine and cosine are
// given (a positive sine turns x towards y), then moves them by (dx, dy, dz). Sine 0 and cosine
// 1 only move; a zero move only turns.
MORVI_BRIDGE_API std::int32_t T3dMovePointsTo(std::int32_t node, std::int32_t dx, std::int32_t dy,
                                              std::int32_t dz, double sine, double cosine);

// Turns the normals about the z axis as T3dMovePointsTo turns the points.
MORVI_BRIDGE_API std::int32_t T3dRotateNormals(std::int32_t node, double sine, double cosine);

// Multiplies every point, or every normal, per axis; (-1, 1, 1) mirrors x.
MORVI_BRIDGE_API std::int32_t T3dMultPointsTo(std::int32_t node, double fx, double fy, double fz);
MORVI_BRIDGE_API std::int32_t T3dMultNormals(std::int32_t node, double fx, double fy, double fz);

// Reverses the order of every face's corners, so that faces stay outward after a mirror.
MORVI_BRIDGE_API std::int32_t T3dReversePoints(std::int32_t node);

// The node store as the construction library, the scenes and the host use it.

// Hangs `child` (with its subtree) under `parent`, taking it off the node it hung under before.
// Refused for unknown nodes, a node under itself and a node under one of its own subtree.
MORVI_BRIDGE_API std::int32_t AttachNode(std::int32_t child, std::int32_t parent);

// Adds the own geometry of `from` to `into`; `from` stays as it was.
MORVI_BRIDGE_API std::int32_t MergeNodeGeometry(std::int32_t from, std::int32_t into);

// Whether the handle names a live node.
MORVI_BRIDGE_API bool NodeExists(std::int32_t node);
// The number of live nodes.
MORVI_BRIDGE_API std::int32_t NodeCount();
// The node's own mesh (empty for an unknown handle).
MORVI_BRIDGE_API NodeMesh NodeOwnMesh(std::int32_t node);
// The meshes of the node and of its whole subtree, as one mesh.
MORVI_BRIDGE_API NodeMesh NodeTreeMesh(std::int32_t node);
// The nodes attached directly under the node, in the order they were attached.
MORVI_BRIDGE_API std::vector<std::int32_t> NodeChildren(std::int32_t node);
// The node the node hangs under; 0 for none or an unknown handle.
MORVI_BRIDGE_API std::int32_t NodeParent(std::int32_t node);
// The shape code the node was built with; 0 for an unknown handle.
MORVI_BRIDGE_API std::int32_t NodeCode(std::int32_t node);
// The product codes last applied to the node's materials.
MORVI_BRIDGE_API NodeMaterial NodeMaterialOf(std::int32_t node);
// Sets the product codes of the node's materials, for its whole subtree.
MORVI_BRIDGE_API std::int32_t SetNodeMaterial(std::int32_t node, const NodeMaterial& material);

// Drops every node (tests). Handles go on from where they were: none is ever given again.
MORVI_BRIDGE_API void ResetNodes();

} // namespace morvi
