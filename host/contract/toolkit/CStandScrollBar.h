// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CSTANDSCROLLBAR_H
#define CSTANDSCROLLBAR_H

#include "CEventWidgetT.h"
#include "CUiResourceChangeHandler.h"
#include "tchost_global.h"

#include <QtWidgets/QScrollBar>

/**
 * @brief The toolkit's scroll bar: a QScrollBar in the theme's style that
 * follows theme switches.
 */
class TCHOST_EXPORT CStandScrollBar : public CEventWidgetT<QScrollBar>, public CUiResourceChangeHandler
{
public:
    /** @p id identifies the bar in toolkit events; @p orientation as for QScrollBar. */
    CStandScrollBar(int id, Qt::Orientation orientation, QWidget *parent = nullptr);
    ~CStandScrollBar() override;

    int id() const { return m_id; }

    /**
     * Gives the scroll area @p view (a QAbstractScrollArea such as a QTreeView)
     * the toolkit's bars: a vertical one if @p vertical, a horizontal one if
     * @p horizontal. @p panel is the widget that shows the view; a view that is
     * no scroll area is left as it is.
     */
    static void attachWidget(QWidget *panel, QWidget *view, bool vertical, bool horizontal);

    void themeChanged() override;

private:
    int m_id;
};

#endif // CSTANDSCROLLBAR_H
