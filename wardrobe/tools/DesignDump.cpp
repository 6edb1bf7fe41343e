// morvi-design-dump: prints a stored wardrobe design stream as text.
//
//   morvi-design-dump FILE
//
// FILE holds the bytes of the stream as the host keeps them in the object's transfer buffer
// ("-" reads them from the standard input). Messages of the reader go to the standard error;
// the exit status is 0 when the stream was read whole, 1 when it was refused, 2 on bad usage.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "common/TransValueStream.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/ui/UiService.h"
#include "wardrobe/model/DesignStream.h"
#include "wardrobe/model/DesignText.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/plugin/WardrobePlugin.h"

using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::MsgResult;
using morvi::ReadTransString;
using morvi::SetUi;
using morvi::StartTransStream;
using morvi::UiService;

namespace {

// Boxes become lines on the standard error, answered with their first button.
class ConsoleUi : public UiService {
public:
    MsgResult MsgBox(const std::string& text, MsgButtons buttons, const std::string& /*title*/,
                     MsgIcon /*icon*/) override {
        std::cerr << text << "\n";
        switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgResult::Yes;
        case MsgButtons::RetryCancel:
            return MsgResult::Retry;
        default:
            return MsgResult::Ok;
        }
    }
    std::string InputBox(const std::string& /*prompt*/, const std::string& /*title*/,
                         const std::string& defaultText) override {
        return defaultText;
    }
};

std::vector<char> ReadAll(std::istream& in) {
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: morvi-design-dump FILE   (FILE \"-\" for the standard input)\n";
        return 2;
    }
    const std::string name = argv[1];
    std::vector<char> bytes;
    if (name == "-") {
        bytes = ReadAll(std::cin);
    } else {
        std::ifstream file(name, std::ios::binary);
        if (!file) {
            std::cerr << "cannot open " << name << "\n";
            return 2;
        }
        bytes = ReadAll(file);
    }

    ConsoleUi console;
    SetUi(&console);
    wardrobe::WardrobePlugin::Root().Reset();
    wardrobe::InitDesignerData();
    const auto size = static_cast<std::int32_t>(bytes.size());
    const std::int32_t handle = InitTransBuffer(size);
    std::int32_t position = 0;
    Add2TransBuffer(size, position, bytes.data(), handle);

    StartTransStream(handle);
    const std::string tag = ReadTransString();
    std::cout << "Design stream \"" << tag << "\", " << size << " bytes\n";
    StartTransStream(handle);
    const bool loaded = wardrobe::LoadDesignFromBuffer();
    if (loaded) {
        std::cout << wardrobe::DesignText();
    }
    FreeTransBuffer(handle);
    SetUi(nullptr);
    return loaded ? 0 : 1;
}
