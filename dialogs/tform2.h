#pragma once

#include "dialoginformacji.h"

class QLabel;
class QPlainTextEdit;

namespace orvensa {

// "O programie": the title, the series label and the freeware notice.
class Tform2 : public DialogInformacji
{
    Q_OBJECT

public:
    explicit Tform2(QWidget *wlasciciel);

    QLabel *StaticText6 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QLabel *StaticText8 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *StaticText1 = nullptr;
};

// The freeware notice, ten lines.
QStringList uwagaFreeware();

} // namespace orvensa
