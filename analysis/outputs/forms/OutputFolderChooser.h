#pragma once
// The folder chooser of the saw programs and the CutRite file: the caller puts the starting
// folder into Label2, shows the form modally and reads Tag: "CANCEL" when the user cancelled,
// "OK" when the user confirmed, Label2 then holding the folder chosen. The user picks a folder
// in the tree Dir1 or types one into Text1.
#include <QDialog>
#include <QString>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace analysis {

class OutputFolderChooser : public QDialog {
    Q_OBJECT
public:
    explicit OutputFolderChooser(QWidget* owner = nullptr);

    // Shows the folder (a Windows-style or local path) in Label2 and selects it in the tree.
    void SetFolder(const QString& folder);
    const QString& Tag() const { return tag_; }

    QLabel* Label2;        // the folder chosen
    QTreeView* Dir1;       // the folders of the disk
    QLineEdit* Text1;      // a folder typed
    QPushButton* Command1; // "OK"
    QPushButton* Command2; // "Άκυρο"

private:
    QFileSystemModel* folders_;
    QString tag_ = QStringLiteral("CANCEL");
};

} // namespace analysis
