/*
 * A fixed-size progress window with two caller-set text lines, a bar from 0 to 100 and a
 * percentage label under it. SetProgress moves the bar and the label together, and reject() is
 * empty, so Esc does not close it.
 */
#include "analysis/foundation/forms/VordReadLabel.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/foundation/forms/SetFormFonts.h"

namespace analysis {

// Both text labels start with the placeholder "Label1" until the user of the window sets them.
VordReadLabel::VordReadLabel(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(QStringLiteral("Label1"), this)),
      Label2(new QLabel(QStringLiteral("Label1"), this)), Picture1(new QProgressBar(this)),
      Label3(new QLabel(QStringLiteral("0%"), this)) {
    setObjectName(QStringLiteral("VordReadLabel"));
    setWindowTitle(QStringLiteral("Vord - Ανάγνωση ..."));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setRange(0, 100);
    Picture1->setValue(0);
    // The bar's own text is hidden because Label3 shows the percentage.
    Picture1->setTextVisible(false);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Picture1);
    layout->addWidget(Label3);
    // SetFixedSize makes the window take its layout's size hint and stops resizing, while
    // setMinimumWidth below keeps it at least 320 pixels wide.
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed border
    setMinimumWidth(320);

    SetFormFonts(this, QStringLiteral("Arial Greek"), 8.5, kBoldKeep);
}

void VordReadLabel::SetProgress(int percent) {
    // Out-of-range input is clamped, so 130 shows as 100% and -5 as 0%, and the bar and the label
    // always agree.
    const int shown = std::clamp(percent, 0, 100);
    Picture1->setValue(shown);
    Label3->setText(QString::number(shown) + QStringLiteral("%"));
}

} // namespace analysis
