// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "PickerPage.h"

#include "PickedInstruments.h"

#include <CDragableList.h>
#include <CInputFormulaNameDialog.h>
#include <CScrollDragListWidget.h>
#include <CStockTreeSearchField.h>
#include <CStockTreeWidget.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

// Builds a page with a checkable instrument tree beside the list of what is checked in it, and
// reports the outcome of a choice. The column builders create the tree and the panel first;
// PickedInstruments is then given the tree and the panel's list, and its changed signal drives the
// count, the empty-list hint, the panel's scroll bar and the status line. Buttons and labels start
// without text, because retranslate() writes their texts at construction and again on a change of
// language. Confirming emits finished with the texts in list order, cancelling unchecks the tree
// first, and saving keeps a named copy of the texts in m_saved.
QPushButton *button(const QString &text, const char *objectName, const QString &toolTip)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QLatin1String(objectName));
    b->setToolTip(toolTip);
    return b;
}

// A hint in words where a list or a tree has nothing to show.
QLabel *hint(const char *objectName)
{
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(objectName));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setMargin(8);
    return label;
}

} // namespace

// The order matters: the columns create m_tree, m_search and m_panel, which the connections below
// dereference, and retranslate() comes last because it writes to widgets from all three builders
// and refreshes the count and the no-match hint.
PickerPage::PickerPage(QWidget *parent)
    : QWidget(parent)
{
    auto *columns = new QSplitter(Qt::Horizontal);
    columns->setObjectName(QStringLiteral("pickerColumns"));
    // Neither column can be dragged down to nothing, so the tree and the picked list both stay
    // reachable.
    columns->setChildrenCollapsible(false);
    columns->addWidget(createTreeColumn());
    columns->addWidget(createPickedColumn());
    columns->setStretchFactor(0, 3);
    columns->setStretchFactor(1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(columns, 1);
    layout->addLayout(createButtonRow());

    m_picked = new PickedInstruments(m_tree, pickedList(), this);
    connect(m_picked, &PickedInstruments::changed, this, &PickerPage::showCount);
    // Both signals are needed: going from "zz" to "zzz" can leave the match count at 0, yet the
    // hint quotes the query and has to follow it.
    connect(m_tree, &TC::CStockTreeWidget::sigSearchMatchCountChanged, this, &PickerPage::showNoMatch);
    connect(m_search, &TC::CStockTreeSearchField::sigTextChanged, this, &PickerPage::showNoMatch);
    setFocusProxy(m_search);
    retranslate();
}

// The list belongs to the panel, so this may be called only once createPickedColumn() has set
// m_panel.
CDragableList *PickerPage::pickedList() const
{
    return m_panel->getDragListWidget();
}

QWidget *PickerPage::createTreeColumn()
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("pickerTreeColumn"));
    m_tree = new TC::CStockTreeWidget;
    m_tree->setObjectName(QStringLiteral("pickerTree"));
    // The search field is built on the tree, which therefore has to be created first even though
    // it stands below the field in the layout.
    m_search = new TC::CStockTreeSearchField(m_tree);
    m_search->setObjectName(QStringLiteral("pickerSearchField"));
    m_noMatch = hint("noMatchHint");
    m_noMatch->hide();

    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_search);
    layout->addWidget(m_noMatch);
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
    pickedList()->setObjectName(QStringLiteral("pickedList"));

    m_save = button(QString(), "saveSelectionButton", QString());
    connect(m_save, &QPushButton::clicked, this, &PickerPage::saveSelection);
    m_savedTitle = new QLabel;
    m_savedList = new QListWidget;
    m_savedList->setObjectName(QStringLiteral("savedSelections"));
    // Together with the minimum below, this keeps the saved list between about two text lines and
    // 120 pixels, leaving the rest of the column's height to the panel.
    m_savedList->setMaximumHeight(120);
    // On a low window the list of saved selections gives up its room first.
    m_savedList->setMinimumHeight(m_savedList->fontMetrics().height() * 2);
    m_nothingPicked = hint("nothingPickedHint");

    auto *header = new QHBoxLayout;
    header->addWidget(m_count, 1);
    header->addWidget(m_save);
    // Above the list, which stays there empty: a screen reader finds it by
    // its name whatever it holds.
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(header);
    layout->addWidget(m_nothingPicked);
    layout->addWidget(m_panel, 1);
    layout->addWidget(m_savedTitle);
    layout->addWidget(m_savedList);
    // Until a selection is saved there is no list of them to show.
    m_savedTitle->hide();
    m_savedList->hide();
    return column;
}

QLayout *PickerPage::createButtonRow()
{
    m_ok = button(QString(), "pickerOkButton", QString());
    m_cancel = button(QString(), "pickerCancelButton", QString());
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &PickerPage::accept);
    connect(m_cancel, &QPushButton::clicked, this, &PickerPage::cancel);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    return row;
}

