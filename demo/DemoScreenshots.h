// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_DEMOSCREENSHOTS_H
#define TCDEMO_DEMOSCREENSHOTS_H

#include <QtCore/QJsonArray>
#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QLocale>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

class DemoMainWindow;
class QModelIndex;
class QPixmap;
class QRect;
class QTreeView;
class QWidget;

/**
 * Puts the demo window into a series of states by driving its controls as a
 * user does, and renders each state to a PNG file.
 */
class DemoScreenshots
{
public:
    /** The size of the window, and of every file written. */
    static QSize windowSize() { return QSize(1360, 860); }

    explicit DemoScreenshots(DemoMainWindow *window);

    /**
     * Shows the window, renders every state into @p directory (created if
     * needed) and returns the absolute paths written. On a failure returns
     * what was written so far and sets @p error.
     */
    QStringList writeAll(const QString &directory, QString *error);
    /** Only the state whose file is @p fileName (the 2x picture of a run at twice the scale). */
    QStringList writeOne(const QString &directory, const QString &fileName, QString *error);

    /** The picture written by a run at twice the scale. */
    static QString twiceScaleFile() { return QStringLiteral("12-picker-2x.png"); }

private:
    struct State
    {
        QString fileName;
        std::function<QPixmap()> shoot; ///< puts the window into the state and renders it
    };
    std::vector<State> states();

    void startFrom(bool withHistoryContracts);
    void startPicker(bool dark);
    QPixmap picker(bool dark);
    QPixmap pickerDragging();
    QPixmap pickerSaveAs();
    QPixmap pickerSearch(bool dark, const QString &query);
    QPixmap pickerEmpty();
    QPixmap pickerIn(const QLocale &locale);
    QPixmap marketsPartlyChecked();
    QPixmap expiredContracts();
    QPixmap customMarkets();
    QPixmap darkThemeStocksWithHK();
    QPixmap dragListWithBar();
    QPixmap dialogRefusingName();

    QTreeView *view() const;
    QModelIndex rowAt(const QStringList &path) const;
    static QModelIndex rowIn(QTreeView *view, const QStringList &path);
    void clickCheckBoxIn(QTreeView *view, const QStringList &path);
    void expand(const QStringList &path);
    void clickCheckBox(const QStringList &path);
    void clickButton(const char *objectName);
    void setFieldText(const char *objectName, const QString &text);
    void settle();
    QPixmap render();
    /**
     * The shown rows of the visible trees in window coordinates ("row",
     * "text", "box" and for parents "branch" rectangles), leaving out rows
     * under @p covered.
     */
    QJsonArray shownRows(const QList<QRect> &covered) const;
    bool writeStates(const QString &directory, const QString &only, QStringList *written, QString *error);
    /** The window with @p windows (dialogs, tips) painted where they stand over it. */
    QPixmap renderWith(const QList<QWidget *> &windows);

    DemoMainWindow *m_window;
    QJsonArray m_rows; ///< shownRows() of the last picture
};

#endif // TCDEMO_DEMOSCREENSHOTS_H
