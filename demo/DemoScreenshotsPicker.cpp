// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// The picker page's states of the screenshot run.
#include "DemoScreenshots.h"

#include "DemoMainWindow.h"
#include "PickerPage.h"
#include "UserInput.h"

#include <CDragableList.h>
#include <CLineEdit.h>
#include <CStockTreeSearchField.h>
#include <CStockTreeWidget.h>

#include <QtCore/QTimer>
#include <QAction>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeView>

namespace {

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

// The trader's window: the picker with a handful of instruments, checked one
// by one with the mouse, the last one dragged to the top of the list.
void DemoScreenshots::startPicker(bool dark)
{
    m_window->setIntegratorMode(false);
    m_window->showPage(DemoMainWindow::ePickerPage);
    m_window->darkThemeAction()->setChecked(dark);
    PickerPage *page = m_window->pickerPage();
    auto *tree = page->tree()->view();
    page->tree()->unCheckAll();
    tree->collapseAll();
    settle();
    const QString sh = u("上海证券交易所"), sz = u("深圳证券交易所"), stocks = u("股票");
    const QList<QStringList> paths{{sh, stocks, u("600036 招商银行")}, {sh, stocks, u("600519 贵州茅台")},
                                   {sh, stocks, u("601318 中国平安")}, {sz, stocks, u("000001 平安银行")},
                                   {sz, stocks, u("300750 宁德时代")}, {u("香港联交所"), u("00700 腾讯控股")}};
    for (int i = 0; i < paths.size(); ++i) {
        QModelIndex index = rowIn(tree, paths.at(i));
        if (!index.isValid()) {
            // Generated data holds other instruments: one of the same list instead.
            const QModelIndex list = rowIn(tree, paths.at(i).mid(0, paths.at(i).size() - 1));
            if (list.isValid() && list.model()->rowCount(list) > 0)
                index = list.model()->index(i % list.model()->rowCount(list), 0, list);
        }
        if (index.isValid()) {
            settle();
            UserInput::clickCheckBox(tree, index);
        }
    }
    tree->collapseAll();
    for (const QStringList &path : {QStringList{sh, stocks}, QStringList{sz}})
        for (QModelIndex p = rowIn(tree, path); p.isValid(); p = p.parent())
            tree->expand(p);
    tree->scrollToTop();
    settle();
}

QPixmap DemoScreenshots::picker(bool dark)
{
    startPicker(dark);
    CDragableList *list = m_window->pickerPage()->pickedList();
    const int row = list->rowHeight();
    const int x = list->width() / 3;
    UserInput::pressAndMove(list, QPoint(x, row * (list->count() - 1) + row / 2), QPoint(x, 2));
    UserInput::release(list, QPoint(x, 2));
    return render();
}

// The same picture in another language, switched at run time as the tool
// bar's choice does; the next picture is in Chinese again.
QPixmap DemoScreenshots::pickerIn(const QLocale &locale)
{
    m_window->setLanguage(locale);
    settle();
    const QPixmap shot = picker(false);
    m_window->setLanguage(QLocale(QLocale::Chinese, QLocale::China));
    settle();
    return shot;
}

QPixmap DemoScreenshots::pickerDragging()
{
    startPicker(false);
    CDragableList *list = m_window->pickerPage()->pickedList();
    const int row = list->rowHeight();
    const int x = list->width() / 3;
    UserInput::pressAndMove(list, QPoint(x, row / 2), QPoint(x + 24, row * 3 + 4));
    const QPixmap shot = render();
    UserInput::release(list, QPoint(x + 24, row * 3 + 4));
    return shot;
}

QPixmap DemoScreenshots::pickerSaveAs()
{
    startPicker(false);
    QPixmap shot;
    // exec() runs its own event loop: type the name from inside it, render,
    // then accept, so that the selection is listed for the next pictures.
    QTimer::singleShot(0, m_window, [this, &shot] {
        auto *dialog = m_window->findChild<QDialog *>(QStringLiteral("selectionNameDialog"));
        auto *edit = dialog ? dialog->findChild<CLineEdit *>() : nullptr;
        if (!edit) {
            qWarning("tcdemo: the selection name dialog did not open");
            if (dialog)
                dialog->reject();
            return;
        }
        settle();
        edit->selectAll();
        UserInput::type(edit, u("银行与科技"));
        settle();
        shot = renderWith({dialog});
        dialog->accept();
    });
    if (auto *save = m_window->findChild<QPushButton *>(QStringLiteral("saveSelectionButton")))
        save->click();
    settle();
    return shot;
}

// The picker's search: @p query typed above the tree, which shows the
// matches under their expanded markets, the checked ones among them, with
// their matched characters marked and the best match current.
QPixmap DemoScreenshots::pickerSearch(bool dark, const QString &query)
{
    startPicker(dark);
    QLineEdit *field = m_window->pickerPage()->searchField()->lineEdit();
    field->clear();
    field->setFocus();
    UserInput::type(field, query);
    const QPixmap shot = render();
    field->clear();
    settle();
    return shot;
}

// What the picker says with nothing to show: nothing picked yet, and a
// search that matches nothing.
QPixmap DemoScreenshots::pickerEmpty()
{
    m_window->setIntegratorMode(false);
    m_window->showPage(DemoMainWindow::ePickerPage);
    m_window->darkThemeAction()->setChecked(false);
    PickerPage *page = m_window->pickerPage();
    page->tree()->unCheckAll();
    page->tree()->view()->collapseAll();
    QLineEdit *field = page->searchField()->lineEdit();
    field->clear();
    field->setFocus();
    UserInput::type(field, QStringLiteral("688999"));
    const QPixmap shot = render();
    field->clear();
    settle();
    return shot;
}
