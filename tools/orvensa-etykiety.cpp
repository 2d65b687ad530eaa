// Draws the frame's labels and the values' characters once, in the labels'
// face, and writes them as the index and pixel files that raster/wypieczone/
// keeps (its pixels packed in one archive there):
//   orvensa-etykiety KATALOG
// Refuses when the face is missing, rather than bake a stand-in.

#include "wypiekanie.h"
#include "zapis.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvensa-etykiety KATALOG\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    if (!orvensa::krojDostepny()) {
        std::fprintf(stderr, "orvensa-etykiety: the face %s is not installed\n",
                     std::string(orvensa::krojEtykiet).c_str());
        return 1;
    }
    std::string brak;
    const auto wypiek = orvensa::wypieczWszystko(brak);
    if (!wypiek) {
        std::fprintf(stderr, "orvensa-etykiety: %s can't be baked\n", brak.c_str());
        return 1;
    }
    const QDir katalog(QString::fromLocal8Bit(argv[1]));
    if (!katalog.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "orvensa-etykiety: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const orvensa::PlikWypieku &plik : orvensa::plikiWypieku(*wypiek)) {
        const QString sciezka = katalog.filePath(QString::fromStdString(plik.nazwa));
        const QString powod = orvensa::zapiszPlik(
            sciezka, QByteArray(plik.tresc.data(), static_cast<qsizetype>(plik.tresc.size())));
        if (!powod.isEmpty()) {
            std::fprintf(stderr, "orvensa-etykiety: cannot write %s: %s\n",
                         sciezka.toLocal8Bit().constData(), powod.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
