// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "PickerPage.h"

#include "PickedInstruments.h"
#include "TreeSearchField.h"

#include <CDragableList.h>
#include <CInputFormulaNameDialog.h>
#include <CScrollDragListWidget.h>
#include <CStockTreeWidget.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

// Builds a page for choosing instruments and ties together a tree, a draggable list and the page's
// buttons. The constructor creates the widgets first, because PickedInstruments is handed the tree
// and the list; its changed signal then drives showCount. That updates the count label, refits the
// panel's scroll bar and sends a new status line. Saving stores the current texts under a name in
// m_saved. Confirming hands the texts out through finished, while cancelling unchecks the tree and
// hands out an empty list.
QPushButton *button(const QString &text, const char *objectName, const QString &toolTip)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(objectName));
    b->setToolTip(toolTip);
    return b;
}

} // namespace

PickerPage::PickerPage(QWidget *parent)
    : QWidget(parent)
{
    auto *columns = new QSplitter(Qt::Horizontal);
    columns->setObjectName(QStringLiteral("pickerColumns"));
    // Neither column can be dragged down to nothing, so tree and list both stay reachable.
    columns->setChildrenCollapsible(false);
    columns->addWidget(createTreeColumn());
    columns->addWidget(createPickedColumn());
    // Extra width is shared 3 to 2: of 100 additional pixels the tree column gets about 60.
    columns->setStretchFactor(0, 3);
    columns->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(columns, 1);
    layout->addLayout(createButtonRow());

    // Both columns must exist by now: createTreeColumn sets m_tree, and pickedList() reads
    // m_panel, which createPickedColumn sets.
    m_picked = new PickedInstruments(m_tree, pickedList(), this);
    connect(m_picked, &PickedInstruments::changed, this, &PickerPage::showCount);
    // The connection reports later changes, so the starting count has to be shown by hand.
    showCount(m_picked->count());
}

// The panel creates the list itself. This dereferences m_panel and must not be called before
// createPickedColumn has set it.
CDragableList *PickerPage::pickedList() const
{
    return m_panel->getDragListWidget();
}

QWidget *PickerPage::createTreeColumn()
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("pickerTreeColumn"));
    // Left free for a search field above the tree.
    auto *slot = new QWidget;
    slot->setObjectName(QStringLiteral("pickerSearchSlot"));
    m_searchSlot = new QVBoxLayout(slot);
    m_searchSlot->setObjectName(QStringLiteral("pickerSearchSlotLayout"));
    m_searchSlot->setContentsMargins(0, 0, 0, 0);

    m_tree = new TC::CStockTreeWidget;
    m_tree->setObjectName(QStringLiteral("pickerTree"));
    // The search field is given the tree it works on, so the tree is created before it although it
    // stands below it.
    m_searchSlot->addWidget(new TreeSearchField(m_tree));

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(slot);
    layout->addWidget(m_tree, 1);
    return column;
}

QWidget *PickerPage::createPickedColumn()
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("pickedColumn"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("pickedCount"));

    m_panel = new TC::CScrollDragListWidget;
    m_panel->setObjectName(QStringLiteral("pickedPanel"));
    m_panel->setToolTip(QStringLiteral("拖动条目调整顺序；滚轮滚动，拖到上下边缘自动滚动，Esc 取消拖动"));
    pickedList()->setObjectName(QStringLiteral("pickedList"));

    QPushButton *save =
        button(QStringLiteral("保存为…"), "saveSelectionButton", QStringLiteral("为当前所选品种命名并保存"));
    connect(save, &QPushButton::clicked, this, &PickerPage::saveSelection);
    auto *savedTitle = new QLabel(QStringLiteral("已保存的选择"));
    m_savedList = new QListWidget;
    m_savedList->setObjectName(QStringLiteral("savedSelections"));
    m_savedList->setMaximumHeight(120);

    auto *header = new QHBoxLayout;
    header->addWidget(m_count, 1);
    header->addWidget(save);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(header);
    layout->addWidget(m_panel, 1);
    layout->addWidget(savedTitle);
    layout->addWidget(m_savedList);
    return column;
}

