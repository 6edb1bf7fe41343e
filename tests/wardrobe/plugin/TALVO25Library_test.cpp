// libTALVO25.so as the host loads it: its exports found by name and answering through the root,
// with nothing escaping them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "platform/bridge/HostCommandCall.h"

namespace {

class TALVO25Library : public ::testing::Test {
protected:
    TALVO25Library() : handle_(dlopen(TALVO25_LIBRARY, RTLD_NOW | RTLD_LOCAL)) {}
    ~TALVO25Library() override {
        if (handle_ != nullptr)
            dlclose(handle_);
    }
    template <class Fn> Fn Export(const char* name) {
        return reinterpret_cast<Fn>(dlsym(handle_, name));
    }
    void* handle_;
};

TEST_F(TALVO25Library, ExportsTheNineOperationsOfTheInterface) {
    ASSERT_NE(handle_, nullptr) << dlerror();
    for (const char* name :
         {"KADGetToolDescription", "KADExecuteTool", "KADRequestData", "KADSetData", "KADXObjEdit",
          "KADXObjLoad", "KADXObjDel", "KADSetCommandFunc", "KADXObjExport2Vord"}) {
        EXPECT_NE(dlsym(handle_, name), nullptr) << name;
    }
    std::array<char, 100> text{};
    auto describe = Export<std::int32_t (*)(std::intptr_t, std::int32_t)>("KADGetToolDescription");
    EXPECT_EQ(describe(reinterpret_cast<std::intptr_t>(text.data()), 100), 1);
    EXPECT_EQ(std::string(text.data()), "ZOR - Brimo 25mm");
    EXPECT_EQ(Export<std::int32_t (*)()>("KADRequestData")(), 5);
}

// Without a host function the host refuses the record: the tool ends with 1 after its message.
TEST_F(TALVO25Library, AToolRunWithoutAHostEndsRefused) {
    ASSERT_NE(handle_, nullptr) << dlerror();
    EXPECT_EQ(Export<std::int32_t (*)()>("KADExecuteTool")(), 1);
}

// An export over a record it cannot read answers its failure value instead of throwing.
TEST_F(TALVO25Library, AFaultInsideAnExportAnswersItsFailureValue) {
    ASSERT_NE(handle_, nullptr) << dlerror();
    std::array<std::uint8_t, 244> record{};
    record[216] = 0x7f; // a buffer handle that names no buffer
    const auto address = reinterpret_cast<std::intptr_t>(record.data());
    EXPECT_EQ(
        Export<std::int32_t (*)(std::intptr_t, std::int16_t)>("KADXObjExport2Vord")(address, -1),
        0);
    EXPECT_EQ(Export<std::int32_t (*)(std::intptr_t)>("KADXObjLoad")(address), 0);
    EXPECT_EQ(Export<std::int32_t (*)(std::intptr_t)>("KADXObjEdit")(address), 1);
}

} // namespace
