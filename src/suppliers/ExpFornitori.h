#pragma once
#include "common/ui/ExportWindow.h"

// Export of the supplier archive to "Fornitori.xls".
class TfrmExpFornitori : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpFornitori(QWidget* parent = nullptr);

    // The window's columns (grid columns 1 to 22).
    static std::vector<ExportColumn> Columns();
};
