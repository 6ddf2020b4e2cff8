#ifndef TC_BENCH_CONTENDER_H
#define TC_BENCH_CONTENDER_H

#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QVector>

class QTreeView;

/**
 * One way of showing the instrument tree, measured against the others: the
 * module's CStockTreeWidget, a QTreeWidget with automatic tristate, and bare
 * QStandardItems set one by one (the floor).
 *
 * Every contender builds the same rows from the host layer's lists and shows
 * them in a view with the same style sheet and row-height setting.
 */
class Contender
{
public:
    virtual ~Contender() = default;

    virtual const char *name() const = 0;
    /** Builds the tree into a new, not yet shown view. */
    virtual void build() = 0;
    /** Throws the content away and builds it again. */
    virtual void reload() = 0;
    /** The widget to show and its tree view. */
    virtual QWidget *widget() const = 0;
    virtual QTreeView *view() const = 0;

    virtual void checkAll() = 0;
    virtual void unCheckAll() = 0;

    /** The row of the market with the most rows and no categories (HK). */
    virtual QModelIndex largestFlatMarket() const = 0;
    /** The SH index category (5,000 rows at 200,000 instruments). */
    virtual QModelIndex bigCategory() const = 0;
    /** checkedAll / unCheckedAll on bigCategory(). */
    virtual void setBigCategory(bool checked) = 0;
    /** Sets the check state of the middle row of bigCategory(). */
    virtual void setMiddleSibling(bool checked) = 0;
    /** setItemChecked with a copy of @p keys; returns how many keys named nothing. */
    virtual int setItemChecked(const QVector<QString> &keys) = 0;
};

#endif // TC_BENCH_CONTENDER_H
