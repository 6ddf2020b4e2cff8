// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "FormulaNameLauncher.h"

#include "RetranslatedTexts.h"

#include <CInputFormulaNameDialog.h>

#include <QAction>
#include <QtWidgets/QLabel>

// Offers an action that runs a modal name dialog and a label that tells how it ended. open()
// records the result in m_outcome and m_name, and showResult() builds the label's text from these
// two alone, so it can run at any time.
FormulaNameLauncher::FormulaNameLauncher(QWidget *dialogParent, QObject *parent)
    : QObject(parent)
    , m_dialogParent(dialogParent)
    , m_name(QStringLiteral("MA交叉_5_20"))
{
    m_action = new QAction(this);
    m_action->setObjectName(QStringLiteral("formulaNameAction"));
    m_action->setToolTip(QStringLiteral("CInputFormulaNameDialog::exec(), then getText()"));
    connect(m_action, &QAction::triggered, this, &FormulaNameLauncher::open);

    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("formulaNameResult"));
    m_result->setMargin(4);
    (new RetranslatedTexts(m_result))->add([this] {
        m_action->setText(tr("命名公式…"));
        // The result is composed again from the stored outcome, so a name accepted earlier stays
        // on show in the new language.
        showResult();
    });
}

void FormulaNameLauncher::showResult()
{
    switch (m_outcome) {
    case Outcome::None: m_result->setText(tr("公式名称: —")); break;
    case Outcome::Named: m_result->setText(tr("公式名称: %1").arg(m_name)); break;
    case Outcome::Cancelled: m_result->setText(tr("公式名称: 已取消")); break;
    }
}

int FormulaNameLauncher::open()
{
    TC::CInputFormulaNameDialog dialog(tr("新建公式"), m_name, m_dialogParent);
    dialog.setObjectName(QStringLiteral("formulaNameDialog"));
    // Roomier than the dialog's minimum, so the tip under the name does not
    // cover the buttons.
    dialog.resize(400, 250);
    const int result = dialog.exec();
    // Any result other than 1 counts as cancelled and leaves m_name alone, so the next dialog
    // starts from the last accepted name.
    if (result == 1) {
        m_name = dialog.getText();
        m_outcome = Outcome::Named;
        emit logged(QStringLiteral("CInputFormulaNameDialog::exec() = 1 (Accepted), getText() = \"%1\"").arg(m_name));
    } else {
        m_outcome = Outcome::Cancelled;
        emit logged(QStringLiteral("CInputFormulaNameDialog::exec() = %1 (Rejected)").arg(result));
    }
    showResult();
    return result;
}
