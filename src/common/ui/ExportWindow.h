#pragma once
#include "common/archive.h"
#include "common/exportrows.h"
#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class CardArchive;
struct HelpText;
class ExportGridModel;
class FrozenTableView;
class QLabel;
class QTableView;
class PictureCommand;

// What makes one export window.
struct ExportSetup {
    QString caption;
    QString fileName;   // in the program folder
    QString worksheet;
    std::vector<ExportColumn> columns;
    QString helpTitle;
    QStringList helpParagraphs;
    // The archive of the standard fill; a window with its own fill leaves it unset.
    std::optional<ArchiveDescription> archive;
    ExportFilter rowFilter;  // the cards taken; none: every card
    int sortColumn = -1;     // with a filter: the grid column sorted on after the fill
    bool banner = false;     // the window's title on a banner picture (imgLogo) above the grid
    int frozenColumn = 1;    // the grid column that tells rows apart, kept in sight after "N."
};

// The setup with the banner picture.
ExportSetup WithBanner(ExportSetup setup);

// A setup from its caption, file, worksheet, columns, help text and, for the standard fill,
// its archive.
ExportSetup MakeExportSetup(QString caption, QString fileName, QString worksheet, std::vector<ExportColumn> columns,
                            const HelpText& help, std::optional<ArchiveDescription> archive = std::nullopt);

// The export window: a grid of cards (column 0 "N." with the row number) written to a
// spreadsheet file in the program folder. Created per use by its opener and shown through
// runModal; the grid is filled when the window is shown.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDesignRows = 10;
    static constexpr int kRowHeight = 21;

    const ExportSetup& setup() const { return m_setup; }
    QString filePath() const;
    QTableView* grid() const;
    // Opening the window shows it and paints it first, then fills the grid under the wait cursor.
    void setVisible(bool visible) override;

public slots:
    void FormShow();         // fills the grid
    // Writes the file; after a fill that failed, shows the access error and writes nothing.
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    ExportWindow(ExportSetup setup, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The grid fill of the window; failures are silent and keep what was filled, but the
    // window then refuses to export. The standard fill takes the setup's archive through its
    // row filter.
    virtual void fillGrid();

    // Every card of the archive in file order, one row each, numbered 1, 2, 3 ...; an empty
    // archive leaves the grid as it was. A failure keeps the rows read so far and no others
    // (an archive that cannot be read at all leaves the grid as it was).
    void fillFromArchive(const CardArchive& archive);
    // The cards that take accepts, in file order, one row each, numbered by the count taken so
    // far; then, when sortColumn >= 0, StringGridSort(sortColumn). An empty archive leaves the
    // grid as it was; cards but none taken give no rows; a failure (of the archive or of take)
    // keeps the rows taken so far, unsorted.
    void fillFromArchive(const CardArchive& archive, const ExportFilter& take, int sortColumn = -1);
    // Sorts the grid's rows by the text of one grid column (0 is "N."), ascending and not
    // case-sensitive, moving whole rows; equal texts keep their order.
    void StringGridSort(int column);
    // Row count := count; row r < rows.rowCount() gets its number and texts, the others stay
    // empty. The grid keeps rows' text as it is (pass it with std::move).
    void setRows(int count, ExportRows rows);

private:
    // The fixed identifying column as wide as its widest value, never narrower than it was made
    // and at most about two fifths of the grid; a wider value shows elided, whole in its tooltip.
    void fitFixedColumn();

    ExportSetup m_setup;
    ExportGridModel* m_model = nullptr;
    FrozenTableView* m_grid = nullptr;
    QLabel* m_panInfo = nullptr;
    PictureCommand* m_cmdEsporta = nullptr;
    PictureCommand* m_cmdGuida = nullptr;
    PictureCommand* m_cmdEsci = nullptr;
    bool m_fillFailed = false;  // the last fill stopped at a failure
};

// Texts shared by every export window.
extern const QString kExportAsk;
extern const QString kExportDone;
extern const QString kExportError;
