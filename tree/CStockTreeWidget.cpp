// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The widget's shell: every public member, each handing the work to the
// part that owns it (parts/, search/) and to the model (model/).
#include "CStockTreeWidget.h"

#include "CStockTreeWidgetPrivate.h"
#include "CSuppleDialogTreeItem.h"
#include "LanguageChangeWatcher.h"
#include "StockTreeTranslations.h"
#include "model/StockTreeModel.h"
#include "nodes/StockTreeTexts.h"
#include "nodes/TreeNodes.h"
#include "parts/StockTreeBuild.h"
#include "parts/StockTreeCustomMarkets.h"
#include "search/SearchRoles.h"
#include "search/SearchQuery.h"
#include "search/TreeSearch.h"
#include "view/MatchHighlightDelegate.h"
#include "view/StockTreeView.h"

#include <CStandScrollBar.h>
#include <CStyleSheetCenter.h>
#include <StockKey.h>
#include <StringConvert.h>

#include <QtWidgets/QHBoxLayout>

#include <string>
#include <vector>

namespace TC {

namespace {

// The codes of a pasted text: the items of a list of codes as the search
// reads one (at least two, on lines or between tabs or commas), or else the
// whole text as one code.
QStringList pastedCodes(const QString &text)
{
    const SearchQuery query(text);
    QStringList codes;
    if (query.isCodeList()) {
        for (const QString &item : query.listItems())
            codes.append(item);
    } else if (!text.trimmed().isEmpty()) {
        codes.append(text.trimmed());
    }
    return codes;
}

} // namespace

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

QString CStockTreeWidgetPrivate::marketKeyOf(const QStandardItem *row) const
{
    const CSuppleDialogTreeItem *node = TreeNodes::asNode(row);
    switch (model ? model->kindOf(row) : NodeKind::Other) {
    case NodeKind::Market: return markets.keyOf(node);
    case NodeKind::AddedInstrument: return added.instrumentMarketOf(node);
    // The history request names a section's contracts by the section's name.
    case NodeKind::Section: return row->text();
    default: return QString();
    }
}

QStringList CStockTreeWidgetPrivate::setCodesChecked(const QStringList &codes, Qt::CheckState state)
{
    std::vector<bool> named(size_t(codes.size()), false);
    if (model) {
        // The codes are read as the search reads a pasted list of codes, as
        // one list where the search takes them as one, else one by one.
        std::vector<int> positions;
        QStringList items;
        for (int i = 0; i < codes.size(); ++i) {
            const QString code = codes.at(i).trimmed();
            if (!code.isEmpty()) {
                positions.push_back(i);
                items.append(code);
            }
        }
        const SearchQuery list(items.join(QLatin1Char('\n')));
        const bool asList = list.isCodeList() && int(list.listItems().size()) == items.size();
        std::vector<SearchQuery> each;
        if (!asList) {
            for (const QString &item : qAsConst(items))
                each.emplace_back(item);
        }

        std::vector<CSuppleDialogTreeItem *> rows;
        std::u16string folded;
        QString lastMarket;
        std::u16string market16;
        std::vector<int> found;
        InstrumentKeys(*model, markets, added)
            .forEachInstrument([&](CSuppleDialogTreeItem *row, const QString &market) {
                const QString text = row->text();
                folded.clear();
                appendFolded(text, folded);
                if (market != lastMarket || market16.empty()) {
                    lastMarket = market;
                    market16 = market.toStdU16String();
                }
                SearchRow searched;
                searched.text = folded;
                searched.nameStart = SearchQuery::nameStart(text);
                searched.market = market16;
                found.clear();
                if (asList) {
                    list.listItemsMatching(searched, &found);
                } else {
                    for (size_t k = 0; k < each.size(); ++k) {
                        if (each[k].match(searched).rank == SearchRank::CodeEquals)
                            found.push_back(int(k));
                    }
                }
                if (found.empty())
                    return;
                rows.push_back(row);
                for (int k : found)
                    named[size_t(positions[size_t(k)])] = true;
            });
        model->changeTogether([&] {
            for (CSuppleDialogTreeItem *row : rows)
                model->setCheckState(row, state);
        });
    }
    QStringList left;
    for (int i = 0; i < codes.size(); ++i) {
        if (!named[size_t(i)])
            left.append(codes.at(i));
    }
    return left;
}

QString CStockTreeWidgetPrivate::shanghaiName() const
{
    return markets.name(StockTreeTexts::kShanghai);
}

QString CStockTreeWidgetPrivate::shenzhenName() const
{
    return markets.name(StockTreeTexts::kShenzhen);
}

void CStockTreeWidgetPrivate::nameForScreenReaders(QWidget *widget)
{
    const QString name = CStockTreeWidget::tr(StockTreeTranslations::kTreeAccessibleName);
    setDefaultAccessibleName(widget, name);
    setDefaultAccessibleName(view, name);
}

QStandardItem *CStockTreeWidgetPrivate::itemOf(const QModelIndex &shown) const
{
    if (model && shown.model() == model)
        return model->itemFromIndex(shown);
    return search ? search->itemOf(shown) : nullptr;
}

QString CStockTreeWidgetPrivate::instrumentKey(const QStandardItem *row) const
{
    return model ? InstrumentKeys(*model, markets, added).keyOf(row) : QString();
}

QStringList CStockTreeWidgetPrivate::checkedInstrumentKeys() const
{
    return model ? InstrumentKeys(*model, markets, added).checkedKeys() : QStringList();
}

QStringList CStockTreeWidgetPrivate::checkPastedCodes(const QString &text)
{
    return setCodesChecked(pastedCodes(text), Qt::Checked);
}

// --- construction and the view -------------------------------------------------

CStockTreeWidget::CStockTreeWidget(QWidget *parent, bool showInstruments)
    : CBaseWidget(StockTreeTexts::kWidgetName, false, parent)
    , d(new CStockTreeWidgetPrivate(showInstruments))
{
    createUi();
    d->view->setHeaderHidden(true);
    connect(d->view, &QTreeView::clicked, this, &CStockTreeWidget::slotItemClicked);
    d->view->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
    d->view->setHost(d.get());
    connect(d->view, &StockTreeView::codesNotFound, this, &CStockTreeWidget::sigCodesNotFound);
    d->nameForScreenReaders(this);
    new LanguageChangeWatcher(this, [this] {
        if (d->model)
            d->model->retranslateFixedTexts();
        d->nameForScreenReaders(this);
    });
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
    // Marks the characters a search matched, in the rows being painted.
    d->view->setItemDelegate(new MatchHighlightDelegate(SearchRoles::MatchedRanges, d->view));
    createSearch();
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
    d->search->setSource(d->model);
}

void CStockTreeWidget::createSearch()
{
    CStockTreeWidgetPrivate *state = d.get();
    d->search =
        std::make_unique<TreeSearch>(d->view, [state](const QStandardItem *row) { return state->marketKeyOf(row); });
    connect(d->search.get(), &TreeSearch::matchCountChanged, this, &CStockTreeWidget::sigSearchMatchCountChanged);
}

void CStockTreeWidget::showModel()
{
    // The search sets the view's model: the tree's, or its own while it is on.
    d->search->showSource();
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
    const TreeSearch::Hold hold(*d->search);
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
    const TreeSearch::Hold hold(*d->search);
    d->emptyModel();
    d->search->showSource();
}

EStockListFilterType CStockTreeWidget::setFilterID(EStockListFilterType filter)
{
    const EStockListFilterType previous = d->filter;
    d->filter = filter;
    return previous;
}

void CStockTreeWidget::setCustomMarkets(const QStringList &markets)
{
    const TreeSearch::Hold hold(*d->search);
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
    const TreeSearch::Hold hold(*d->search);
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

QString CStockTreeWidget::instrumentKey(const QStandardItem *row) const
{
    return d->instrumentKey(row);
}

QStringList CStockTreeWidget::setCodesChecked(const QStringList &codes, bool checked)
{
    return d->setCodesChecked(codes, checked ? Qt::Checked : Qt::Unchecked);
}

// --- added rows ----------------------------------------------------------------------

void CStockTreeWidget::addItem(QVector<std::shared_ptr<CInstrumentDetail>> &details)
{
    const TreeSearch::Hold hold(*d->search);
    if (d->model)
        d->added.addInstruments(*d->model, details);
}

void CStockTreeWidget::addData(QString text, bool checked)
{
    const TreeSearch::Hold hold(*d->search);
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
    const TreeSearch::Hold hold(*d->search);
    d->added.removeInstruments(d->model);
}

void CStockTreeWidget::clearAddData()
{
    const TreeSearch::Hold hold(*d->search);
    d->added.removeData(d->model);
}

// --- expired contracts ---------------------------------------------------------------

void CStockTreeWidget::addItemFutContracts()
{
    const TreeSearch::Hold hold(*d->search);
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
    d->search->setText(text);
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

QStringList CStockTreeWidget::searchResultKeys(int maximum) const
{
    QStringList keys;
    for (QStandardItem *row : d->search->rankedItems(-1)) {
        if (maximum >= 0 && keys.size() >= maximum)
            break;
        const QString key = d->instrumentKey(row);
        if (!key.isEmpty())
            keys.append(key);
    }
    return keys;
}

QStandardItem *CStockTreeWidget::currentItem() const
{
    return d->search->currentItem();
}

} // namespace TC
