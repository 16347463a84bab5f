// Writes the desktop icon as PNG files of the usual sizes, from the same drawing as the
// window icon: mkicons OUTDIR SIZE... makes OUTDIR/SIZE.png for each size.
#include "shell/qt/radio_icon.h"

#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: orvik-mkicons OUTDIR SIZE...\n", stderr);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size <= 0 ||
            !orvik::RadioIcon(size, 1.0).save(QStringLiteral("%1/%2.png").arg(dir).arg(size))) {
            std::fprintf(stderr, "orvik-mkicons: cannot write the %s icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
