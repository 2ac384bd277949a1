#pragma once
#include "common/report/Report.h"
#include <QStringList>

class TfrmMagazzino;

// The article card sheet: its title, the file name of its PDF and its 24 rows with the values
// of the window's controls as they stand (saved or not), trimmed.
extern const QString kSchedaArticoloTitolo;  // "SCHEDA ARTICOLO"
extern const QString kSchedaArticoloPdf;     // "Articolo.pdf"
CardSheet ArticleCardSheet(const TfrmMagazzino& w);

// The help of the article card: its title and paragraphs.
extern const QString kMagazzinoHelpTitle;
QStringList MagazzinoHelpParagraphs();
