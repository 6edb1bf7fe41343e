/*
 * Builds the carcass-type picker as an icon list filled from kCarcassTypeItems, where each item
 * keeps its type key under Qt::UserRole and its picture key under kPictureKeyRole, and each
 * picture is also kept in ImageList1_ for Picture(). "Επιλογή" or a double click turns the
 * selected position into the tag and accepts. "Επιστροφή", Escape and the frame all go through
 * reject(), which sets the cancel tag.
 */
#include "wardrobe/generator/forms/Brimo_ChooseType.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "wardrobe/generator/CarcassTypeChoice.h"
#include "wardrobe/generator/forms/BrimoPictures.h"

namespace wardrobe {

namespace {

// The role that holds each item's picture key, beside its type key under Qt::UserRole.
constexpr int kPictureKeyRole = Qt::UserRole + 1;

} // namespace

Brimo_ChooseType::Brimo_ChooseType(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Brimo_ChooseType"));
    setWindowTitle(QStringLiteral("Επιλογή τύπου"));

    BrimoTypeView_ = new QListWidget(this);
    BrimoTypeView_->setObjectName(QStringLiteral("BrimoTypeView"));
    BrimoTypeView_->setViewMode(QListView::IconMode);
    BrimoTypeView_->setFlow(QListView::LeftToRight);
    BrimoTypeView_->setResizeMode(QListView::Adjust);
    BrimoTypeView_->setMovement(QListView::Static);
    BrimoTypeView_->setIconSize(QSize(96, 120));
    // Wide enough for four items of 116 pixels side by side plus 8 pixels of margin.
    BrimoTypeView_->setMinimumSize(4 * 116 + 8, 170);
    for (const CarcassTypeItem& type : kCarcassTypeItems) {
        const QString pictureKey = QString::fromUtf8(type.Picture);
        // The picture is filed under its key first, so Picture(key) can answer it later and the
        // icon is built from the filed value.
        ImageList1_.insert(pictureKey, CarcassTypePicture(pictureKey));
        auto* item = new QListWidgetItem(QIcon(ImageList1_.value(pictureKey)),
                                         QString::fromUtf8(type.Text), BrimoTypeView_);
        item->setData(Qt::UserRole, QString::fromUtf8(type.Key));
        item->setData(kPictureKeyRole, pictureKey);
    }

    Command1_0_ = new QPushButton(QStringLiteral("Επιλογή"), this);
    Command1_0_->setObjectName(QStringLiteral("Command1_0"));
    // As the default button it takes Enter.
    Command1_0_->setDefault(true);
    Command1_1_ = new QPushButton(QStringLiteral("Επιστροφή"), this);
    Command1_1_->setObjectName(QStringLiteral("Command1_1"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1_0_);
    buttons->addWidget(Command1_1_);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed window
    layout->addWidget(BrimoTypeView_);
    layout->addLayout(buttons);

    connect(Command1_0_, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1_, &QPushButton::clicked, this, [this] { Command1_Click(1); });
    // A double click takes the item the same way as "Επιλογή".
    connect(BrimoTypeView_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem*) { Command1_Click(0); });
}

// A position outside 1 to count leaves the selection as it stands; position 1 selects row 0.
void Brimo_ChooseType::SelectItem(int position) {
    if (position >= 1 && position <= BrimoTypeView_->count()) {
        BrimoTypeView_->setCurrentRow(position - 1);
    }
}

// Empty when no item is current; SelectedText below follows the same rule.
QString Brimo_ChooseType::SelectedPictureKey() const {
    const QListWidgetItem* item = BrimoTypeView_->currentItem();
    return item != nullptr ? item->data(kPictureKeyRole).toString() : QString();
}

QString Brimo_ChooseType::SelectedText() const {
    const QListWidgetItem* item = BrimoTypeView_->currentItem();
    return item != nullptr ? item->text() : QString();
}

void Brimo_ChooseType::Command1_Click(int index) {
    if (index == 0) {
        // currentRow() is -1 with nothing selected, giving position 0, so the dialog stays open
        // with its tag unchanged; the third item gives row 2, position 3 and CarcassTypeTag(3).
        const int position = BrimoTypeView_->currentRow() + 1;
        if (position < 1) {
            return; // nothing selected: nothing to take
        }
        tag_ = QString::fromStdString(CarcassTypeTag(position));
        // The tag is set before accept() so that the caller can read it once the dialog hides.
        accept();
        return;
    }
    // "Επιστροφή" goes through the reject override so it sets the same cancel tag as Escape and
    // the frame.
    reject();
}

void Brimo_ChooseType::reject() {
    tag_ = QString::fromUtf8(kCancelTag);
    // The tag is set before the base reject hides the dialog.
    QDialog::reject();
}

} // namespace wardrobe
