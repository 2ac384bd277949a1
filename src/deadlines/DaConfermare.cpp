/*
 * Lists the deadline cards whose AppDaConfermare flag is the yes value, the appointments awaiting
 * confirmation, with its own last key.
 */
#include "deadlines/DaConfermare.h"
#include "common/record.h"

namespace {
QString UltimaChiave;
}

TfrmDaConfermare::TfrmDaConfermare(QWidget* parent)
    : ElencoScadenze(QStringLiteral("Riepilogo appuntamenti da confermare"), "AppDaConfermare", kFlagYes, UltimaChiave, parent)
{
    setObjectName(QStringLiteral("frmDaConfermare"));
}
