// How long the whole printed report of a full document takes: composed, laid out and painted
// to a PDF, as orvik-cli print and Print to File make it. English and Chinese.
#include "print/qt/print_run.h"
#include "support/bench_app.h"

#include <QDir>
#include <QFile>

int main(int argc, char** argv) {
    using namespace orvik;
    bench::UseOffscreenUnlessTold();
    QApplication app(argc, argv);
    bench::BenchApp b;
    PrintSelection all{};
    all.fill(true);
    const QString path = QDir::temp().filePath(QStringLiteral("orvik-bench-report.pdf"));
    QString error;
    // The first report of the process loads the fonts once: not timed.
    if (!WriteReportPdf(b.ctx, all, path, &error)) {
        std::printf("The report could not be written: %s\n", qPrintable(error));
        return 1;
    }
    for (const int language : {kEnglish, kChinese}) {
        b.ctx.lang.LanguageIndex = language;
        bench::Report(language == kEnglish ? "Full report to PDF (English)"
                                           : "Full report to PDF (Chinese)",
                      [&] { WriteReportPdf(b.ctx, all, path, &error); });
    }
    QFile::remove(path);
    return 0;
}
