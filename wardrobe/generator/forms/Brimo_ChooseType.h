#pragma once
// The carcass-type picker "Επιλογή τύπου": the four carcass types by their pictures. Its tag
// after it hides: the position ("1" to "4") of the type taken with "Επιλογή" or a double click,
// or "CANCEL" after "Επιστροφή" or when it is closed by its frame.
#include <QDialog>
#include <QMap>
#include <QPixmap>
#include <QString>

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace wardrobe {

class Brimo_ChooseType : public QDialog {
    Q_OBJECT
public:
    explicit Brimo_ChooseType(QWidget* parent = nullptr);

    // Selects the item at a position 1 to 4 (the current carcass type).
    void SelectItem(int position);

    const QString& Tag() const { return tag_; }
    // The picture of ImageList1 under a key, and the key and text of the selected item.
    QPixmap Picture(const QString& key) const { return ImageList1_.value(key); }
    QString SelectedPictureKey() const;
    QString SelectedText() const;

    void reject() override; // the frame and Escape: "CANCEL"

private:
    void Command1_Click(int index);

    QListWidget* BrimoTypeView_;
    QPushButton* Command1_0_;
    QPushButton* Command1_1_;
    QMap<QString, QPixmap> ImageList1_;
    QString tag_;
};

} // namespace wardrobe
