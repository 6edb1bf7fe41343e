/*
 * Makes a fresh folder under the system temporary folder with mkdtemp, and removes it with all its
 * contents on destruction, ignoring errors.
 */
#include "tests/support/TempDir.h"

#include <stdexcept>
#include <stdlib.h>

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "morvi-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
