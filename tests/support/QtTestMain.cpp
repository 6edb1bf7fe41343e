// Test main for programs that show real widgets: the QApplication lives for the whole run, and
// every test starts with an empty scripted session.
#include <QApplication>
#include <gtest/gtest.h>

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

int main(int argc, char** argv) {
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
