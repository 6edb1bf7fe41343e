// The test programs' watchdog: a modal window nobody answers fails the test and is closed.
#include "tests/support/ModalWatchdog.h"

#include <QMessageBox>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

void ShowUnansweredBox() {
    QMessageBox box(QMessageBox::Question, "Ερώτηση χωρίς απάντηση", "Συνέχεια;",
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName("ForgottenBox");
    box.exec();
}

TEST(ModalWatchdog, AnUnansweredModalWindowFailsTheTestAndIsClosed) {
    const std::unique_ptr<QObject> watchdog(InstallModalWatchdog(std::chrono::milliseconds(300)));
    EXPECT_NONFATAL_FAILURE(ShowUnansweredBox(), "\"Ερώτηση χωρίς απάντηση\"");
}

} // namespace
