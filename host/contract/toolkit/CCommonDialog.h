// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CCOMMONDIALOG_H
#define CCOMMONDIALOG_H

#include "CCustomDialog.h"
#include "tchost_global.h"

/**
 * @brief The toolkit's ordinary modal dialog: a CCustomDialog that opens
 * centred over its parent's window.
 *
 * Subclasses build their content, hand it to setInnerWidget() and handle
 * their buttons' events in handleEvent(); the host runs them with exec().
 */
class TCHOST_EXPORT CCommonDialog : public CCustomDialog
{
public:
    explicit CCommonDialog(QWidget *parent = nullptr);
    ~CCommonDialog() override;

    /**
     * Runs the dialog modally and returns its result (the value given to
     * done(): QDialog::Accepted, QDialog::Rejected or another). Before it
     * opens, a dialog that nobody sized gets its preferred size, and the
     * dialog is centred over its parent's window, or on the screen without a
     * parent.
     */
    int exec() override;

private:
    void centreOverParent();
};

#endif // CCOMMONDIALOG_H
