// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CBASEDIALOG_H
#define CBASEDIALOG_H

#include "CEventWidgetT.h"
#include "CUiResourceChangeHandler.h"
#include "tchost_global.h"

#include <QtWidgets/QDialog>

/**
 * @brief The toolkit's base of every dialog: a frameless QDialog in the
 * theme's style that receives toolkit events.
 *
 * The window system draws no frame; CCustomDialog adds the toolkit's own
 * title bar. handleEvent() closes the dialog (reject()) for the click of the
 * frame's close button, eCloseButtonId, and leaves every other event
 * unhandled. Like QDialog, the class has no meta-object of its own.
 */
class TCHOST_EXPORT CBaseDialog : public CEventWidgetT<QDialog>, public CUiResourceChangeHandler
{
public:
    /** The id of the frame's close button in its click events. */
    static constexpr int eCloseButtonId = 101;

    explicit CBaseDialog(QWidget *parent = nullptr);
    ~CBaseDialog() override;

    /**
     * Whether the dialog's input can be accepted; onOK() asks it before it
     * accepts. The base accepts anything.
     */
    virtual bool checkOK();
    /**
     * The dialog's OK action: accepts the dialog (exec() returns
     * QDialog::Accepted) when checkOK() agrees, otherwise does nothing.
     */
    virtual void onOK();

    /**
     * Handles the click of the frame's close button (type
     * eEventButtonClicked, id eCloseButtonId) by reject() and returns true;
     * returns false for every other event.
     */
    bool handleEvent(int type, int id, int param, QString text, void *data) override;

    /** Restyles the dialog for the new theme. */
    void themeChanged() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif // CBASEDIALOG_H
