#pragma once
// The folder chooser of the saw programs and the CutRite file: the caller puts the starting
// folder into Label2, shows the form modally and reads Tag: "CANCEL" when the user cancelled,
// "OK" when the user confirmed, Label2 then holding the folder chosen. The user picks a folder
// in the tree Dir1 or types one into Text1, and the last of the two wins: the folder the user
// makes current in the tree, or selects again there, by mouse or keyboard (Space included), is
// shown in Label2 and Text1; a folder typed is shown in Label2 and leaves no folder of the tree
// highlighted, until the next move or selection in the tree.
// The tree reads the disk in the background: until the user picks or types another folder, the
// folder it opened on stays selected and in view as the folders around it come in.
#include <QDialog>
#include <QString>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace analysis {

class OutputFolderChooser : public QDialog {
    Q_OBJECT
public:
    explicit OutputFolderChooser(QWidget* owner = nullptr);

    // Shows the folder (a Windows-style or local path) in Label2 and Text1 and selects it in the
    // tree.
    void SetFolder(const QString& folder);
    const QString& Tag() const { return tag_; }

    QLabel* Label2;        // the folder chosen
    QTreeView* Dir1;       // the folders of the disk
    QLineEdit* Text1;      // a folder typed
    QPushButton* Command1; // "OK"
    QPushButton* Command2; // "Άκυρο"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Choose(const QModelIndex& folder);
    void FollowOpened();
    void ShowOpened();

    QFileSystemModel* folders_;
    QString opened_;           // the local path of the folder opened on; "" once the user moved
    bool showPending_ = false; // a ShowOpened is queued
    QString tag_ = QStringLiteral("CANCEL");
};

} // namespace analysis
