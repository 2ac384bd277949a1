/*
 * Lists the deadline cards whose Effettuata flag is the no value, the jobs still to do, with its
 * own last search key.
 */
#include "deadlines/Confermati.h"
#include "common/record.h"

namespace {
QString UltimaChiave;
}

TfrmConfermati::TfrmConfermati(QWidget* parent)
    : ElencoScadenze(QStringLiteral("Riepilogo manutenzioni da effettuare"), "Effettuata", kFlagNo, UltimaChiave, parent)
{
    setObjectName(QStringLiteral("frmConfermati"));
}
