// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CDIALOGTITLEBAR_H
#define CDIALOGTITLEBAR_H

#include "CBaseWidget.h"

#include <QtCore/QPoint>

class CPushButton;
class CSimpleTextWidget;

/**
 * @brief The title bar that CCustomDialog draws in place of the window
 * system's frame: the caption, a close button, and dragging the window.
 *
 * Part of the toolkit's dialogs, not meant to be used on its own. Its object
 * name is "dialog_title_bar", the close button's "dialog_close_button"; a
 * click on the close button raises eEventButtonClicked with the id given to
 * the constructor.
 */
class CDialogTitleBar : public CBaseWidget
{
public:
    CDialogTitleBar(int closeButtonId, QWidget *parent);
    ~CDialogTitleBar() override;

    void setCaption(const QString &caption);
    QString caption() const;

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void themeChanged() override;
    void scaleChanged() override;

private:
    /** The close button's spoken name and tool tip, in the application's language. */
    void retranslate();

    CSimpleTextWidget *m_caption;
    CPushButton *m_closeButton;
    bool m_dragging = false;
    QPoint m_grabOffset; ///< pointer position relative to the window's top left while dragging
};

#endif // CDIALOGTITLEBAR_H
