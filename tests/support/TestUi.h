#pragma once
// A scripted ui put in place of the real boxes for one test; it records every box shown and
// answers from its queue. The default ui is back when the test ends.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"

class TestUi : public morvi::ScriptedUi {
public:
    TestUi() { morvi::SetUi(this); }
    ~TestUi() override { morvi::SetUi(nullptr); }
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
