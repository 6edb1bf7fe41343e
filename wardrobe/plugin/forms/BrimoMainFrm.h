#pragma once
// The editor's window as far as the life cycle needs it: the wardrobe's nodes built, and the
// way out: OK ("OK"), Back ("BACK") or Cancel ("CANCEL", also when the frame is closed), with the
// show-doors button (ShowDoorsFL) whose state the window leaves in ShowDoorsFlag.
#include <QDialog>
#include <QString>

class QCheckBox;

namespace wardrobe {

class BrimoMainFrm : public QDialog {
    Q_OBJECT
public:
    explicit BrimoMainFrm(QWidget* parent = nullptr);

    QString Tag() const { return tag_; }
    // Leaves ShowDoorsFlag as the show-doors button stands.
    void Unload();

private:
    void Leave(const QString& tag);

    QCheckBox* ShowDoorsFL_ = nullptr;
    QString tag_ = "CANCEL";
};

} // namespace wardrobe
