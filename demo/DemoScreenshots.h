#ifndef TCDEMO_DEMOSCREENSHOTS_H
#define TCDEMO_DEMOSCREENSHOTS_H

#include <QtCore/QList>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

class DemoMainWindow;
class QModelIndex;
class QPixmap;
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

private:
    struct State
    {
        QString fileName;
        std::function<QPixmap()> shoot;  ///< puts the window into the state and renders it
    };
    std::vector<State> states();

    void startFrom(bool withHistoryContracts);
    void startPicker(bool dark);
    QPixmap picker(bool dark);
    QPixmap pickerDragging();
    QPixmap pickerSaveAs();
    QPixmap pickerSearch();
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
    /** The window with @p windows (dialogs, tips) painted where they stand over it. */
    QPixmap renderWith(const QList<QWidget *> &windows);

    DemoMainWindow *m_window;
};

#endif // TCDEMO_DEMOSCREENSHOTS_H
