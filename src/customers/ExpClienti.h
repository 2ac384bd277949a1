#pragma once
#include "common/ui/ExportWindow.h"

// Export of the customer archive to "Clienti.xls".
class TfrmExpClienti : public ExportWindow {
    Q_OBJECT
public:
    explicit TfrmExpClienti(QWidget* parent = nullptr);

    // The window's columns (grid columns 1 to 25).
    static std::vector<ExportColumn> Columns();
};
