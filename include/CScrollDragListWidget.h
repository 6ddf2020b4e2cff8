// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CSCROLLDRAGLISTWIDGET_H
#define TC_CSCROLLDRAGLISTWIDGET_H

#include "tcwidgets_global.h"

#include <CBaseWidget.h>

#include <QtCore/QSize>

class CDragableList;
class CStandScrollBar;
class QResizeEvent;

namespace TC {

/**
 * @brief The toolkit's drag list beside a vertical scroll bar.
 *
 * The host fills and manages the list through getDragListWidget(); the panel
 * shows the bar when the list's content is taller than the panel allows and
 * scrolls the list as the bar moves. The bar is fitted to the content on each
 * resize of the panel: entries added or removed later take effect on the bar
 * at the next resize.
 */
class TCWIDGETS_EXPORT CScrollDragListWidget : public CBaseWidget
{
    Q_OBJECT

public:
    /** Builds the empty list and the bar; the bar is fitted at the first resize, before the panel shows. */
    explicit CScrollDragListWidget(QWidget *parent = nullptr);
    ~CScrollDragListWidget() override;

    /** The list, for the host to fill and manage; owned by the panel. */
    CDragableList *getDragListWidget();

protected:
    /** Creates the bar and the list and lays them out side by side. */
    void createUi();
    /** Fits the bar's visibility, range, value and page step to a panel of @p size. */
    void resetScrollBar(QSize size);
    /** Lets the toolkit base handle the resize, then fits the bar to the new size. */
    void resizeEvent(QResizeEvent *event) override;

protected Q_SLOTS:
    /** Scrolls the list to the bar's value @p nValue. */
    void verticalScrollValue(int nValue);

private:
    CDragableList *m_dragList;
    CStandScrollBar *m_scrollBar;
    bool m_scrollBarShown;
};

} // namespace TC

#endif // TC_CSCROLLDRAGLISTWIDGET_H
