// Reading a settings store of 4,000 keys, as the remembered answers of many catalogues and
// analyses fill it: the .reg text parsed into keys, and the store loaded from its file with a
// key opened and its value read.
#include "platform/registry/RegFile.h"
#include "platform/registry/Registry.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using morvi::ParseRegFile;
using morvi::RegCloseKey;
using morvi::RegFileContents;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegQueryString;
using morvi::RegRead;
using morvi::ResetRegistry;

namespace {

constexpr int kKeys = 4000;

// Keys spread over 40 catalogue subkeys: n = 41 gives Κατάλογος1\Ερώτηση41.
std::string Subkey(int n) {
    return "Software\\Quellmar\\Morvi7\\VordSetQuest\\Κατάλογος" + std::to_string(n % 40) +
           "\\Ερώτηση" + std::to_string(n);
}

// Each key gets a string value and a dword value; n % 10 is a single digit, so the dword always
// has eight hex digits.
std::string StoreText() {
    std::string text = "Windows Registry Editor Version 5.00\n\n";
    for (int n = 0; n < kKeys; ++n) {
        text += "[HKEY_CURRENT_USER\\" + Subkey(n) + "]\n";
        text += "\"Απάντηση\"=\"MD" + std::to_string(n % 7) + "CT1CL" + std::to_string(n % 13) +
                "IDX0\"\n\"Count\"=dword:0000000" + std::to_string(n % 10) + "\n\n";
    }
    return text;
}

void BM_ParseRegFile4000Keys(benchmark::State& state) {
    const std::string text = StoreText();
    for (auto _ : state) {
        RegFileContents contents = ParseRegFile(text);
        benchmark::DoNotOptimize(contents.keys.data());
        // The parser has to return every key on each pass.
        if (contents.keys.size() != kKeys)
            state.SkipWithError("keys lost");
    }
    state.counters["keys"] = kKeys;
}
BENCHMARK(BM_ParseRegFile4000Keys)->Unit(benchmark::kMillisecond);

void BM_RegistryLoad4000Keys(benchmark::State& state) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("registry-bench-" + std::to_string(getpid()) + ".reg");
    std::ofstream(file, std::ios::binary) << StoreText();
    // Points the registry at the file just written.
    setenv("MORVI_REGISTRY", file.c_str(), 1);
    int n = 0;
    for (auto _ : state) {
        // The reset comes before each open, so each iteration times the load from the file as well
        // as the open and the read.
        ResetRegistry();
        RegKey key = 0;
        std::string value;
        // The name is asked in lower case while the file writes it capitalised, so the read relies
        // on value names matching without regard to case.
        if (!RegOpenKey(RegHive::CurrentUser, Subkey(n), key) ||
            RegQueryString(key, "απάντηση", value) != RegRead::Ok)
            state.SkipWithError("value lost");
        RegCloseKey(key);
        // 997 shares no factor with 4,000, so the keys opened cycle through all of them: 0, 997,
        // 1994, 2991, 3988, 985.
        n = (n + 997) % kKeys;
    }
    state.counters["keys"] = kKeys;
    // Clears the loaded store and the environment variable, then deletes the file.
    ResetRegistry();
    unsetenv("MORVI_REGISTRY");
    std::filesystem::remove(file);
}
BENCHMARK(BM_RegistryLoad4000Keys)->Unit(benchmark::kMillisecond);

} // namespace
