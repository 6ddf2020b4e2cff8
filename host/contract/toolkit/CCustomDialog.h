// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CCUSTOMDIALOG_H
#define CCUSTOMDIALOG_H

#include "CBaseDialog.h"
#include "tchost_global.h"

#include <QtCore/QString>

class CDialogTitleBar;
class QVBoxLayout;

/**
 * @brief A CBaseDialog with the toolkit's frame: a title bar with the
 * caption and a close button above one content widget.
 *
 * The user moves the dialog by dragging the title bar. The close button
 * raises eEventButtonClicked with id CBaseDialog::eCloseButtonId, which
 * CBaseDialog::handleEvent() turns into reject() unless a subclass handles it
 * first.
 */
class TCHOST_EXPORT CCustomDialog : public CBaseDialog
{
public:
    explicit CCustomDialog(QWidget *parent = nullptr);
    ~CCustomDialog() override;

    /** Shows @p title in the title bar; it also becomes the window title. */
    void setTitle(const QString &title);
    QString title() const;

    /**
     * Makes @p widget the dialog's content, below the title bar; the dialog
     * takes ownership. A previous content widget is deleted.
     */
    void setInnerWidget(QWidget *widget);
    QWidget *innerWidget() const { return m_innerWidget; }

private:
    CDialogTitleBar *m_titleBar;
    QVBoxLayout *m_frameLayout;
    QWidget *m_innerWidget = nullptr;
};

#endif // CCUSTOMDIALOG_H