void PickerPage::retranslate()
{
    m_panel->setToolTip(tr("拖动条目调整顺序；滚轮滚动，拖到上下边缘自动滚动，Esc 取消拖动"));
    // What a screen reader says when the list gets the focus.
    pickedList()->setAccessibleName(tr("已选品种"));
    m_tree->setAccessibleName(tr("品种树"));
    m_save->setText(tr("保存为…"));
    m_save->setToolTip(tr("为当前所选品种命名并保存"));
    m_savedTitle->setText(tr("已保存的选择"));
    m_savedList->setAccessibleName(tr("已保存的选择"));
    m_ok->setText(tr("确定"));
    m_ok->setToolTip(tr("采用所选品种及其顺序"));
    m_cancel->setText(tr("取消"));
    m_cancel->setToolTip(tr("清除勾选，放弃本次选择"));
    m_nothingPicked->setText(tr("还没有选择品种。\n在左侧勾选品种，或在搜索框输入代码、名称或拼音，"
                                "用 ↑↓ 选中结果后按 Enter 勾选。"));
    // These two calls rebuild the texts that depend on state, the count and the quoted query.
    // showCount() also emits statusChanged, so a change of language reaches the status line too.
    showCount(m_picked ? m_picked->count() : 0);
    showNoMatch();
}

void PickerPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Runs on a new text and on a new match count. The query is trimmed first, so a field holding only
// blanks counts as no search and hides the hint, while " zzz " without a match is quoted as "zzz".
void PickerPage::showNoMatch()
{
    const QString query = m_tree->searchText().trimmed();
    const bool none = !query.isEmpty() && m_tree->searchMatchCount() == 0;
    if (none)
        m_noMatch->setText(
            tr("没有与“%1”相符的品种。请检查代码，或改用名称、拼音首字母（如 zsyh）；按 Esc 清除搜索。").arg(query));
    m_noMatch->setVisible(none);
}

void PickerPage::showCount(int count)
{
    m_nothingPicked->setVisible(count == 0);
    m_count->setText(tr("已选品种 %1 个").arg(count));
    // Showing or hiding the hint changes the room left for the panel, and the entries themselves
    // have changed, so the bar is refitted after the labels are set.
    refreshPanelBar();
    emit statusChanged(statusText());
}

void PickerPage::refreshPanelBar()
{
    // The panel fits its scroll bar to the list when it is resized; a host
    // that changes the entries resizes it in place to refit the bar.
    QResizeEvent event(m_panel->size(), m_panel->size());
    // sendEvent() delivers before it returns, which is why the event can live on the stack. Old
    // and new size are equal, so nothing really moves.
    QCoreApplication::sendEvent(m_panel, &event);
}

// Joins up to three parts, leaving out those with nothing to say: two picked, one saved and a
// cancel before that give "选择品种: 已选 2 个 · 已保存 1 组 · 已取消".
QString PickerPage::statusText() const
{
    QString text = tr("选择品种: 已选 %1 个").arg(m_picked ? m_picked->count() : 0);
    if (!m_saved.isEmpty())
        text += tr(" · 已保存 %1 组").arg(m_saved.size());
    if (!m_lastAction.isEmpty())
        text += QStringLiteral(" · ") + m_lastAction;
    return text;
}

int PickerPage::saveSelection()
{
    // The proposed name counts on from the saved names: with two of them stored it is 自选3.
    TC::CInputFormulaNameDialog dialog(tr("保存选择"), tr("自选%1").arg(m_saved.size() + 1), this);
    dialog.setObjectName(QStringLiteral("selectionNameDialog"));
    dialog.resize(420, 180);
    const int result = dialog.exec();
    const QString name = dialog.getText().trimmed();
    // A blank name saves nothing but still returns the dialog's result, so a caller can't take 1
    // as proof that a selection was stored.
    if (result != 1 || name.isEmpty())
        return result;
    const QStringList instruments = m_picked->texts();
    // Has to be read before insert(), after which the map contains the name in either case.
    const bool replaced = m_saved.contains(name);
    m_saved.insert(name, instruments);
    const QString line = tr("%1 · %2 个品种").arg(name).arg(instruments.size());
    const QList<QListWidgetItem *> old = m_savedList->findItems(name + QStringLiteral(" · "), Qt::MatchStartsWith);
    QListWidgetItem *item = replaced && !old.isEmpty() ? old.first() : new QListWidgetItem(m_savedList);
    m_savedTitle->show();
    m_savedList->show();
    item->setText(line);
    item->setToolTip(instruments.join(QLatin1Char('\n')));
    m_lastAction = tr("已保存 “%1”").arg(name);
    emit statusChanged(statusText());
    return result;
}

// Leaves the checks in the tree as they are. The status text goes out before finished, so it is up
// to date when a receiver acts on the result.
void PickerPage::accept()
{
    const QStringList instruments = m_picked->texts();
    m_lastAction = tr("已确定 %1 个品种").arg(instruments.size());
    emit statusChanged(statusText());
    emit finished(true, instruments);
}

// Unchecks the tree rather than emptying the list, since the list follows the tree's checks. Saved
// selections are kept, and finished carries an empty list.
void PickerPage::cancel()
{
    m_tree->unCheckAll();
    m_lastAction = tr("已取消");
    emit statusChanged(statusText());
    emit finished(false, QStringList());
}
