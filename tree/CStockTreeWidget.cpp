// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The widget's shell: construction, the view, the small public operations.
#include "CStockTreeWidget.h"

#include "CStockTreeWidgetPrivate.h"
#include "CSuppleDialogTreeItem.h"
#include "StockTreeModel.h"
#include "StockTreeTexts.h"
#include "StockTreeView.h"
#include "search/TreeSearch.h"

#include <CStandScrollBar.h>
#include <CStyleSheetCenter.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTreeView>

namespace TC {

CStockTreeWidget::CStockTreeWidget(QWidget *parent, bool showInstruments)
    : CBaseWidget(StockTreeTexts::kWidgetName, false, parent)
    , d(new CStockTreeWidgetPrivate(showInstruments))
{
    createUi();
    createSearch();
    d->m_treeView->setHeaderHidden(true);
    // The delegate takes a press on a check box for itself, so the view does
    // not move its current row there; the click does, before the host hears
    // of it, so that Space afterwards toggles the row just clicked.
    QTreeView *view = d->m_treeView;
    connect(view, &QTreeView::clicked, view, [view](const QModelIndex &index) { view->setCurrentIndex(index); });
    connect(d->m_treeView, &QTreeView::clicked, this, &CStockTreeWidget::slotItemClicked);
    d->m_treeView->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
}

// The view and the model are children of the widget and die with it; the
// private part frees an expired-contracts node that never reached the model.
CStockTreeWidget::~CStockTreeWidget() = default;

void CStockTreeWidget::createUi()
{
    d->m_treeView = new StockTreeView(this);
    // Every row is one line of text with a check box, of the height the
    // style sheet fixes: the view need not measure rows one by one, which
    // keeps changes to thousands of shown rows from costing a text layout each.
    d->m_treeView->setUniformRowHeights(true);
    createTree();
    CStandScrollBar::attachWidget(this, d->m_treeView, true, true);

    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->m_treeView, 0);
    setLayout(layout);
}

void CStockTreeWidget::createModel()
{
    d->m_model = new StockTreeModel(d->m_treeView);
    connect(d->m_model, &QStandardItemModel::itemChanged, this, &CStockTreeWidget::slotItemChanged);
}

void CStockTreeWidgetPrivate::emptyModel()
{
    forgetMarkets();
    m_addedData.clear();
    discardHistoryRoot();
    if (m_model)
        static_cast<StockTreeModel *>(m_model)->clearRows();
    forgetAddedItems();
}

void CStockTreeWidget::clear()
{
    d->emptyModel();
    if (d->m_search)
        d->m_search->sourceRefilled(d->m_model);
}

void CStockTreeWidget::reload()
{
    createTree();
}

void CStockTreeWidget::clearSelection()
{
    d->m_treeView->clearSelection();
}

void CStockTreeWidget::setEnable(bool enable)
{
    d->m_treeView->setEnabled(enable);
}

EStockListFilterType CStockTreeWidget::setFilterID(EStockListFilterType filter)
{
    const EStockListFilterType previous = d->m_filterType;
    d->m_filterType = filter;
    return previous;
}

bool CStockTreeWidget::showInstruments() const
{
    return d->m_showInstruments;
}

void CStockTreeWidget::setShowInstruments(bool show)
{
    if (d->m_showInstruments == show)
        return;
    d->m_showInstruments = show;
    reload();
}

void CStockTreeWidget::slotItemClicked(QModelIndex)
{
    emit sigItemClicked();
}

void CStockTreeWidget::themeChanged()
{
    d->m_treeView->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
}

} // namespace TC
