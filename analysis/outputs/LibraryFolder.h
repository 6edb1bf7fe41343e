#pragma once
// The folder that holds the analysis plug-in library itself: where the order list is offered,
// and where the output folder choice starts when no folder is remembered or the remembered one
// cannot be examined.
#include <string>
#include <string_view>

namespace analysis {

// The library's folder as a local path, without a closing separator.
const std::string& LibraryFolder();

// Test hook: the folder to answer instead; an empty text goes back to the real one.
void SetLibraryFolderForTests(std::string_view folder);

} // namespace analysis
