/*
 * Runs the demo disk's Yelsetup as a child process in its windowless mode and checks what it
 * leaves on disk and in a registry file the test writes. FilesBelow turns a folder tree into
 * sorted relative names, so two trees compare as plain vectors. RunYelsetup starts the program and
 * returns its exit code with its standard output. The first test runs Yelsetup twice: without
 * answers it must refuse and create nothing, and with Ok it must copy the disk, except the
 * installer's own files, and add a Morvi7.ini. The second test gives a Main value of more than 500
 * characters and expects a stop that creates neither folder.
 */
#include "tests/support/TempDir.h"
#include "tests/support/TestRegistry.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Every file of a folder, relative to it, in name order.
std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    // Only regular files are kept, so a subfolder with nothing in it adds nothing to the listing.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), folder).string());
    }
    // The iterator's order is unspecified. Sorting lets two listings compare as equal vectors and
    // lets the test use binary_search on them.
    std::sort(files.begin(), files.end());
    return files;
}

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs the demo disk's Yelsetup without a window, with the registry file given.
ProgramRun RunYelsetup(const fs::path& registry, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The registry file reaches the child only through this variable; the rest of the environment
    // is inherited as it is.
    environment.insert("MORVI_REGISTRY", QString::fromStdString(registry.string()));
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString((fs::path(MORVI_DEMO_SETUP) / "Yelsetup").string()),
                  arguments);
    // Waits at most 60000 ms, and the exit code and output are read whether or not the process
    // finished in that time.
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString()};
}

} // namespace

TEST(DemoInstall, TheDemoScriptInstallsTheDemoIntoAnEmptyFolder) {
    TempDir dir;
    const fs::path host = dir / "Morvi7";
    const fs::path registry = dir / "registry.reg";
    {
        // The registry holds only the Directories key, with Main naming a target folder that does
        // not exist yet.
        std::ofstream(registry) << "Windows Registry Editor Version 5.00\n\n"
                                   "[HKEY_CLASSES_ROOT\\Software\\Quellmar\\Morvi7\\Directories]\n"
                                   "\"Main\"=\""
                                << host.string() << "\"\n";
    }

    // With no --answer the start box gets no Ok, so the run must end with exit code 1 and the stop
    // text, and the target must not be created.
    const ProgramRun refused = RunYelsetup(registry, {"--no-window"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("Η εγκατάσταση διακόπηκε"), std::string::npos);
    EXPECT_FALSE(fs::exists(host));

    const ProgramRun done = RunYelsetup(registry, {"--no-window", "--answer", "Ok"});
    EXPECT_EQ(done.exitCode, 0) << done.output;
    EXPECT_NE(done.output.find("[Τέλος] Η εγκατάσταση ολοκληρώθηκε -> Ok"), std::string::npos)
        << done.output;

    // Everything on the disk but the installer, its script and tag file is in the folder, as
    // it is on the disk.
    std::vector<std::string> expected = FilesBelow(MORVI_DEMO_SETUP);
    // The installer, its script and the disk's tag file are not copied. Morvi7.ini has no source
    // on the disk but is written by the install, so it is added and the list is sorted again for
    // the comparison and the searches below.
    std::erase_if(expected, [](const std::string& name) {
        return name == "Yelsetup" || name == "TimMorvi.inf" || name == "morvi7.tag";
    });
    expected.push_back("Morvi7.ini");
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(FilesBelow(host), expected);
    // Makes sure the comparison covered the plug-ins: both libraries must be among the files
    // installed.
    EXPECT_TRUE(std::binary_search(expected.begin(), expected.end(), "plugins/libTALVO25.so"));
    EXPECT_TRUE(
        std::binary_search(expected.begin(), expected.end(), "plugins/libVordLibDriver.so"));
    // Each copied file must match its source byte for byte. Morvi7.ini has no source, so its
    // content is checked on its own below.
    for (const std::string& name : expected) {
        if (name != "Morvi7.ini") {
            EXPECT_EQ(TestRegistry::ReadFile(host / name),
                      TestRegistry::ReadFile(fs::path(MORVI_DEMO_SETUP) / name))
                << name;
        }
    }
    EXPECT_EQ(TestRegistry::ReadFile(host / "Morvi7.ini"),
              "[Setup]\nFolder=" + host.string() + "\nGroup=Quellmar\n");
    const std::string settings = TestRegistry::ReadFile(registry);
    // The install also writes settings back into the same registry file.
    EXPECT_NE(settings.find("\"ZORCatName\"=\"ZOR 7.3*\""), std::string::npos) << settings;
}

TEST(DemoInstall, AMainLongerThanTheHostReadsStopsWithItsReasonAndCopiesNothing) {
    TempDir dir;
    const fs::path host = dir / "Morvi7";
    std::string main = host.string();
    // Adds parts of 100 characters until the value passes 500 characters, so no single name is too
    // long and only the total length is at fault.
    while (main.size() <= 500)
        main += "/" + std::string(100, 'm');
    const fs::path registry = dir / "registry.reg";
    {
        // A Drives entry maps C to dir/c. The test later checks that dir/c was not created, which
        // shows the installer did not fall back to its default folder.
        std::ofstream(registry) << "Windows Registry Editor Version 5.00\n\n"
                                   "[HKEY_CLASSES_ROOT\\Software\\Quellmar\\Morvi7\\Directories]\n"
                                   "\"Main\"=\""
                                << main
                                << "\"\n\n"
                                   "[HKEY_LOCAL_MACHINE\\Software\\Quellmar\\Morvi7\\Drives]\n"
                                   "\"C\"=\""
                                << (dir / "c").string() << "\"\n";
    }

    const ProgramRun run = RunYelsetup(registry, {"--no-window", "--answer", "Ok"});
    EXPECT_EQ(run.exitCode, 1);
    // The stop text must go on to give the Main registry value as its reason.
    EXPECT_NE(run.output.find("[Τέλος] Η εγκατάσταση διακόπηκε\nΗ τιμή Main του μητρώου"),
              std::string::npos)
        << run.output;
    EXPECT_FALSE(fs::exists(host));
    EXPECT_FALSE(fs::exists(dir / "c")); // the default folder
}
