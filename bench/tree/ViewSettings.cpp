// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "ViewSettings.h"

#include <CStyleSheetCenter.h>

#include <QtWidgets/QTreeView>

namespace Bench {

void applyViewSettings(QTreeView *view)
{
    view->setHeaderHidden(true);
    view->setUniformRowHeights(true);
    view->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
}

} // namespace Bench
