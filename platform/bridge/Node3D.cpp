/*
 * Keeps every 3D node in one mutex-guarded map keyed by handle; each node owns a mesh of points,
 * normals and quad faces that index them, a material, and links to its parent and children.
 * Create3D1 makes a box node and AttachNode builds the tree. The T3d transforms and
 * SetNodeMaterial act on a whole subtree, and Destroy3D removes one. Handles grow from 1, so 0
 * never names a node; it stands for "no parent" and for failure.
 */
#include "platform/bridge/Node3D.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace morvi {
namespace {

// A parent of 0 marks a root; children keep the order in which they were attached, and Subtree
// follows that order.
struct Node {
    std::int32_t code = 0;
    NodeMesh mesh;
    NodeMaterial material;
    std::int32_t parent = 0;
    std::vector<std::int32_t> children;
};

struct NodeStore {
    std::mutex lock;
    std::unordered_map<std::int32_t, Node> nodes;
    std::int32_t lastHandle = 0;
};

NodeStore& Store() {
    static NodeStore store;
    return store;
}

Node* Find(NodeStore& store, std::int32_t handle) {
    auto it = store.nodes.find(handle);
    return it == store.nodes.end() ? nullptr : &it->second;
}

// The node and every node under it, the node first.
std::vector<Node*> Subtree(NodeStore& store, std::int32_t handle) {
    std::vector<Node*> found;
    std::vector<std::int32_t> pending{handle};
    // Children are pushed in reverse onto a stack so they pop in their own order, which gives a
    // preorder: for root 1 with children 2 and 3, and 4 under 2, the order is 1, 2, 4, 3.
    while (!pending.empty()) {
        Node* node = Find(store, pending.back());
        pending.pop_back();
        if (node == nullptr)
            continue;
        found.push_back(node);
        pending.insert(pending.end(), node->children.rbegin(), node->children.rend());
    }
    return found;
}

void AddFace(NodeMesh& mesh, const std::array<NodePoint, 4>& corners, NodePoint normal) {
    // Indexes start at the current point count, so each face refers to its own four new points; a
    // box ends up with 24 points, four per face, each carrying that face's normal.
    auto first = static_cast<std::int32_t>(mesh.points.size());
    for (const NodePoint& corner : corners) {
        mesh.points.push_back(corner);
        mesh.normals.push_back(normal);
    }
    mesh.faces.push_back({first, first + 1, first + 2, first + 3});
}

NodeMesh Box(double l, double w, double h) {
    // min and max place the box between 0 and each size whatever the size's sign: l = -5 spans x
    // from -5 to 0, so each face's normal still points away from the box.
    const double x0 = std::min(0.0, l), x1 = std::max(0.0, l);
    const double y0 = std::min(0.0, w), y1 = std::max(0.0, w);
    const double z0 = std::min(0.0, h), z1 = std::max(0.0, h);
    NodeMesh mesh;
    AddFace(mesh, {{{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}}, {-1, 0, 0});
    AddFace(mesh, {{{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}}, {1, 0, 0});
    AddFace(mesh, {{{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}}, {0, -1, 0});
    AddFace(mesh, {{{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}}, {0, 1, 0});
    AddFace(mesh, {{{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}}, {0, 0, -1});
    AddFace(mesh, {{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}}, {0, 0, 1});
    return mesh;
}

void Append(NodeMesh& into, const NodeMesh& from) {
    // Face corners are shifted by the number of points already present: appending a 24-point box
    // to a 24-point mesh moves its corner 0 to 24.
    auto offset = static_cast<std::int32_t>(into.points.size());
    into.points.insert(into.points.end(), from.points.begin(), from.points.end());
    into.normals.insert(into.normals.end(), from.normals.begin(), from.normals.end());
    for (NodeFace face : from.faces) {
        for (std::int32_t& corner : face)
            corner += offset;
        into.faces.push_back(face);
    }
}

NodePoint Turn(NodePoint p, double sine, double cosine) {
    // Rotates about the z axis by the angle whose sine and cosine are given, leaving z unchanged;
    // with sine 1 and cosine 0, (1, 0, 0) becomes (0, 1, 0).
    return {p.x * cosine - p.y * sine, p.x * sine + p.y * cosine, p.z};
}

// Runs `change` on every node of the subtree under the store's lock; 0 for an unknown node.
template <class Change> std::int32_t ForSubtree(std::int32_t handle, Change change) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    if (Find(store, handle) == nullptr)
        return 0;
    for (Node* node : Subtree(store, handle))
        change(*node);
    return 1;
}

} // namespace

std::int32_t Create3D1(std::int32_t code, std::int32_t l, std::int32_t w, std::int32_t h,
                       std::int32_t /*st*/, std::int32_t /*flags*/) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    // At the int32 maximum no handle is left: 0 is answered and the counter never wraps.
    if (store.lastHandle == std::numeric_limits<std::int32_t>::max())
        return 0;
    std::int32_t handle = ++store.lastHandle;
    Node& node = store.nodes[handle];
    node.code = code;
    // The integer sizes become a box from the origin; st and flags are not read.
    node.mesh = Box(l, w, h);
    return handle;
}

std::int32_t Destroy3D(std::int32_t handle) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    Node* node = Find(store, handle);
    if (node == nullptr)
        return 0;
    // The node leaves its parent's list first, so no parent keeps a handle that no longer names a
    // node.
    if (Node* parent = Find(store, node->parent)) {
        std::erase(parent->children, handle);
    }
    std::vector<std::int32_t> pending{handle};
    while (!pending.empty()) {
        std::int32_t current = pending.back();
        pending.pop_back();
        auto it = store.nodes.find(current);
        if (it == store.nodes.end())
            continue;
        pending.insert(pending.end(), it->second.children.begin(), it->second.children.end());
        store.nodes.erase(it);
    }
    return 1;
}

std::int32_t T3dMovePointsTo(std::int32_t node, std::int32_t dx, std::int32_t dy, std::int32_t dz,
                             double sine, double cosine) {
    // Each point is turned about z first and then moved; (1, 0, 0) with sine 1, cosine 0 and dx 10
    // becomes (10, 1, 0). Normals are left to T3dRotateNormals.
    return ForSubtree(node, [&](Node& member) {
        for (NodePoint& p : member.mesh.points) {
            p = Turn(p, sine, cosine);
            p.x += dx;
            p.y += dy;
            p.z += dz;
        }
    });
}

std::int32_t T3dRotateNormals(std::int32_t node, double sine, double cosine) {
    return ForSubtree(node, [&](Node& member) {
        for (NodePoint& n : member.mesh.normals)
            n = Turn(n, sine, cosine);
    });
}

std::int32_t T3dMultPointsTo(std::int32_t node, double fx, double fy, double fz) {
    return ForSubtree(node, [&](Node& member) {
        // Each axis is scaled on its own; a negative factor mirrors the points but leaves face
        // order and normals as they were, which T3dReversePoints and T3dMultNormals change on
        // their own.
        for (NodePoint& p : member.mesh.points)
            p = {p.x * fx, p.y * fy, p.z * fz};
    });
}

std::int32_t T3dMultNormals(std::int32_t node, double fx, double fy, double fz) {
    return ForSubtree(node, [&](Node& member) {
        for (NodePoint& n : member.mesh.normals)
            n = {n.x * fx, n.y * fy, n.z * fz};
    });
}

std::int32_t T3dReversePoints(std::int32_t node) {
    return ForSubtree(node, [](Node& member) {
        // Reversing each face's corner order flips its winding: (0, 1, 2, 3) becomes (3, 2, 1, 0).
        for (NodeFace& face : member.mesh.faces)
            std::reverse(face.begin(), face.end());
    });
}

std::int32_t AttachNode(std::int32_t child, std::int32_t parent) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    Node* childNode = Find(store, child);
    Node* parentNode = Find(store, parent);
    if (childNode == nullptr || parentNode == nullptr)
        return 0;
    // A parent inside the child's own subtree is refused, the child itself included; this keeps
    // the links a tree, so Subtree and Destroy3D never loop.
    for (Node* member : Subtree(store, child)) {
        if (member == parentNode)
            return 0; // the parent would hang under itself
    }
    // A node already attached elsewhere is first taken from its former parent, so it is listed
    // under one parent only.
    if (Node* former = Find(store, childNode->parent))
        std::erase(former->children, child);
    childNode->parent = parent;
    parentNode->children.push_back(child);
    return 1;
}

std::int32_t MergeNodeGeometry(std::int32_t from, std::int32_t into) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    Node* fromNode = Find(store, from);
    Node* intoNode = Find(store, into);
    // Merging a node into itself is refused. Only the meshes are joined; the source node keeps its
    // own mesh and children.
    if (fromNode == nullptr || intoNode == nullptr || fromNode == intoNode)
        return 0;
    Append(intoNode->mesh, fromNode->mesh);
    return 1;
}

