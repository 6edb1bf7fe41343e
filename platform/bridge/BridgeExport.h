#pragma once
// The bridge library is one shared library for the whole process (the host and both plug-ins
// link it), so its operations are exported although the build hides symbols by default.
#define MORVI_BRIDGE_API __attribute__((visibility("default")))
