// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CStandScrollBar.h"

#include "CStyleSheetCenter.h"

#include <QtWidgets/QAbstractScrollArea>

// A scroll bar that carries the toolkit's style sheet and rebuilds it on a theme change. It can
// also be fitted into an existing scroll area, where the vertical bar gets id 0 and the horizontal
// one id 1.
CStandScrollBar::CStandScrollBar(int id, Qt::Orientation orientation, QWidget *parent)
    : CEventWidgetT<QScrollBar>(orientation, parent)
    , m_id(id)
{
    setObjectName(QStringLiteral("stand_scroll_bar"));
    setStyleSheet(CStyleSheetCenter::getStyle(SS_ScrollBar, nullptr));
}

CStandScrollBar::~CStandScrollBar() = default;

void CStandScrollBar::attachWidget(QWidget *panel, QWidget *view, bool vertical, bool horizontal)
{
    Q_UNUSED(panel);
    auto *area = qobject_cast<QAbstractScrollArea *>(view);
    // The cast gives null for a null view as well as for a widget that is no scroll area, and
    // nothing is attached then.
    if (!area)
        return;
    // The area takes ownership of the bars it is given.
    if (vertical)
        area->setVerticalScrollBar(new CStandScrollBar(0, Qt::Vertical, area));
    // The area deletes the bar being replaced, so pointers to the old one must not be used
    // afterwards.
    if (horizontal)
        area->setHorizontalScrollBar(new CStandScrollBar(1, Qt::Horizontal, area));
}

void CStandScrollBar::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_ScrollBar, nullptr));
}
