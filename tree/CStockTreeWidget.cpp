// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The widget's shell: every public member, each handing the work to the
// part that owns it (parts/, search/) and to the model (model/).
#include "CStockTreeWidget.h"

#include "CStockTreeWidgetPrivate.h"
#include "CSuppleDialogTreeItem.h"
#include "model/StockTreeModel.h"
#include "nodes/StockTreeTexts.h"
#include "nodes/TreeNodes.h"
#include "parts/StockTreeBuild.h"
#include "parts/StockTreeCustomMarkets.h"
#include "search/TreeSearch.h"
#include "view/StockTreeView.h"

#include <CStandScrollBar.h>
#include <CStyleSheetCenter.h>

#include <QtWidgets/QHBoxLayout>

#include <vector>

namespace TC {

// --- the private part --------------------------------------------------------

void CStockTreeWidgetPrivate::emptyModel()
{
    markets.forget();
    // Before the model is emptied, while the node's model link can be trusted.
    history.discard();
    if (model)
        model->clearRows();
    added.forget();
}

void CStockTreeWidgetPrivate::setEverythingChecked(Qt::CheckState state)
{
    const auto set = [state](CSuppleDialogTreeItem *node) {
        if (state == Qt::Checked)
            node->checkedAll();
        else
            node->unCheckedAll();
    };
    const auto work = [&] {
        markets.forEach(set);
        added.forEach(set);
        history.forEach(set);
    };
    // Without a model (nothing built yet) the nodes change on their own.
    if (model)
        model->changeTogether(work);
    else
        work();
}

void CStockTreeWidgetPrivate::setSearchResultsChecked(Qt::CheckState state)
{
    if (!model || !search->isOn())
        return;
    std::vector<QStandardItem *> others;
    model->changeTogether([&] {
        for (QStandardItem *item : search->matchingItems()) {
            if (CSuppleDialogTreeItem *node = TreeNodes::asNode(item))
                model->setCheckState(node, state);
            else if (item->checkState() != state)
                others.push_back(item);
        }
    });
    // A host's own items change as any item does, with the views told.
    for (QStandardItem *item : others)
        item->setCheckState(state);
}

QString CStockTreeWidgetPrivate::shanghaiName() const
{
    return markets.name(StockTreeTexts::kShanghai);
}

QString CStockTreeWidgetPrivate::shenzhenName() const
{
    return markets.name(StockTreeTexts::kShenzhen);
}

// --- construction and the view -------------------------------------------------

CStockTreeWidget::CStockTreeWidget(QWidget *parent, bool showInstruments)
    : CBaseWidget(StockTreeTexts::kWidgetName, false, parent)
    , d(new CStockTreeWidgetPrivate(showInstruments))
{
    createUi();
    createSearch();
    d->view->setHeaderHidden(true);
    // The delegate takes a press on a check box for itself, so the view does
    // not move its current row there; the click does, before the host hears
    // of it, so that Space afterwards toggles the row just clicked.
    QTreeView *view = d->view;
    // A receiver of the click's change may have put another model on the
    // view (a search begun or ended) before the view tells of the click.
    connect(view, &QTreeView::clicked, view, [view](const QModelIndex &index) {
        if (index.model() == view->model())
            view->setCurrentIndex(index);
    });
    connect(d->view, &QTreeView::clicked, this, &CStockTreeWidget::slotItemClicked);
    d->view->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
}

// The view and the model are children of the widget and die with it; the
// private part frees an expired-contracts node that never reached the model.
CStockTreeWidget::~CStockTreeWidget() = default;

void CStockTreeWidget::createUi()
{
    d->view = new StockTreeView(this);
    // Every row is one line of text with a check box, of the height the
    // style sheet fixes: the view need not measure rows one by one, which
    // keeps changes to thousands of shown rows from costing a text layout each.
    d->view->setUniformRowHeights(true);
    createTree();
    CStandScrollBar::attachWidget(this, d->view, true, true);

    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->view, 0);
    setLayout(layout);
}

void CStockTreeWidget::createModel()
{
    // The model applies the check rules itself; slotItemChanged stays for
    // callers that hand it a change.
    d->model = new StockTreeModel(d->view);
}

void CStockTreeWidget::createSearch()
{
    d->search = std::make_unique<TreeSearch>(d->view, nullptr);
    connect(d->search.get(), &TreeSearch::matchCountChanged, this, &CStockTreeWidget::sigSearchMatchCountChanged);
}

void CStockTreeWidget::showModel()
{
    d->view->setModel(d->model);
    if (d->search)
        d->search->sourceRefilled(d->model);
}

QTreeView *CStockTreeWidget::view() const
{
    return d->view;
}

QStandardItemModel *CStockTreeWidget::model() const
{
    return d->model;
}

void CStockTreeWidget::themeChanged()
{
    d->view->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
}

