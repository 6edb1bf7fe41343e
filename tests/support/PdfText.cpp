/*
 * Runs poppler's pdftotext and pdfimages through popen and parses what they print. Pages are split
 * on form feeds, pictures are counted from list lines, and words with their boxes are matched by a
 * regex over the -bbox output.
 */
#include "tests/support/PdfText.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <regex>

namespace {

// The single quotes keep a path with spaces as one shell argument.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

} // namespace

// Returns an empty string when popen fails. Otherwise it reads 4096-byte chunks until fread gives
// 0, and the deleter calls pclose. The exit status is not checked.
std::string RunCommand(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        output.append(buffer.data(), n);
    return output;
}

std::vector<std::string> PdfPages(const std::filesystem::path& pdf) {
    const std::string text = RunCommand("pdftotext -layout -enc UTF-8 " + Quoted(pdf) + " -");
    std::vector<std::string> pages;
    std::size_t at = 0;
    // Each '\f' ends a page, so "a\fb\f" gives {"a", "b"}. Text after the last '\f' is dropped,
    // and empty output gives no pages.
    for (std::size_t end; (end = text.find('\f', at)) != std::string::npos; at = end + 1)
        pages.push_back(text.substr(at, end - at));
    return pages;
}

int PdfPictures(const std::filesystem::path& pdf) {
    // pdfimages -list: two lines of head, then one per picture.
    const std::string list = RunCommand("pdfimages -list " + Quoted(pdf));
    // For 3 pictures the list has 5 lines, giving 5 - 2 = 3. Empty output gives -2.
    return static_cast<int>(std::count(list.begin(), list.end(), '\n')) - 2;
}

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf) {
    const std::string html = RunCommand("pdftotext -bbox -enc UTF-8 " + Quoted(pdf) + " -");
    // Groups 1 to 3 are xMin, yMin and xMax; group 4 is the word, kept exactly as printed. yMax
    // must be present but is not kept.
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)")re"
                          R"re( yMax="[0-9.]+">([^<]*)</word>)re");
    std::vector<PdfWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        words.push_back(
            {m[4].str(), std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str())});
    }
    return words;
}
