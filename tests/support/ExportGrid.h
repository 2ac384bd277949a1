#pragma once
#include "common/ui/FrozenTableView.h"
#include <QTableView>

// The width a grid column shows at: among the grid's fixed columns or in the grid itself.
inline int ShownColumnWidth(const QTableView* grid, int column)
{
    const auto* frozen = qobject_cast<const FrozenTableView*>(grid);
    if (frozen && frozen->frozenColumns().contains(column)) return frozen->frozenView()->columnWidth(column);
    return grid->columnWidth(column);
}
