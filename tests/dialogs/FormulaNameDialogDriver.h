// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TESTS_FORMULANAMEDIALOGDRIVER_H
#define TESTS_FORMULANAMEDIALOGDRIVER_H

#include <CInputFormulaNameDialog.h>
#include <CLineEdit.h>
#include <CMediumNormalButton.h>
#include <CMessageTip.h>
#include <CMessageTipFinder.h>

#include <QtCore/QString>

/** The parts of a name dialog that a user sees and acts on. */
struct FormulaNameDialogDriver
{
    explicit FormulaNameDialogDriver(TC::CInputFormulaNameDialog &dialog)
        : nameEdit(dialog.findChild<CLineEdit *>())
    {
        // By the ids the buttons report their clicks with, so that a test
        // finds them in any language.
        for (CMediumNormalButton *button : dialog.findChildren<CMediumNormalButton *>()) {
            if (button->id() == 0)
                okButton = button;
            else if (button->id() == 1)
                cancelButton = button;
        }
    }

    bool complete() const { return nameEdit && okButton && cancelButton; }

    /** Whether the tip is up, and with which text. */
    static bool tipShown() { return CMessageTipFinder::tipWindow() && CMessageTipFinder::tipWindow()->isVisible(); }
    static QString tipText()
    {
        return CMessageTipFinder::tipWindow() ? CMessageTipFinder::tipWindow()->text() : QString();
    }

    CLineEdit *nameEdit = nullptr;
    CMediumNormalButton *okButton = nullptr;
    CMediumNormalButton *cancelButton = nullptr;
};

/** The tip that a refused name raises. */
inline QString refusedNameTip()
{
    return QStringLiteral("名称非法(仅包含数字,汉字,英文字母及下划线，长度1-100)");
}

#endif // TESTS_FORMULANAMEDIALOGDRIVER_H
