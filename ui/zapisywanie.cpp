#include "zapisywanie.h"

#include "animacja.h"
#include "film.h"
#include "obrazqt.h"
#include "zapis.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QWidget>

namespace orvensa {

namespace {

bool zapisano(QWidget *okno, const QString &tytul, const QString &plik, const QString &powod)
{
    if (powod.isEmpty()) {
        return true;
    }
    // Both texts go into one arg call, which fills the two places at once, so a "%2" inside a file
    // name isn't taken for the reason's place.
    QMessageBox::warning(okno, tytul,
                         Zapisywanie::tr("Nie udało się zapisać pliku „%1”.\n\n%2")
                             .arg(QDir::toNativeSeparators(plik), powod));
    return false;
}

} // namespace

Zapisywanie::Zapisywanie(QWidget *okno) : QObject(okno), okno_(okno) {}

QString Zapisywanie::wybierzPlik(const QString &tytul, const QString &nazwa, const QString &filtr,
                                 const QString &rozszerzenie)
{
    if (folder_.isEmpty()) {
        const QString obrazy = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        folder_ = QDir(obrazy).exists() ? obrazy : QDir::homePath();
    }
    QFileDialog dialog(okno_, tytul, QDir(folder_).filePath(nazwa), filtr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(rozszerzenie);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QString plik = dialog.selectedFiles().constFirst();
    // Kept as soon as a file is chosen, before anything is written, so a write that fails still
    // moves the starting folder; a cancelled dialog leaves it as it was.
    folder_ = QFileInfo(plik).absolutePath();
    return plik;
}

bool Zapisywanie::zapiszObraz(const QString &plik, const QImage &obraz)
{
    const QByteArray dane = kodujPng(obraz);
    // Empty data means the encoding failed; zapiszPlik isn't called then, so a file already at
    // that path stays as it is.
    return zapisano(okno_, tr("Zapisz obraz"), plik,
                    dane.isEmpty() ? tr("Nie udało się zakodować obrazu PNG.")
                                   : zapiszPlik(plik, dane));
}

bool Zapisywanie::zapiszDane(const QString &plik, const std::string &csv)
{
    return zapisano(okno_, tr("Zapisz dane"), plik,
                    zapiszPlik(plik, QByteArray(csv.data(), static_cast<qsizetype>(csv.size()))));
}

bool Zapisywanie::zapiszSvg(const QString &plik, const std::string &svg)
{
    return zapisano(okno_, tr("Zapisz jako SVG"), plik,
                    zapiszPlik(plik, QByteArray(svg.data(), static_cast<qsizetype>(svg.size()))));
}

// Works on a copy of the wave while the window's own clock goes on; cancelling
// leaves no file. The file is opened first, so a place that can't be written
// is told before the period is encoded.
bool Zapisywanie::zapiszAnimacje(const QString &plik, const Odtwarzanie &odtwarzanie)
{
    ZapisPliku zapis;
    if (const QString powod = zapis.otworz(plik); !powod.isEmpty()) {
        return zapisano(okno_, tr("Zapisz animację"), plik, powod);
    }
    const Fala &fala = odtwarzanie.fala();
    // Read once into locals, so the size estimate and the encoder get the same values even if the
    // settings change while the progress dialog handles events.
    const int rozmiar = odtwarzanie.rozmiarZapisu();
    const Nakladki wartosci = odtwarzanie.nakladki();
    const int coIle = odtwarzanie.coIleTaktowKlatka();
    // What it will hold, and about how large, said before it is made.
    const QString opis = QString::fromStdString(
        odtwarzanie.opisAnimacji(szacowanyRozmiarGif(fala, rozmiar, wartosci, coIle)));
    QProgressDialog postep(tr("Zapisywanie animacji: %1…").arg(opis), tr("Anuluj"), 0, 1, okno_);
    postep.setWindowTitle(tr("Zapisz animację"));
    postep.setWindowModality(Qt::WindowModal);
    postep.setMinimumDuration(0);
    const QByteArray animacja = bajtyQt(animacjaGif(
        fala,
        [&postep](int zrobione, int wszystkie) {
            // The dialog starts with a maximum of 1, so the real total has to go in first;
            // otherwise setValue(1) would count as finished and reset the dialog.
            postep.setMaximum(wszystkie);
            postep.setValue(zrobione);
            return !postep.wasCanceled();
        },
        rozmiar, wartosci, coIle));
    // Closes the dialog before zapisano can open a warning box.
    postep.reset();
    if (animacja.isEmpty()) {
        // Cancelled, which says nothing.
        return false;
    }
    return zapisano(okno_, tr("Zapisz animację"), plik, zapis.zapisz(animacja));
}

// As the animation: the place checked first, a copy of the wave, and
// cancelling leaves nothing. What it will hold is said before it is made.
bool Zapisywanie::zapiszFilm(const QString &plik, const Odtwarzanie &odtwarzanie)
{
    ZapisPliku zapis;
    if (const QString powod = zapis.otworz(plik); !powod.isEmpty()) {
        return zapisano(okno_, tr("Zapisz film"), plik, powod);
    }
    const Fala &fala = odtwarzanie.fala();
    const int rozmiar = odtwarzanie.rozmiarZapisu();
    const Nakladki wartosci = odtwarzanie.nakladki();
    const int coIle = odtwarzanie.coIleTaktowKlatka();
    FilmWebm film(fala, rozmiar, wartosci, coIle);
    // Its pictures as the animation's, and about how large it will be.
    const QString opis = QString::fromStdString(
        odtwarzanie.opisAnimacji(szacowanyRozmiarFilmu(fala, rozmiar, wartosci, coIle)));
    QProgressDialog postep(
        tr("Zapisywanie filmu: %1 s, %2…").arg(film.krokow() / klatekFilmuNaSekunde).arg(opis),
        tr("Anuluj"), 0, film.krokow(), okno_);
    postep.setWindowTitle(tr("Zapisz film"));
    postep.setWindowModality(Qt::WindowModal);
    postep.setMinimumDuration(0);
    while (film.krok()) {
        postep.setValue(film.zrobione());
        if (postep.wasCanceled()) {
            // Cancelled, which says nothing.
            return false;
        }
    }
    const QByteArray dane = bajtyQt(film.wynik());
    postep.reset();
    if (dane.isEmpty()) {
        return zapisano(okno_, tr("Zapisz film"), plik, QString::fromStdString(film.blad()));
    }
    return zapisano(okno_, tr("Zapisz film"), plik, zapis.zapisz(dane));
}

} // namespace orvensa
