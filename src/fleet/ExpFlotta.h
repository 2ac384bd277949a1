#pragma once
#include "common/ui/ExportWindow.h"

// Export of the vehicle archive to "Flotta_Automezzi.xls".
class TfrmExpFlotta : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpFlotta(QWidget* parent = nullptr);

    // The window's columns (grid columns 1 to 25).
    static std::vector<ExportColumn> Columns();
};
