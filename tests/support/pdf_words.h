#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace orvik::test {

// A word of a PDF where the text extractor finds it, in points from the page's top left.
struct PdfWord {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string text;
};

struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};

inline const char* kPdfToText = "/usr/bin/pdftotext";

// Every page of `pdf` with its words, as `pdftotext -bbox` finds them.
std::vector<PdfPage> PdfWords(const std::filesystem::path& pdf);

// The text of every page of `pdf` in its layout, as `pdftotext -layout` gives it.
std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf);

// Pairs of words on one page whose boxes overlap by more than half a point both ways.
std::vector<std::string> OverlappingWords(const PdfPage& page);

} // namespace orvik::test
