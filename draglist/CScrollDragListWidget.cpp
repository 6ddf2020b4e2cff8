// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CScrollDragListWidget.h"

#include <CDragableList.h>
#include <CStandScrollBar.h>

#include <LanguageChangeWatcher.h>

#include <QtCore/QCoreApplication>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>

#include <algorithm>
#include <limits>

namespace TC {

namespace {
// Part of the panel's height that the list's content may not use before the
// bar appears; the page step leaves it out as well.
constexpr int kHeightAllowance = 92;

// Names for screen readers, in the application's language; a host that names
// the list for what it holds keeps its own name.
void nameForScreenReaders(QWidget *panel, QWidget *list, QWidget *bar)
{
    setDefaultAccessibleName(panel, QCoreApplication::translate("TC::CScrollDragListWidget", "拖放列表"));
    setDefaultAccessibleName(list, QCoreApplication::translate("TC::CScrollDragListWidget", "可拖动排序的条目"));
    setDefaultAccessibleName(bar, QCoreApplication::translate("TC::CScrollDragListWidget", "列表滚动条"));
}

int toBarRange(qint64 pixels)
{
    return int(std::clamp<qint64>(pixels, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

CScrollDragListWidget::CScrollDragListWidget(QWidget *parent)
    : CBaseWidget(QStringLiteral("scroll_drag_list_widget"), false, parent)
    , m_dragList(nullptr)
    , m_scrollBar(nullptr)
    , m_scrollBarShown(false)
{
    createUi();
}

CScrollDragListWidget::~CScrollDragListWidget() = default;

CDragableList *CScrollDragListWidget::getDragListWidget()
{
    return m_dragList;
}

void CScrollDragListWidget::createUi()
{
    m_scrollBar = new CStandScrollBar(0, Qt::Vertical, this);
    m_scrollBar->setFocusPolicy(Qt::NoFocus);
    connect(m_scrollBar, SIGNAL(valueChanged(int)), this, SLOT(verticalScrollValue(int)));

    m_dragList = new CDragableList(this);

    auto *layout = new QHBoxLayout;
    layout->addWidget(m_dragList, 0);
    layout->addWidget(m_scrollBar, 0);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);

    nameForScreenReaders(this, m_dragList, m_scrollBar);
    new LanguageChangeWatcher(this, [this] { nameForScreenReaders(this, m_dragList, m_scrollBar); });
}

void CScrollDragListWidget::resetScrollBar(QSize size)
{
    // Differences are taken in 64 bits and clamped back into the bar's int
    // range, so no content or panel height can wrap them.
    const qint64 height = size.height();
    m_scrollBarShown = m_dragList->totalHeight() > height - kHeightAllowance;
    m_scrollBar->setVisible(m_scrollBarShown);
    if (m_scrollBarShown) {
        m_scrollBar->setMinimum(0);
        // The range runs over the full height, the overflow test and the
        // page step over the height less the allowance; with content between
        // the two the range collapses below zero.
        m_scrollBar->setMaximum(toBarRange(m_dragList->totalHeight() - height));
        m_scrollBar->setValue(qMin(m_scrollBar->maximum(), m_scrollBar->value()));
        m_scrollBar->setPageStep(toBarRange(height - kHeightAllowance));
    } else {
        m_scrollBar->setValue(0);
    }
}

void CScrollDragListWidget::resizeEvent(QResizeEvent *event)
{
    CBaseWidget::resizeEvent(event);
    resetScrollBar(event->size());
}

void CScrollDragListWidget::verticalScrollValue(int nValue)
{
    m_dragList->setScrollPosition(nValue);
}

} // namespace TC
