#pragma once
#include "common/HelpTexts.h"
#include "common/ui/CardFrame.h"
#include <QStringList>

// The article card sheet: its title, the file name of its PDF and its 24 rows, each a caption and
// the record field whose control gives the value.
extern const QString kSchedaArticoloTitolo;  // "SCHEDA ARTICOLO"
extern const QString kSchedaArticoloPdf;     // "Articolo.pdf"
std::vector<CardSheetRow> ArticleSheetRows();

// The help of the article card, also a chapter of the user guide.
extern const HelpText& kMagazzinoHelp;
