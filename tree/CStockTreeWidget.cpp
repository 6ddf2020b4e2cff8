// The widget's shell: construction, the view, the small public operations.
#include "CStockTreeWidget.h"

#include "CSuppleDialogTreeItem.h"
#include "StockTreeModel.h"

#include <CMarketNameConfig.h>
#include <CStandScrollBar.h>
#include <CStyleSheetCenter.h>

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTreeView>

namespace TC {

CStockTreeWidget::CStockTreeWidget(QWidget *parent, bool showInstruments)
    : CBaseWidget(QStringLiteral("common_ui_widget"), false, parent)
    , m_treeView(nullptr)
    , m_model(nullptr)
    , m_hasHistoryContracts(false)
    , m_historyRoot(nullptr)
    , m_filterType(eFilterAll)
    , m_showInstruments(showInstruments)
{
    // The names are read once; later changes of the host's table are not seen.
    if (const CMarketNameConfig *names = getMarketNameConfig())
        m_marketNames = names->getDataMap();

    createUi();
    m_treeView->setHeaderHidden(true);
    connect(m_treeView, &QTreeView::clicked, this, &CStockTreeWidget::slotItemClicked);
    if (m_treeView)
        m_treeView->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
}

CStockTreeWidget::~CStockTreeWidget()
{
    // An expired-contracts node that never reached a model belongs to nobody else.
    discardHistoryRoot();
    if (m_treeView) {
        m_treeView->deleteLater();
        m_treeView = nullptr;
    }
    if (m_model) {
        m_model->deleteLater();
        m_model = nullptr;
    }
}

void CStockTreeWidget::createUi()
{
    m_treeView = new QTreeView(this);
    // Every row is one line of text with a check box, of the height the
    // style sheet fixes: the view need not measure rows one by one, which
    // keeps changes to thousands of shown rows from costing a text layout each.
    m_treeView->setUniformRowHeights(true);
    createTree();
    if (m_treeView)
        CStandScrollBar::attachWidget(this, m_treeView, true, true);

    auto *layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_treeView, 0);
    setLayout(layout);
}

void CStockTreeWidget::createModel()
{
    m_model = new StockTreeModel(m_treeView);
    connect(m_model, &QStandardItemModel::itemChanged, this, &CStockTreeWidget::slotItemChanged);
}

void CStockTreeWidget::discardHistoryRoot()
{
    // Called before the model is emptied, while the node's model link can
    // still be trusted: a node in a model dies with it, any other is ours.
    if (m_historyRoot && !m_historyRoot->model())
        delete m_historyRoot;
    m_historyRoot = nullptr;
}

void CStockTreeWidget::emptyModel()
{
    m_marketItems.clear();
    m_addedData.clear();
    discardHistoryRoot();
    if (m_model)
        m_model->clear();
    m_addedItems.clear();
}

void CStockTreeWidget::clear()
{
    emptyModel();
}

void CStockTreeWidget::reload()
{
    createTree();
}

void CStockTreeWidget::clearSelection()
{
    if (m_treeView)
        m_treeView->clearSelection();
}

void CStockTreeWidget::setEnable(bool enable)
{
    if (m_treeView)
        m_treeView->setEnabled(enable);
}

EStockListFilterType CStockTreeWidget::setFilterID(EStockListFilterType filter)
{
    const EStockListFilterType previous = m_filterType;
    m_filterType = filter;
    return previous;
}

void CStockTreeWidget::slotItemClicked(QModelIndex)
{
    emit sigItemClicked();
}

void CStockTreeWidget::themeChanged()
{
    if (m_treeView)
        m_treeView->setStyleSheet(CStyleSheetCenter::getStyle(SS_TreeView, nullptr));
}

} // namespace TC
