#pragma once
// The host's bridge library as the plug-ins call it: host-command call, transfer buffers, the
// current catalogue, 3D nodes and their construction parameters and materials. The scene calls
// of the same library are in platform/scene (the one place that draws with OpenGL).
#include "platform/bridge/ConstructionParams.h"
#include "platform/bridge/CurrentCatalog.h"
#include "platform/bridge/HostCommandCall.h"
#include "platform/bridge/Node3D.h"
#include "platform/bridge/TransferBuffer.h"

namespace morvi {} // namespace morvi
