// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_CINPUTFORMULANAMEDIALOG_H
#define TC_CINPUTFORMULANAMEDIALOG_H

#include "tcwidgets_global.h"

#include <CCommonDialog.h>

#include <QtCore/QString>

class CLineEdit;
class CMediumNormalButton;

namespace TC {

/**
 * @brief A modal dialog that asks the user for a formula name.
 *
 * The name may hold ASCII letters, digits, underscores and the Chinese
 * characters U+4E00 to U+9FA5, at most 100 of them; blanks around it are
 * allowed. While the user types, a name that breaks these rules shows a tip
 * under the line edit and disables OK. An empty name is accepted. The initial
 * text is not checked: OK is enabled until the user first edits.
 *
 * Run it with exec(): QDialog::Accepted (1) for OK, QDialog::Rejected (0) for
 * Cancel or the frame's close button; then read the name with getText().
 */
class TCWIDGETS_EXPORT CInputFormulaNameDialog : public CCommonDialog
{
public:
    /**
     * Builds the dialog with @p title as its caption and @p text in the line
     * edit; @p parent is the dialog's Qt parent.
     */
    CInputFormulaNameDialog(QString title, QString text, QWidget *parent);
    /**
     * Builds the dialog with an empty caption and an empty line edit: the
     * constructor that code generated from a Qt Designer form calls.
     */
    explicit CInputFormulaNameDialog(QWidget *parent = nullptr);
    ~CInputFormulaNameDialog() override;

    /** The text of the line edit as the user left it, blanks included. */
    QString getText();

protected:
    /**
     * Ends the dialog for OK (id 0, result 1) and for Cancel (id 1) or the
     * close button (id 101, result 0), swallows other clicks, and checks the
     * name on every text change of the line edit. Other events go to
     * CBaseDialog::handleEvent().
     */
    bool handleEvent(int type, int id, int param, QString text, void *data) override;

private:
    void validateName();

    CLineEdit *m_nameEdit;
    CMediumNormalButton *m_okButton;
};

} // namespace TC

#endif // TC_CINPUTFORMULANAMEDIALOG_H
