/*
 * Keeps the folder paths in the common record; SetDataFolders rebuilds them all from the
 * registry's main folder.
 */
#include "common/DataFolders.h"

#include "common/CommonState.h"

#include "common/CatalogueLookups.h"

namespace morvi {

DataFoldersState& DataFolders() {
    return Common().dataFolders;
}

void ResetDataFolders() {
    DataFolders() = DataFoldersState{};
}

void SetDataFolders() {
    DataFoldersState& folders = DataFolders();
    // GetHostMainFolder always ends in a backslash, so each subfolder is appended without a
    // separator.
    folders.HostMainFolder = GetHostMainFolder();
    folders.Archive = folders.HostMainFolder + "archive\\";
    folders.Files = folders.HostMainFolder + "files\\";
    folders.Pictures = folders.HostMainFolder + "pic3d\\";
    folders.SketchLibrary = folders.HostMainFolder + "Files\\rull.lib";
}

} // namespace morvi
