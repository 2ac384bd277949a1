#pragma once
#include "common/ui/ExportWindow.h"

// Export of the article archive to "Magazzino.xls".
class TfrmExpMagazzino : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpMagazzino(QWidget* parent = nullptr);

    // The window's columns (grid columns 1 to 23).
    static std::vector<ExportColumn> Columns();
};
