#pragma once
// A scripted ui installed for one test: it answers from the session's queue and records every
// box in the session's record, both empty when it is made and again when it ends. No ui is
// installed once the test ends.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"

class TestUi : public morvi::ScriptedUi {
public:
    TestUi() {
        Clear();
        morvi::SetUi(this);
    }
    ~TestUi() override {
        morvi::SetUi(nullptr);
        Clear();
    }
    TestUi(const TestUi&) = delete;
    TestUi& operator=(const TestUi&) = delete;

    // The texts of the boxes shown so far, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts(Record().size());
        std::transform(Record().begin(), Record().end(), texts.begin(),
                       [](const morvi::ScriptedBox& box) { return box.text; });
        return texts;
    }
};
