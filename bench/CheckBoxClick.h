#ifndef TC_BENCH_CHECKBOXCLICK_H
#define TC_BENCH_CHECKBOXCLICK_H

#include <QtCore/QModelIndex>
#include <QtCore/QPoint>

class QTreeView;

/** A left click on a row's check box, as a user makes it. */
namespace CheckBoxClick {

/** The centre of the check box of @p index's row, in viewport coordinates. */
QPoint centre(QTreeView *view, const QModelIndex &index);
void click(QTreeView *view, const QPoint &position);

} // namespace CheckBoxClick

#endif // TC_BENCH_CHECKBOXCLICK_H
