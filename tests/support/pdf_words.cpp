/*
 * Reads a PDF's text back through the pdftotext program. PdfWords parses its -bbox output into
 * pages and word boxes, PdfPageTexts splits its -layout output into pages, and OverlappingWords
 * compares the word boxes of a page pairwise.
 */
#include "support/pdf_words.h"

#include "support/process_run.h"

#include <algorithm>
#include <regex>
#include <sstream>

namespace orvik::test {
namespace {

std::string unescaped(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // &amp; comes last, so an escaped ampersand followed by entity letters, as in &amp;lt;, ends
    // as the text &lt; and not as <.
    for (const auto& [entity, plain] : entities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::char_traits<char>::length(entity), plain);
    return text;
}

} // namespace

std::vector<PdfPage> PdfWords(const std::filesystem::path& pdf) {
    const std::string html = RunProgram(kPdfToText, {"-bbox", pdf.string(), "-"}).out;
    const std::regex pageRe(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    const std::regex wordRe(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PdfPage> pages;
    std::smatch m;
    std::string rest = html;
    // Each match is a page start. Its words are taken from the text up to the next </page>, and
    // the search resumes after that page tag; words must list their attributes in the order the
    // pattern expects.
    while (std::regex_search(rest, m, pageRe)) {
        PdfPage page{std::stod(m[1]), std::stod(m[2]), {}};
        std::string body = m.suffix();
        body = body.substr(0, body.find("</page>"));
        for (std::sregex_iterator it(body.begin(), body.end(), wordRe), end; it != end; ++it)
            page.words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                                  std::stod((*it)[4]), unescaped((*it)[5])});
        pages.push_back(std::move(page));
        rest = m.suffix();
    }
    return pages;
}

std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf) {
    const std::string text = RunProgram(kPdfToText, {"-layout", pdf.string(), "-"}).out;
    std::vector<std::string> pages;
    std::stringstream in(text);
    // Pages are split at form feeds, and a piece holding only spaces and newlines, such as the one
    // after the final feed, is dropped.
    for (std::string page; std::getline(in, page, '\f');)
        if (page.find_first_not_of(" \n") != std::string::npos)
            pages.push_back(page);
    return pages;
}

std::vector<std::string> OverlappingWords(const PdfPage& page) {
    std::vector<std::string> found;
    const auto& w = page.words;
    for (std::size_t i = 0; i < w.size(); ++i)
        for (std::size_t j = i + 1; j < w.size(); ++j) {
            // Overlap is the smaller end minus the larger start on each axis; boxes spanning x
            // 0–10 and 9.6–20 overlap by 0.4 and are not reported.
            const double dx = std::min(w[i].x1, w[j].x1) - std::max(w[i].x0, w[j].x0);
            const double dy = std::min(w[i].y1, w[j].y1) - std::max(w[i].y0, w[j].y0);
            if (dx > 0.5 && dy > 0.5)
                found.push_back(w[i].text + " / " + w[j].text);
        }
    return found;
}

} // namespace orvik::test
