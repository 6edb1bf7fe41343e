#pragma once
// The host's bridge library as the plug-ins call it: host-command call, transfer buffers and the
// current catalogue.
#include "CurrentCatalog.h"
#include "HostCommandCall.h"
#include "TransferBuffer.h"
