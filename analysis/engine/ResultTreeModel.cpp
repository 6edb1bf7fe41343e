/*
 * Holds the result tree as a flat vector of nodes with 1-based indexes. It also keeps the list of
 * top nodes, each node's children in insertion order, a hash index of case-folded keys and a
 * shared table of image names. Add links a node under its parent and may store only the part of
 * its key after the parent's key. Find looks keys up without regard to case. SortedChildren and
 * Describe walk the tree ordered by the folded caption text.
 */
#include "analysis/engine/ResultTreeModel.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <functional>

namespace analysis {

using morvi::FoldCase;

void ResultTreeModel::Clear() {
    nodes_.clear();
    top_.clear();
    byKey_.clear();
    images_.clear();
}

void ResultTreeModel::Reserve(std::int32_t count) {
    if (count > 0)
        nodes_.reserve(static_cast<std::size_t>(count));
}

const ResultTreeNode* ResultTreeModel::Node(std::int32_t index) const {
    // Index i lives at nodes_[i-1]; index 0 and indexes past the end give null.
    return index >= 1 && index <= Count() ? &nodes_[static_cast<std::size_t>(index) - 1] : nullptr;
}

ResultTreeNode* ResultTreeModel::Node(std::int32_t index) {
    return index >= 1 && index <= Count() ? &nodes_[static_cast<std::size_t>(index) - 1] : nullptr;
}

std::int32_t ResultTreeModel::FindFolded(const std::string& folded) const {
    // byKey_ holds only hashes, so each candidate is confirmed by rebuilding its full key and
    // folding it; this tells hash collisions apart.
    const auto [first, last] = byKey_.equal_range(std::hash<std::string>{}(folded));
    for (auto entry = first; entry != last; ++entry) {
        if (FoldCase(Key(*Node(entry->second))) == folded)
            return entry->second;
    }
    // 0 means not found, since indexes start at 1.
    return 0;
}

std::string ResultTreeModel::Key(const ResultTreeNode& node) const {
    // A shared key is rebuilt through the ancestors: a parent "A1" and a child key "A1B" store
    // OwnKey "B", and Key gives "A1B".
    if (!node.KeyAfterParent)
        return node.OwnKey;
    return Key(*Node(node.Parent)) + node.OwnKey;
}

// Each image name is stored once; its id is its position in images_, cast to 16 bits.
std::uint16_t ResultTreeModel::ImageId(std::string_view image) {
    const auto found = std::find(images_.begin(), images_.end(), image);
    if (found != images_.end())
        return static_cast<std::uint16_t>(found - images_.begin());
    images_.emplace_back(image);
    return static_cast<std::uint16_t>(images_.size() - 1);
}

std::int32_t ResultTreeModel::Find(std::string_view key) const {
    return FindFolded(FoldCase(key));
}

std::int32_t ResultTreeModel::Add(std::int32_t parent, std::string_view key, std::string_view text,
                                  std::string_view image, std::string_view selectedImage) {
    // A nonzero parent that does not exist rejects the node, and 0 is returned.
    if (parent != 0 && !Node(parent))
        return 0;
    ResultTreeNode node;
    node.Index = Count() + 1;
    node.Parent = parent;
    node.Level = parent == 0 ? 0 : Node(parent)->Level + 1;
    const std::string parentKey = parent == 0 ? std::string() : Key(*Node(parent));
    // The key is stored as a suffix only when the parent's key is nonempty and starts the child's
    // key; otherwise the whole key is kept.
    node.KeyAfterParent = !parentKey.empty() && key.starts_with(parentKey);
    node.OwnKey = std::string(node.KeyAfterParent ? key.substr(parentKey.size()) : key);
    node.Text = std::string(text);
    node.ImageId = ImageId(image);
    node.SelectedImageId = ImageId(selectedImage);
    const std::string folded = FoldCase(key);
    // Only the first node with a given folded key is indexed. A later duplicate still joins the
    // tree, but Find keeps returning the first node.
    if (FindFolded(folded) == 0)
        byKey_.emplace(std::hash<std::string>{}(folded), node.Index);
    (parent == 0 ? top_ : Node(parent)->Children).push_back(node.Index);
    nodes_.push_back(std::move(node));
    return Count();
}

std::vector<std::int32_t> ResultTreeModel::SortedChildren(std::int32_t index) const {
    const ResultTreeNode* node = Node(index);
    // An index with no node, 0 included, lists the top nodes.
    const std::vector<std::int32_t>& children = node ? node->Children : top_;
    std::vector<std::pair<std::string, std::int32_t>> byText;
    byText.reserve(children.size());
    for (std::int32_t child : children)
        byText.emplace_back(FoldCase(Node(child)->Text), child);
    // The stable sort keeps insertion order among equal folded texts.
    std::stable_sort(byText.begin(), byText.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::int32_t> sorted;
    sorted.reserve(byText.size());
    for (const auto& entry : byText)
        sorted.push_back(entry.second);
    return sorted;
}

std::string ResultTreeModel::Describe() const {
    std::string text;
    std::vector<std::int32_t> pending = SortedChildren(0);
    // pending works as a stack; it is reversed so the first sorted node pops first, giving a
    // depth-first, pre-order listing.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        const ResultTreeNode& node = *Node(pending.back());
        pending.pop_back();
        // Each line is indented two blanks per level, followed by the text and the image name in
        // brackets, then the Tag when it is set.
        text += std::string(static_cast<std::size_t>(node.Level) * 2, ' ') + node.Text + "  [" +
                Image(node) + "]";
        if (node.Tag)
            text += " " + std::to_string(*node.Tag);
        text += '\n';
        std::vector<std::int32_t> children = SortedChildren(node.Index);
        // Children are pushed in reverse so they pop in sorted order, all before the node's next
        // sibling.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return text;
}

} // namespace analysis