void CStockTreeWidget::clearSelection()
{
    d->view->clearSelection();
}

void CStockTreeWidget::setEnable(bool enable)
{
    d->view->setEnabled(enable);
}

bool CStockTreeWidget::showInstruments() const
{
    return d->showInstruments;
}

void CStockTreeWidget::setShowInstruments(bool show)
{
    if (d->showInstruments == show)
        return;
    d->showInstruments = show;
    reload();
}

void CStockTreeWidget::slotItemClicked(QModelIndex)
{
    emit sigItemClicked();
}

// --- building ------------------------------------------------------------------

void CStockTreeWidget::createTree()
{
    StockTreeBuild build;
    if (!build.readHostLists())
        return;
    if (!d->model)
        createModel();
    d->emptyModel();
    build.fill(*d->model, d->markets, d->filter, d->showInstruments);
    if (d->history.isRequested())
        addItemFutContracts();
    showModel();
    emit sigCreateTreeFinsh();
}

void CStockTreeWidget::reload()
{
    createTree();
}

void CStockTreeWidget::clear()
{
    d->emptyModel();
    if (d->search)
        d->search->sourceRefilled(d->model);
}

EStockListFilterType CStockTreeWidget::setFilterID(EStockListFilterType filter)
{
    const EStockListFilterType previous = d->filter;
    d->filter = filter;
    return previous;
}

void CStockTreeWidget::setCustomMarkets(const QStringList &markets)
{
    if (!d->model)
        createModel();
    d->emptyModel();
    StockTreeCustomMarkets::fill(*d->model, d->markets, markets);
    showModel();
}

// --- check states ----------------------------------------------------------------

void CStockTreeWidget::slotItemChanged(QStandardItem *changed)
{
    if (d->model)
        d->model->handleItemChanged(changed);
}

void CStockTreeWidget::checkAll()
{
    d->setEverythingChecked(Qt::Checked);
}

void CStockTreeWidget::unCheckAll()
{
    d->setEverythingChecked(Qt::Unchecked);
}

void CStockTreeWidget::setItemChecked(QVector<QString> &keys)
{
    if (!d->model)
        return;
    QList<CSuppleDialogTreeItem *> tops;
    for (int row = 0; row < d->model->rowCount(); ++row) {
        for (int column = 0; column < d->model->columnCount(); ++column)
            tops.append(TreeNodes::asNode(d->model->item(row, column)));
    }
    StockTreeModel::checkByKey(tops, keys, d->shanghaiName(), d->shenzhenName());
    // Keys that named no row become rows of their own, checked.
    if (!keys.isEmpty())
        d->added.addRowsForKeys(*d->model, keys);
}

void CStockTreeWidget::recursiveCheck(CSuppleDialogTreeItem *item, QVector<QString> &keys)
{
    if (item)
        StockTreeModel::checkByKey({item}, keys, d->shanghaiName(), d->shenzhenName());
}

// --- added rows ----------------------------------------------------------------------

void CStockTreeWidget::addItem(QVector<std::shared_ptr<CInstrumentDetail>> &details)
{
    if (d->model)
        d->added.addInstruments(*d->model, details);
}

void CStockTreeWidget::addData(QString text, bool checked)
{
    if (d->model)
        d->added.addData(*d->model, text, checked);
}

QList<QString> CStockTreeWidget::getAddDataList()
{
    return d->added.checkedDataTexts();
}

QVector<std::shared_ptr<CInstrumentDetail>> CStockTreeWidget::getAddStockDetailList()
{
    return d->added.checkedInstrumentRecords();
}

void CStockTreeWidget::clearAddItem()
{
    d->added.removeInstruments(d->model);
}

void CStockTreeWidget::clearAddData()
{
    d->added.removeData(d->model);
}

// --- expired contracts ---------------------------------------------------------------

void CStockTreeWidget::addItemFutContracts()
{
    d->history.show(d->model, d->showInstruments);
}

bool CStockTreeWidget::reqHistoryFutContracts()
{
    return d->history.anyContractChecked(d->showInstruments);
}

void CStockTreeWidget::fillHistroyFutContractsParam(RPCHistoryDataParamD &param)
{
    d->history.fillParam(param);
}

// --- search ----------------------------------------------------------------------------

void CStockTreeWidget::setSearchText(const QString &text)
{
    const bool changed = text != d->search->text();
    d->search->setText(text, d->model);
    if (changed)
        emit sigSearchTextChanged(text);
}

QString CStockTreeWidget::searchText() const
{
    return d->search->text();
}

int CStockTreeWidget::searchMatchCount() const
{
    return d->search->matchCount();
}

void CStockTreeWidget::setSearchResultsChecked(bool checked)
{
    d->setSearchResultsChecked(checked ? Qt::Checked : Qt::Unchecked);
}

} // namespace TC
