#pragma once
#include "common/record.h"
#include <QDialog>
#include <QStringList>
#include <functional>
#include <vector>

class CardArchive;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class PictureCommand;

// One column of an export: grid columns 1..n, in grid order, are the exported columns.
struct ExportColumn {
    QString gridHeader;
    int gridWidth;
    QString fileTitle;  // fixed header cell of the file
    int fileWidth;
    bool readOnly;      // false: the user can edit the column's cells in the grid
    std::function<QString(const CardRecord&)> value;  // the cell text for a card
};

// The value of a field, trimmed.
std::function<QString(const CardRecord&)> ExportField(const RecordLayout& layout, const char* field);

// What makes one export window.
struct ExportSpec {
    QString caption;
    QString fileName;   // in the program folder
    QString worksheet;
    std::vector<ExportColumn> columns;
    QString helpTitle;
    QStringList helpParagraphs;
};

// The export window: a grid of cards (column 0 "N." with the row number) written to a
// spreadsheet file in the program folder. Created per use by its opener and shown through
// runModal; the grid is filled when the window is shown.
class ExportWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDesignRows = 10;
    static constexpr int kRowHeight = 21;

    const ExportSpec& spec() const { return m_spec; }
    QString filePath() const;
    QTableWidget* grid() const { return m_grid; }

public slots:
    void FormShow();         // fills the grid
    void cmdEsportaClick();  // writes the file
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    ExportWindow(ExportSpec spec, QWidget* parent);

    // The grid fill of the window; failures are silent and keep what was filled.
    virtual void fillGrid() = 0;

    // Every card of the archive in file order, one row each; an empty archive leaves the grid
    // as it was.
    void fillFromArchive(const CardArchive& archive);
    // Row r: column 0 := number (empty for none), columns 1..n := the card's values.
    void setRow(int row, const QString& number, const CardRecord& card);
    // Row r with every cell empty.
    void setEmptyRow(int row);

    void showEvent(QShowEvent* e) override;

private:
    QTableWidgetItem* makeItem(int column, const QString& text) const;

    ExportSpec m_spec;
    std::vector<bool> m_readOnly;  // per grid column, column 0 included
    QTableWidget* m_grid = nullptr;
    QLabel* m_panInfo = nullptr;
    PictureCommand* m_cmdEsporta = nullptr;
    PictureCommand* m_cmdGuida = nullptr;
    PictureCommand* m_cmdEsci = nullptr;
};

// Texts shared by every export window.
extern const QString kExportAsk;
extern const QString kExportDone;
extern const QString kExportError;
