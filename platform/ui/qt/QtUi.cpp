#include "platform/ui/qt/QtUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace morvi {

namespace {

struct ButtonSpec {
    MsgResult result;
    const char* text;
    QMessageBox::ButtonRole role;
};

const ButtonSpec kOk{MsgResult::Ok, "OK", QMessageBox::AcceptRole};
const ButtonSpec kCancel{MsgResult::Cancel, "Άκυρο", QMessageBox::RejectRole};
const ButtonSpec kYes{MsgResult::Yes, "Ναι", QMessageBox::YesRole};
const ButtonSpec kNo{MsgResult::No, "Όχι", QMessageBox::NoRole};
const ButtonSpec kRetry{MsgResult::Retry, "Επανάληψη", QMessageBox::AcceptRole};

// What a title bar takes to show a title whole: the title, in bold as title bars show it, beside
// the window's icon and its three buttons, each about as wide as the bar is high, and the gaps.
int TitleBarWidth(const QWidget& window, const QString& title) {
    QFont font = window.font();
    font.setBold(true);
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(title) + 6 * bar;
}

// The input box wide enough for its title and the text it proposes (a path, say), within the
// screen: its field takes the text, and no less than the title.
void WidenToShow(QInputDialog& dialog, const QString& text) {
    auto* edit = dialog.findChild<QLineEdit*>();
    if (edit == nullptr)
        return;
    const QFontMetrics metrics = edit->fontMetrics();
    int wanted = metrics.horizontalAdvance(text) + 4 * metrics.averageCharWidth();
    wanted = std::max(wanted, TitleBarWidth(dialog, dialog.windowTitle()));
    if (const QScreen* screen = dialog.screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 4 / 5);
    edit->setMinimumWidth(std::max(edit->minimumWidth(), wanted));
}

std::vector<ButtonSpec> ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok:
        return {kOk};
    case MsgButtons::OkCancel:
        return {kOk, kCancel};
    case MsgButtons::YesNo:
        return {kYes, kNo};
    case MsgButtons::YesNoCancel:
        return {kYes, kNo, kCancel};
    case MsgButtons::RetryCancel:
        return {kRetry, kCancel};
    }
    return {kOk};
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QString BoxTitle(const std::string& title) {
    if (title.empty())
        return QApplication::applicationName();
    return QString::fromStdString(title);
}

// Message texts break lines with a carriage return, alone or before a line feed, as the
// original platform's boxes did; Qt breaks only on a line feed.
QString BoxText(const std::string& text) {
    QString out = QString::fromStdString(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

} // namespace

QWidget* DialogOwner() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

std::string MsgButtonObjectName(MsgResult result) {
    return "Msg" + MsgResultName(result);
}

MsgResult QtUi::MsgBox(const std::string& text, MsgButtons buttons, const std::string& title,
                       MsgIcon icon) {
    QMessageBox box(QtIcon(icon), BoxTitle(title), BoxText(text), QMessageBox::NoButton,
                    DialogOwner());
    std::vector<ButtonSpec> specs = ButtonsOf(buttons);
    std::vector<QPushButton*> added;
    for (const ButtonSpec& spec : specs) {
        QPushButton* button = box.addButton(QString::fromUtf8(spec.text), spec.role);
        button->setObjectName(QString::fromStdString(MsgButtonObjectName(spec.result)));
        added.push_back(button);
    }
    box.setDefaultButton(added.front());
    // Esc and the close box: Cancel where offered, else the last button (OK alone, or No).
    box.setEscapeButton(added.back());
    box.exec();
    for (std::size_t i = 0; i < added.size(); ++i) {
        if (box.clickedButton() == added[i])
            return specs[i].result;
    }
    return specs.back().result;
}

std::string QtUi::InputBox(const std::string& prompt, const std::string& title,
                           const std::string& defaultText) {
    QInputDialog dialog(DialogOwner());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(BoxTitle(title));
    dialog.setLabelText(BoxText(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    WidenToShow(dialog, dialog.textValue());
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QString::fromUtf8("Άκυρο"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

} // namespace morvi
