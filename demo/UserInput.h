#ifndef TCDEMO_USERINPUT_H
#define TCDEMO_USERINPUT_H

#include <QtCore/QPoint>

class QModelIndex;
class QTreeView;
class QWidget;

/**
 * Mouse input as a user makes it, for scripted runs of the demo: the events
 * go through the widgets' own handlers, so signals fire as they do for a
 * real click.
 */
class UserInput
{
public:
    /** A left click at @p pos of @p widget (press and release). */
    static void click(QWidget *widget, const QPoint &pos);
    /** A left click on the check box of @p index's row; expands its ancestors and scrolls it into view. */
    static void clickCheckBox(QTreeView *view, const QModelIndex &index);
};

#endif // TCDEMO_USERINPUT_H
