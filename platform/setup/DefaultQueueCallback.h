#pragma once
// The setup library's own answers to a file queue, asking the user through the ui service
// (Ui()) where the queue needs a decision:
// - NeedMedia: the disk is there when its first file is; else the box "Τοποθετήστε τον δίσκο
//   ..." (Retry / Cancel) until the file is found (DoIt) or the user cancels (Abort);
// - TargetNewer: the question "... Να αντικατασταθεί;" (Yes / No); only Yes replaces the newer
//   installed file, so an unattended run keeps it;
// - every other notification: DoIt, without a box.
// No progress window is shown.
#include "platform/setup/FileQueue.h"

namespace morvi {

class DefaultQueueCallback {
public:
    unsigned operator()(const FileNotification& notification) const;
};

} // namespace morvi
