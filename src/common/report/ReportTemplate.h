#pragma once
#include <QColor>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The two report templates as data. Positions and sizes are in millimetres from the top-left
// corner of the page's printable area (or of the band that holds the object); font sizes are in
// points.
namespace report {

// The designer's unit, 1/96 inch, in millimetres.
constexpr double kUnitMm = 25.4 / 96.0;
// Inner gap between a text cell's edges and its text.
constexpr double kGapXMm = 2 * kUnitMm;
constexpr double kGapYMm = 1 * kUnitMm;
// Width of the separator lines.
constexpr double kLineWidthMm = 1 * kUnitMm;

QColor DarkOrange();
QColor Teal();
QColor SlateGrey();

enum class ObjectKind { Picture, Text, Line };

struct FontStyle {
    QString family;
    double points = 10;
    bool bold = false;
};

// One object of a template or, once prepared, one drawing item of a page.
struct ReportObject {
    QString name;
    ObjectKind kind = ObjectKind::Text;
    QRectF rect;                                   // mm; a horizontal line has height 0
    FontStyle font;
    QColor color = Qt::black;                      // text or line colour
    QColor fill;                                   // invalid: no fill
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    QString text;                                  // one line, never wrapped
    QStringList lines;                             // line-per-line memo (the list summary body)
};

struct PageSetup {
    QSizeF paperPortrait{210, 297};                // A4
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double margin = 10;                            // all four sides

    QSizeF paperSize() const;                      // oriented
    QSizeF printableSize() const;
};

struct Band {
    QString name;
    double height = 0;                             // mm
    bool allowSplit = false;
    QList<ReportObject> objects;
};

// The card sheet: objects straight on one page.
struct CardSheetTemplate {
    QString reportName;
    QString pageName;
    PageSetup page;
    QList<ReportObject> objects;

    ReportObject* find(const QString& name);
    const ReportObject* find(const QString& name) const;
};

// The list summary: a title band on the first page, a master band that splits over the pages,
// a footer after the data.
struct ListSummaryTemplate {
    QString reportName;
    QString pageName;
    PageSetup page;
    Band reportTitle;
    Band masterData;
    Band footer;
    double lineHeightUnits = 12.822;               // one Courier New 8 line
    double masterExtraUnits = 10;                  // band height beyond its text

    ReportObject* find(const QString& name);
};

constexpr int kCardRows = 24;
QString CaptionName(int row);                      // titCampo01 .. titCampo24
QString ValueName(int row);                        // txtCampo01 .. txtCampo24

// Fresh copies of the designs.
CardSheetTemplate repScheda();
ListSummaryTemplate frxReport();

}  // namespace report
