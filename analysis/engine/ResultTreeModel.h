#pragma once
// The result tree of the analysis window as plain data: nodes numbered in the order they were
// made (the root 1, each new node the next number; the print table's node paths are these
// numbers), each with its parent, key, caption, images and tag. The window's Qt tree only
// shows it: siblings in the order of their captions, as SortedChildren gives them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace analysis {

struct ResultTreeNode {
    std::int32_t Index = 0;  // 1-based, in the order of creation; never changes
    std::int32_t Parent = 0; // 0 for a node at the top (the root)
    std::int32_t Level = 0;  // 0 at the top, 1 for a child of the root, one more per step down
    bool Expanded = false;
    // The key is kept as OwnKey after the parent's key when it starts with it, else whole in
    // OwnKey; read it through ResultTreeModel::Key.
    bool KeyAfterParent = false;
    // The images, as places in the model's list of image names (read through
    // ResultTreeModel::Image and SelectedImage): a tree uses a handful of names.
    std::uint16_t ImageId = 0;
    std::uint16_t SelectedImageId = 0;
    std::optional<std::int32_t> Tag; // a material node's design object (work-list position)
    std::string OwnKey;
    std::string Text;
    std::vector<std::int32_t> Children; // in the order of creation
};

class ResultTreeModel {
public:
    void Clear();
    // Makes room for that many nodes in all, so that a tree filled to that size is laid out once.
    void Reserve(std::int32_t count);
    std::int32_t Count() const { return static_cast<std::int32_t>(nodes_.size()); }

    // The node of a 1-based index; nullptr when there is none.
    const ResultTreeNode* Node(std::int32_t index) const;
    ResultTreeNode* Node(std::int32_t index);
    // The index of the node under a key (letter case ignored); 0 when there is none.
    std::int32_t Find(std::string_view key) const;
    // The key of a node.
    std::string Key(const ResultTreeNode& node) const;
    // The image and the selected image of a node.
    const std::string& Image(const ResultTreeNode& node) const { return images_[node.ImageId]; }
    const std::string& SelectedImage(const ResultTreeNode& node) const {
        return images_[node.SelectedImageId];
    }

    // Adds a node under the parent (0: at the top) and answers its index. A key already in use
    // still gets its node, which Find then does not reach. A parent that does not exist answers
    // 0 and adds nothing.
    std::int32_t Add(std::int32_t parent, std::string_view key, std::string_view text,
                     std::string_view image, std::string_view selectedImage);

    // The children of a node (0: the nodes at the top) in display order: by caption, letter
    // case ignored, nodes of equal captions in the order of creation.
    std::vector<std::int32_t> SortedChildren(std::int32_t index) const;

    // The tree as text, one node a line in display order, indented by level: the caption, then
    // "  [image]" and the tag when it has one.
    std::string Describe() const;

private:
    std::vector<ResultTreeNode> nodes_;
    std::vector<std::int32_t> top_;
    // The index of the node whose key, folded, is `folded`; 0 when there is none.
    std::int32_t FindFolded(const std::string& folded) const;
    // The place of an image name in images_, added when new.
    std::uint16_t ImageId(std::string_view image);

    std::vector<std::string> images_;

    // Node indexes by the hash of their folded key: a node's own key is the only copy of it
    // kept.
    std::unordered_multimap<std::size_t, std::int32_t> byKey_;
};

} // namespace analysis
