#pragma once

namespace hosts {

// Sends every large block (pixel buffers, decoded pictures, sound data) to its
// own mapping, so that freeing it gives the memory back at once. The C
// library's default raises that bar each time such a block is freed, after
// which a screen's pictures land in the main heap, and the holes they leave as
// screens come and go keep the process growing cupcake after cupcake though
// nothing is kept. Call it first thing in main.
void keepLargeBlocksOutOfTheHeap();

}  // namespace hosts
