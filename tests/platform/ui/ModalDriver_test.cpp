// The test helper that answers modal widgets: steps in order, nested boxes, and a clean
// failure instead of a hang.
#include "tests/support/ModalDriver.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A small modal form whose button asks a question in a message box of its own.
class AskingForm : public QDialog {
public:
    AskingForm() {
        setObjectName("AskingForm");
        auto* layout = new QVBoxLayout(this);
        auto* ask = new QPushButton("Ερώτηση", this);
        ask->setObjectName("Command1");
        layout->addWidget(ask);
        connect(ask, &QPushButton::clicked, this, [this] {
            QMessageBox box(QMessageBox::Question, "Τίτλος", "Συνέχεια;",
                            QMessageBox::Yes | QMessageBox::No, this);
            answer = box.exec();
            setProperty("Tag", answer == QMessageBox::Yes ? "OK" : "CANCEL");
            accept();
        });
    }
    int answer = 0;
};

} // namespace

TEST(ModalDriver, AnswersAFormAndTheBoxItOpensInOrder) {
    AskingForm form;
    std::vector<std::string> seen;
    ModalDriver driver;
    driver
        .NextNamed("AskingForm",
                   [&](QWidget* w) {
                       seen.push_back("form");
                       ModalDriver::Click(w, "Command1");
                   })
        .Next<QMessageBox>([&](QMessageBox* box) {
            seen.push_back(box->text().toStdString());
            box->button(QMessageBox::Yes)->click();
        });
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(seen, (std::vector<std::string>{"form", "Συνέχεια;"}));
    EXPECT_EQ(form.property("Tag").toString(), QString("OK"));
}

TEST(ModalDriver, AWidgetThatNeverShowsFailsTheTestAndClosesTheOpenOnes) {
    // The form opens but the box awaited inside it never does: the driver gives up, reports,
    // and closes the form so exec() returns.
    AskingForm form;
    int result = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver(200);
            driver.Next<QMessageBox>([](QMessageBox*) {});
            result = form.exec();
        },
        "QMessageBox did not show within 200 ms");
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(ModalDriver, StepsLeftWhenTheDriverEndsFailTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.NextNamed("VordChooseObject", [](QWidget*) {});
        },
        "VordChooseObject never showed");
}

TEST(ModalDriver, FindsButtonsByObjectNameOrText) {
    QWidget widget;
    auto* ok = new QPushButton("&OK", &widget);
    ok->setObjectName("Command1");
    auto* cancel = new QPushButton("Άκυρο", &widget);
    EXPECT_EQ(ModalDriver::FindButton(&widget, "Command1"), ok);
    EXPECT_EQ(ModalDriver::FindButton(&widget, "OK"), ok);
    EXPECT_EQ(ModalDriver::FindButton(&widget, "Άκυρο"), cancel);
    EXPECT_EQ(ModalDriver::FindButton(&widget, "Command2"), nullptr);
}
