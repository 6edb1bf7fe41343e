#pragma once
// Fails a test whose modal window nobody answers, and closes that window, so one forgotten
// answer costs a minute and a clear message instead of hanging the whole test program.

#include <chrono>

class QObject;

// Watches the application's modal windows from a timer of the main thread (it fires inside a
// window's own event loop too). A modal window that stays on top for `patience` fails the
// running test with its caption and is rejected. Deleting the returned object ends the watch.
QObject* InstallModalWatchdog(std::chrono::milliseconds patience = std::chrono::seconds(60));
