/*
 * Tests SetFormFonts, which gives a widget and the controls within it one font family and size. It
 * can keep each control's bold, turn bold off, or turn it on. The Form struct builds a dialog
 * holding a bold label, a frame with a button inside, a tree and a second dialog owned by the
 * form. These cover nested controls and a child that is a window of its own. Applying the font to
 * one control changes only that control, and a null widget is ignored.
 */
#include "analysis/foundation/forms/SetFormFonts.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using analysis::kBoldKeep;
using analysis::kBoldOff;
using analysis::kBoldOn;
using analysis::SetFormFonts;

namespace {

// A form with a bold label, a button inside a frame, a tree, and a dialog it owns.
struct Form {
    QDialog form;
    // Each control is parented to the form, so Qt deletes it with the form.
    QLabel* label = new QLabel("Κατάλογος", &form);
    QGroupBox* frame = new QGroupBox("Frame1", &form);
    QPushButton* button = new QPushButton("Command1", frame);
    QTreeWidget* tree = new QTreeWidget(&form);
    // This owned dialog is a child object but a separate window, and must not receive the font.
    QDialog* owned = new QDialog(&form);

    Form() {
        // The label is made bold so that kBoldKeep can be seen to keep it.
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(label);
        layout->addWidget(frame);
        layout->addWidget(tree);
    }
};

// Each check prints the widget's class name, so a failure shows which control was wrong.
void ExpectFont(const QWidget* w, const QString& family, double size, bool bold) {
    EXPECT_EQ(w->font().family(), family) << w->metaObject()->className();
    EXPECT_DOUBLE_EQ(w->font().pointSizeF(), size) << w->metaObject()->className();
    EXPECT_EQ(w->font().bold(), bold) << w->metaObject()->className();
}

TEST(SetFormFonts, AFormAndEveryControlOnItKeepTheirBoldByDefault) {
    Form f;
    SetFormFonts(&f.form, "Arial Greek", 8.5, kBoldKeep);
    ExpectFont(&f.form, "Arial Greek", 8.5, false);
    ExpectFont(f.label, "Arial Greek", 8.5, true);
    // The button sits inside the frame, so nested controls are reached too.
    ExpectFont(f.frame, "Arial Greek", 8.5, false);
    ExpectFont(f.button, "Arial Greek", 8.5, false);
    ExpectFont(f.tree, "Arial Greek", 8.5, false);
    // another window owned by the form is not one of its controls
    EXPECT_NE(f.owned->font().family(), "Arial Greek");
}

TEST(SetFormFonts, BoldModeZeroAndOneSetBoldOffAndOn) {
    Form off;
    // kBoldOff clears even the label's bold, and kBoldOn below makes the plain button bold.
    SetFormFonts(&off.form, "Arial Greek", 8.5, kBoldOff);
    ExpectFont(off.label, "Arial Greek", 8.5, false);
    ExpectFont(off.button, "Arial Greek", 8.5, false);

    Form on;
    SetFormFonts(&on.form, "Arial Greek", 8.5, kBoldOn);
    ExpectFont(on.label, "Arial Greek", 8.5, true);
    ExpectFont(on.button, "Arial Greek", 8.5, true);
}

TEST(SetFormFonts, ASingleControlIsSetAlone) {
    Form f;
    SetFormFonts(&f.form, "Arial Greek", 8.5, kBoldKeep);
    // Only the tree changes, and the label and form keep the font set just before.
    SetFormFonts(f.tree, "Courier New Greek", 8.5, kBoldKeep);
    ExpectFont(f.tree, "Courier New Greek", 8.5, false);
    ExpectFont(f.label, "Arial Greek", 8.5, true);
    ExpectFont(&f.form, "Arial Greek", 8.5, false);
    // Passing null must do nothing; the test passes if nothing happens.
    SetFormFonts(nullptr, "Arial Greek", 8.5, kBoldKeep); // ignored
}

} // namespace
