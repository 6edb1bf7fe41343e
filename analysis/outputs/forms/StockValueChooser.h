#pragma once
// The list chooser of the stock-keeping file: the caller sets the caption, the prompt in Label1
// and the entries of List1, each with its item data, shows the form modally and reads Tag: the
// item data of the entry chosen ("OK" or a double-click), or "" when the form was closed
// without a choice ("Άκυρο", Esc or the close box).
#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QPushButton;

namespace analysis {

class StockValueChooser : public QDialog {
    Q_OBJECT
public:
    explicit StockValueChooser(QWidget* owner = nullptr);

    // Adds an entry to List1 carrying the item data given.
    void AddEntry(const QString& text, int itemData);
    const QString& Tag() const { return tag_; }

    QLabel* Label1;        // the prompt
    QListWidget* List1;    // the values
    QPushButton* Command1; // "OK"
    QPushButton* Command2; // "Άκυρο"

private:
    void Choose();

    QString tag_;
};

} // namespace analysis
