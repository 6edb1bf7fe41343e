/*
 * Group box of three radio buttons, one per question frequency from kAskNextOccurrence to
 * kAskNextOrderSet. Each is stored in options_ at index frequency minus kAskNextOccurrence. The
 * buttons share one parent, so Qt's auto-exclusivity keeps at most one of them on.
 */
#include "analysis/dialogs/forms/QuestionFrequencyFrame.h"

#include "analysis/dialogs/QuestionFrequency.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace analysis {

QuestionFrequencyFrame::QuestionFrequencyFrame(int chosen, QWidget* parent)
    : QGroupBox(QString::fromUtf8(kQuestionFrequencyFrameCaption), parent) {
    setObjectName(QStringLiteral("Frame1"));
    auto* layout = new QVBoxLayout(this);
    // With frequencies 2 to 4, frequency 3 is created as "Option1_3" and stored in options_[1].
    for (int frequency = kAskNextOccurrence; frequency <= kAskNextOrderSet; ++frequency) {
        auto* option =
            new QRadioButton(QString::fromStdString(QuestionFrequencyCaption(frequency)), this);
        option->setObjectName(QStringLiteral("Option1_%1").arg(frequency));
        options_[frequency - kAskNextOccurrence] = option;
        layout->addWidget(option);
    }
    // A value that is no frequency leaves all three options off.
    Choose(chosen);
}

QRadioButton* QuestionFrequencyFrame::Option(int frequency) const {
    return IsQuestionFrequency(frequency) ? options_[frequency - kAskNextOccurrence] : nullptr;
}

int QuestionFrequencyFrame::Chosen() const {
    for (int frequency = kAskNextOccurrence; frequency <= kAskNextOrderSet; ++frequency) {
        // Option never returns null inside this range, so the dereference is covered by the loop
        // bounds.
        if (Option(frequency)->isChecked())
            return frequency;
    }
    // 0 when no option is on, for example after construction with an invalid chosen value.
    return 0;
}

void QuestionFrequencyFrame::Choose(int frequency) {
    if (QRadioButton* option = Option(frequency))
        option->setChecked(true);
}

} // namespace analysis
