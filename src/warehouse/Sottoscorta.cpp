/*
 * Lists the articles to reorder in a ListWindow: Setup adds no search criteria, so only UnderStock
 * picks the cards. The lines use the article search's format. A pick loads the card into the
 * article card window.
 */
#include "warehouse/Sottoscorta.h"
#include "common/listline.h"
#include "common/numbers.h"
#include "common/record.h"
#include "warehouse/Magazzino.h"
#include "warehouse/TrovaMagazzino.h"

namespace {
// The last find key, kept for the window's find button through findKey.
QString UltimaChiave;

ListWindowSetup Setup()
{
    ListWindowSetup s;
    s.caption = QStringLiteral(" Materiali in Esaurimento");
    s.banner = QStringLiteral("Materiali in Esaurimento");
    s.archive = ArticleArchive();
    s.findKey = &UltimaChiave;
    s.listed = &TfrmSottoscorta::UnderStock;
    s.printTitle = QStringLiteral("Materiali in esaurimento");
    s.line = &TfrmTrovaMagazzino::LineFormat();
    return s;
}
}  // namespace

TfrmSottoscorta::TfrmSottoscorta(QWidget* parent) : ListWindow(Setup(), parent)
{
    setObjectName(QStringLiteral("frmSottoscorta"));
}

// Example: stock 5 with threshold 5 is listed, 4 with 5 is listed, 6 with 5 is not.
bool TfrmSottoscorta::UnderStock(const CardRecord& r)
{
    double stock = 0, threshold = 0;
    // A card that cannot be judged is skipped; the cards after it are still examined.
    if (!ParseNumber(r.value(QStringLiteral("QtaGiacenza")), stock)) return false;
    if (!ParseNumber(r.value(QStringLiteral("QtaSottoscorta")), threshold)) return false;
    return stock <= threshold;
}

void TfrmSottoscorta::pick(const QString&, const CardRecord& r, int number)
{
    // Nothing is loaded when the article card window does not exist.
    if (frmMagazzino) frmMagazzino->loadCard(r, number);
}