bool NodeExists(std::int32_t node) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    return Find(store, node) != nullptr;
}

std::int32_t NodeCount() {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    return static_cast<std::int32_t>(store.nodes.size());
}

NodeMesh NodeOwnMesh(std::int32_t node) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    const Node* found = Find(store, node);
    return found == nullptr ? NodeMesh{} : found->mesh;
}

// The subtree's meshes are joined in preorder, with indexes shifted per node; an unknown node
// gives an empty mesh.
NodeMesh NodeTreeMesh(std::int32_t node) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    NodeMesh mesh;
    for (const Node* member : Subtree(store, node))
        Append(mesh, member->mesh);
    return mesh;
}

std::vector<std::int32_t> NodeChildren(std::int32_t node) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    const Node* found = Find(store, node);
    return found == nullptr ? std::vector<std::int32_t>{} : found->children;
}

std::int32_t NodeParent(std::int32_t node) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    const Node* found = Find(store, node);
    return found == nullptr ? 0 : found->parent;
}

std::int32_t NodeCode(std::int32_t node) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    const Node* found = Find(store, node);
    return found == nullptr ? 0 : found->code;
}

NodeMaterial NodeMaterialOf(std::int32_t node) {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    const Node* found = Find(store, node);
    return found == nullptr ? NodeMaterial{} : found->material;
}

std::int32_t SetNodeMaterial(std::int32_t node, const NodeMaterial& material) {
    // The material reaches the subtree as it stands now; children attached later keep the material
    // they had.
    return ForSubtree(node, [&](Node& member) { member.material = material; });
}

void ResetNodes() {
    auto& store = Store();
    std::lock_guard guard(store.lock);
    // lastHandle is kept, so handles given after a reset still never repeat earlier ones.
    store.nodes.clear();
}

} // namespace morvi
