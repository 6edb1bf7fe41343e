#pragma once
// How often a question of the analysis is asked again: the option the user leaves on in the
// frame "Συχνότητα ερώτησης" of the production-specification chooser and of the sub-structure
// items dialog. The numbers are the indexes of the options (Option1(2) to Option1(4)) and the
// question types of sub-structures.
#include <string>

namespace analysis {

enum QuestionFrequency : int {
    kAskNextOccurrence = 2, // "Ερώτηση στην επόμενη εμφάνιση": nothing is remembered
    kAskNextOrder = 3, // "Ερώτηση στην επόμενη παραγγελία": remembered for this order
    kAskNextOrderSet = 4, // "Ερώτηση στο επόμενο σετ παραγγελιών": remembered for all orders
};

inline constexpr const char* kQuestionFrequencyFrameCaption = "Συχνότητα ερώτησης";

// True for 2, 3 and 4.
bool IsQuestionFrequency(int value);

// The caption of an option; "" for a number that is no frequency.
std::string QuestionFrequencyCaption(int frequency);

} // namespace analysis
