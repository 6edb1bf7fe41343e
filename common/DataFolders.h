#pragma once
// The host's main folder and the folders built from it, from which the analysis takes its paths
// (Windows-style texts, each ending in a backslash but the sketch library; ToLocalPath of
// platform/paths makes local paths of them).
#include <string>

namespace morvi {

struct DataFoldersState {
    std::string HostMainFolder; // from GetHostMainFolder
    std::string Archive;        // + "archive\": the client index database
    std::string Files;          // + "files\": catalogue, print and sketch databases, report assets
    std::string Pictures;       // + "pic3d\": pictures of objects
    std::string SketchLibrary;  // + "Files\rull.lib": the 2D sketch library
};

// Module state: one per plug-in, kept for the library's life.
DataFoldersState& DataFolders();
void ResetDataFolders();

// Sets every folder from the host's main folder as the registry gives it now.
void SetDataFolders();

} // namespace morvi
