/*
 * A modal editor dialog that rebuilds the wardrobe's object nodes when it is made. It shows the
 * part count, a doors check box and three buttons. Each button stores its tag and hides the
 * dialog, and Unload copies the check box into ShowDoorsFlag. tag_ stays "CANCEL" when no button
 * was pressed, as when the frame is closed.
 */
#include "wardrobe/plugin/forms/BrimoMainFrm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjNodes.h"

namespace wardrobe {

BrimoMainFrm::BrimoMainFrm(QWidget* parent) : QDialog(parent) {
    setObjectName("BrimoMainFrm");
    setWindowTitle(QString::fromUtf8("Ντουλάπα"));
    // Existing nodes are destroyed before CreateAllObjNodes(0), so the build starts from none.
    DestroyAllObjNodes();
    CreateAllObjNodes(0);

    auto* layout = new QVBoxLayout(this);
    auto* parts = new QLabel(QString::fromUtf8("Τεμάχια: %1").arg(DesignObjects().Count()), this);
    parts->setObjectName("Label1");
    layout->addWidget(parts);
    ShowDoorsFL_ = new QCheckBox(QString::fromUtf8("Πόρτες"), this);
    ShowDoorsFL_->setObjectName("ShowDoorsFL");
    ShowDoorsFL_->setChecked(true);
    layout->addWidget(ShowDoorsFL_);
    auto* buttons = new QHBoxLayout;
    // The three arrays are parallel by index. For example, index 1 gives the button "Command1_1",
    // the text for Back and the tag "BACK".
    const char* names[] = {"Command1_0", "Command1_1", "Command1_2"};
    const char* texts[] = {"OK", "Πίσω", "Άκυρο"};
    const char* tags[] = {"OK", "BACK", "CANCEL"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(texts[i]), this);
        button->setObjectName(names[i]);
        const QString tag = tags[i];
        // The tag is captured by value, because the loop's local QString is gone by the time a
        // click happens.
        connect(button, &QPushButton::clicked, this, [this, tag] { Leave(tag); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
}

void BrimoMainFrm::Leave(const QString& tag) {
    tag_ = tag;
    // hide() ends a running exec(), so the caller regains control with tag_ already set.
    hide();
}

void BrimoMainFrm::Unload() {
    // The check box starts checked, so the flag is 1 unless the user cleared it. This only takes
    // effect when the caller calls Unload.
    ShowDoorsFlag() = std::int32_t{ShowDoorsFL_->isChecked() ? 1 : 0};
}

} // namespace wardrobe
