// Test main for programs that show real widgets: the QApplication lives for the whole run, and
// every test starts with an empty scripted session.
#include <QApplication>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tests/support/ModalWatchdog.h"
#include "tests/support/SessionPerTest.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace {

// Mesa's drivers keep a little memory for the life of the process and are unloaded when the
// application closes its display, before the leak check runs; the check would then report that
// memory with no owner. Keeping every loaded driver in place leaves it where it belongs.
void KeepGlDriversLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (name.ends_with("_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace
#endif

namespace {

// Qt gives up for good when its first connection to the X server fails. A shared virtual server
// can turn a client away for a moment while many test programs come and go, so the connection
// is tried here first, a few times, saying each time why it failed.
void WaitForXServer() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return;
    constexpr int attempts = 20;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        const int error = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
        if (error == 0)
            return;
        std::fprintf(stderr,
                     "X server %s refused the connection (xcb error %d, attempt %d of %d)\n",
                     display, error, attempt, attempts);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

} // namespace

int main(int argc, char** argv) {
    WaitForXServer();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SessionPerTest);
    InstallModalWatchdog();
    int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    KeepGlDriversLoaded();
#endif
    return result;
}
