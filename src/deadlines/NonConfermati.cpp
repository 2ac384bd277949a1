/*
 * Lists the deadline cards whose Effettuata flag is the yes value, the jobs already done, with its
 * own last search key.
 */
#include "deadlines/NonConfermati.h"
#include "common/record.h"

namespace {
QString UltimaChiave;
}

TfrmNonConfermati::TfrmNonConfermati(QWidget* parent)
    : ElencoScadenze(QStringLiteral("Riepilogo manutenzioni effettuate"), "Effettuata", kFlagYes, UltimaChiave, parent)
{
    setObjectName(QStringLiteral("frmNonConfermati"));
}
