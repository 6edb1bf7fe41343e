#pragma once
// Widgets as windows of the session (platform/session/WindowHandles.h): the host registers its
// main window, and any library of the process then enables and focuses it by its handle.
#include "platform/session/WindowHandles.h"

class QWidget;

namespace morvi {

// Registers the widget and gives its handle (the one it has when it is registered already); a
// nullptr registers a plain window. The handle names nothing once the widget is destroyed.
WindowHandle RegisterWindow(QWidget* widget);

} // namespace morvi
