#pragma once
// What a PDF file shows, read back with poppler's tools (pdftotext, pdfimages): the text of each
// page, the words with their boxes, the number of pictures.
#include <filesystem>
#include <string>
#include <vector>

// The standard output of a shell command.
std::string RunCommand(const std::string& command);

// The text of each page of a PDF file, laid out as pdftotext reads it.
std::vector<std::string> PdfPages(const std::filesystem::path& pdf);

// How many pictures a PDF file holds.
int PdfPictures(const std::filesystem::path& pdf);

// A word of a PDF page with its box, in points from its page's top left, as pdftotext -bbox
// reads it.
struct PdfWord {
    std::string text;
    double xMin = 0, yMin = 0, xMax = 0;
};

std::vector<PdfWord> PdfWords(const std::filesystem::path& pdf);
