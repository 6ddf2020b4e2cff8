// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CSUPPLEDIALOGTREEITEM_H
#define TC_CSUPPLEDIALOGTREEITEM_H

#include "tcwidgets_global.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QStandardItem>

namespace TC {

/**
 * @brief A node of the instrument tree: a QStandardItem that also keeps an
 * ordered, non-owning list of its child items.
 *
 * The tree appends every child both as a row and to that list, so the list
 * mirrors the rows. The check-list getters and the bulk check operations work
 * on the list, one level deep.
 */
class TCWIDGETS_EXPORT CSuppleDialogTreeItem : public QStandardItem
{
public:
    /** An item showing @p text; no check state, flags or children are set. */
    explicit CSuppleDialogTreeItem(QString text);
    /** Copies the values of all roles and the child list (the same pointers); no rows. */
    CSuppleDialogTreeItem(const CSuppleDialogTreeItem &other);
    /** Assigns the values of all roles and the child list (the same pointers). */
    CSuppleDialogTreeItem &operator=(const CSuppleDialogTreeItem &other);
    /** Frees the child list; the children themselves die with the item's rows. */
    ~CSuppleDialogTreeItem() override;

    /**
     * Sets the value of @p role, as QStandardItem does. In the tree's model a
     * change of the check state also reaches the tree's check rules, even
     * while the model's signals are blocked.
     */
    void setData(const QVariant &value, int role = Qt::UserRole + 1) override;

    /** Appends @p child to the child list; the item's rows are not touched. */
    void appendChild(CSuppleDialogTreeItem *child);

    /** Data (role Qt::UserRole + 1, as text) of every checked child, in list order. */
    QList<QString> checkDataList();
    /**
     * Text of every checked child, in list order. A row of the tree's own
     * texts (a category such as 股票) gives its Chinese text, the key that
     * CStockTreeWidget::setItemChecked() takes, whatever language it shows.
     */
    QList<QString> checkTextList();
    /**
     * First word (text before the first space) of every checked child: for
     * instruments, the code. The tree's own rows count with their Chinese
     * text, as in checkTextList().
     */
    QList<QString> checkdList();

    /** Checks every child, then the item itself. */
    void checkedAll();
    /** Unchecks every child, then the item itself. */
    void unCheckedAll();

    /** The child list, in append order. */
    const QList<CSuppleDialogTreeItem *> &children() const { return m_children; }

protected:
    /** The child list: non-owning, in append order; the rows own the children. */
    QList<CSuppleDialogTreeItem *> m_children;
};

} // namespace TC

#endif // TC_CSUPPLEDIALOGTREEITEM_H
