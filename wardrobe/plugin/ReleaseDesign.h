#pragma once
// The end of every driver: the design's parts and areas are dropped. No node is destroyed: the
// nodes that went to the host are the host's.
namespace wardrobe {

void ReleaseDesign();

} // namespace wardrobe
