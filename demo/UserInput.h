// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_USERINPUT_H
#define TCDEMO_USERINPUT_H

#include <QtCore/QPoint>
#include <QtCore/QString>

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
    /** Presses the left button at @p from and moves to @p to in small steps, holding the button. */
    static void pressAndMove(QWidget *widget, const QPoint &from, const QPoint &to);
    /** Releases the left button at @p pos. */
    static void release(QWidget *widget, const QPoint &pos);
    /** Types @p text into the focused-to-be @p widget, one key event per character. */
    static void type(QWidget *widget, const QString &text);
};

#endif // TCDEMO_USERINPUT_H
