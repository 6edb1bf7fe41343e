/*
 * Checks whether a number is one of the three question-frequency options and turns each option
 * into the caption it shows in the frame.
 */
#include "analysis/dialogs/QuestionFrequency.h"

namespace analysis {

bool IsQuestionFrequency(int value) {
    // A single range test is enough because the three enumerators are the consecutive values 2, 3
    // and 4.
    return value >= kAskNextOccurrence && value <= kAskNextOrderSet;
}

std::string QuestionFrequencyCaption(int frequency) {
    switch (frequency) {
    case kAskNextOccurrence:
        return "Ερώτηση στην επόμενη εμφάνιση";
    case kAskNextOrder:
        return "Ερώτηση στην επόμενη παραγγελία";
    case kAskNextOrderSet:
        return "Ερώτηση στο επόμενο σετ παραγγελιών";
    default:
        return {};
    }
}

} // namespace analysis
