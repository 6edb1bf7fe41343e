#pragma once
// The session library is one shared library for the whole process, like the bridge: the host and
// both plug-ins link it, so they read one queue of answers, write one record and know one set of
// window handles. Its operations are exported although the build hides symbols by default.
#define MORVI_SESSION_API __attribute__((visibility("default")))