QLayout *PickerPage::createButtonRow()
{
    QPushButton *ok = button(QStringLiteral("确定"), "pickerOkButton", QStringLiteral("采用所选品种及其顺序"));
    QPushButton *cancel =
        button(QStringLiteral("取消"), "pickerCancelButton", QStringLiteral("清除勾选，放弃本次选择"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PickerPage::accept);
    connect(cancel, &QPushButton::clicked, this, &PickerPage::cancel);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

// Runs for every change of the picked entries and once from the constructor, where m_count and
// m_panel are already set.
void PickerPage::showCount(int count)
{
    m_count->setText(QStringLiteral("已选品种 %1 个").arg(count));
    refreshPanelBar();
    emit statusChanged(statusText());
}

void PickerPage::refreshPanelBar()
{
    // The panel fits its scroll bar to the list when it is resized; a host
    // that changes the entries resizes it in place to refit the bar.
    QResizeEvent event(m_panel->size(), m_panel->size());
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack.
    // Old and new size are equal, as the geometry stays the same; calling resize() with the
    // current size would send no event.
    QCoreApplication::sendEvent(m_panel, &event);
}

// Joins up to three parts: with 3 picked, 2 saved and no last action it gives "选择品种: 已选 3 个 · 已保存
// 2 组". The last two parts are left out while they are empty, and the count reads 0 while m_picked
// is null.
QString PickerPage::statusText() const
{
    QString text = QStringLiteral("选择品种: 已选 %1 个").arg(m_picked ? m_picked->count() : 0);
    if (!m_saved.isEmpty())
        text += QStringLiteral(" · 已保存 %1 组").arg(m_saved.size());
    if (!m_lastAction.isEmpty())
        text += QStringLiteral(" · ") + m_lastAction;
    return text;
}

// Blocks in the dialog's own event loop. The suggested name counts on from the saved selections,
// so with two saved it is "自选3".
int PickerPage::saveSelection()
{
    TC::CInputFormulaNameDialog dialog(QStringLiteral("保存选择"), QStringLiteral("自选%1").arg(m_saved.size() + 1),
                                       this);
    dialog.setObjectName(QStringLiteral("selectionNameDialog"));
    dialog.resize(420, 180);
    const int result = dialog.exec();
    const QString name = dialog.getText().trimmed();
    // A result other than 1, or a name of nothing but blanks, stores nothing and leaves list and
    // status line as they were.
    if (result != 1 || name.isEmpty())
        return result;
    const QStringList instruments = m_picked->texts();
    // Has to be asked before the insert, after which the name is present in either case.
    const bool replaced = m_saved.contains(name);
    m_saved.insert(name, instruments);
    const QString line = QStringLiteral("%1 · %2 个品种").arg(name).arg(instruments.size());
    const QList<QListWidgetItem *> old = m_savedList->findItems(name + QStringLiteral(" · "), Qt::MatchStartsWith);
    // Saving under a known name rewrites its row instead of adding a second one. A new item built
    // with the list as its parent is appended to it and owned by it.
    QListWidgetItem *item = replaced && !old.isEmpty() ? old.first() : new QListWidgetItem(m_savedList);
    item->setText(line);
    item->setToolTip(instruments.join(QLatin1Char('\n')));
    m_lastAction = QStringLiteral("已保存 “%1”").arg(name);
    emit statusChanged(statusText());
    return result;
}

// Leaves the checks and the list as they are, so the page can go on from the same selection.
void PickerPage::accept()
{
    const QStringList instruments = m_picked->texts();
    m_lastAction = QStringLiteral("已确定 %1 个品种").arg(instruments.size());
    emit statusChanged(statusText());
    emit finished(true, instruments);
}

void PickerPage::cancel()
{
    m_tree->unCheckAll();
    m_lastAction = QStringLiteral("已取消");
    emit statusChanged(statusText());
    emit finished(false, QStringList());
}
