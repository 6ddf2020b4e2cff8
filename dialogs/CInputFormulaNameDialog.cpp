// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CInputFormulaNameDialog.h"

#include <CBaseWidget.h>
#include <CLineEdit.h>
#include <CMediumNormalButton.h>
#include <CMessageTip.h>
#include <CSimpleTextWidget.h>
#include <CUiResource.h>

#include <LanguageChangeWatcher.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace TC {

namespace {

// Asks for a name and keeps OK disabled while an edited name is malformed. The constructor builds
// the row with the field and the row with the buttons, then hands both to the dialog in one
// container. Events arrive in handleEvent(), which closes the dialog for a button and calls
// validateName() for a text change. The caller reads the result with getText().
constexpr int kOkButtonId = 0;
constexpr int kCancelButtonId = 1;
constexpr int kButtonGap = 10;
constexpr int kTipSeconds = 3;
constexpr int kTipMaxWidth = 300;

// The dialog's texts, Chinese as the source. The class has no meta-object of
// its own, so the context is spelled out rather than taken from tr().
QString promptText()
{
    return QCoreApplication::translate("TC::CInputFormulaNameDialog", "请输入名称:");
}

QString okText()
{
    return QCoreApplication::translate("TC::CInputFormulaNameDialog", "确定");
}

QString cancelText()
{
    return QCoreApplication::translate("TC::CInputFormulaNameDialog", "取消");
}

QString refusedNameTip()
{
    return QCoreApplication::translate("TC::CInputFormulaNameDialog",
                                       "名称非法(仅包含数字,汉字,英文字母及下划线，长度1-100)");
}

/** The prompt without its closing colon, as a screen reader names the line edit. */
QString spokenName(QString prompt)
{
    while (prompt.endsWith(QLatin1Char(':')) || prompt.endsWith(QChar(0xFF1A)))
        prompt.chop(1);
    return prompt.trimmed();
}

// 1 to 100 characters, each an ASCII letter, digit or underscore, or a CJK
// unified ideograph from U+4E00 to U+9FA5.
const QRegularExpression &namePattern()
{
    // Anchoring makes the whole name match; without it "a-b" would pass on its "a" alone. The
    // static object is built once and shared by later calls.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QLatin1String("[a-zA-Z0-9_") + QChar(0x4E00) + QLatin1Char('-') + QChar(0x9FA5) + QLatin1String("]{1,100}")));
    return pattern;
}

CMediumNormalButton *createButton(int id, QWidget *parent)
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    auto *button = new CMediumNormalButton(id, true, parent);
    button->resize(ui->getSize(QStringLiteral("siz_account_btn_width_small")),
                   ui->getSize(QStringLiteral("siz_account_btn_height")));
    return button;
}

} // namespace

CInputFormulaNameDialog::CInputFormulaNameDialog(QString title, QString text, QWidget *parent)
    : CCommonDialog(parent)
    , m_nameEdit(nullptr)
    , m_okButton(nullptr)
{
    setTitle(title);

    auto *outerLayout = new QVBoxLayout;
    auto *inputRow = new QHBoxLayout;

    auto *prompt = new CSimpleTextWidget(false, 0, promptText(), this);
    inputRow->addWidget(prompt, 0);

    // The line edit gets its text while m_okButton is still null: the text
    // notification that setText raises is not a user's edit and is not checked.
    m_nameEdit = new CLineEdit(0, this, false);
    m_nameEdit->setText(text);
    // The prompt labels the line edit for screen readers, as a QLabel buddy does.
    prompt->setBuddy(m_nameEdit);
    setDefaultAccessibleName(m_nameEdit, spokenName(prompt->text()));
    inputRow->addWidget(m_nameEdit, 1);
    outerLayout->addLayout(inputRow, 1);

    auto *buttonRow = new QHBoxLayout;
    m_okButton = createButton(kOkButtonId, this);
    m_okButton->setText(okText());
    CMediumNormalButton *cancelButton = createButton(kCancelButtonId, this);
    cancelButton->setText(cancelText());
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_okButton, 0);
    buttonRow->addWidget(cancelButton, 0);

    outerLayout->addSpacing(kButtonGap);
    outerLayout->addLayout(buttonRow, 1);

    auto *container = new CBaseWidget(QStringLiteral("containner_inputformula"), false, this);
    container->setLayout(outerLayout);
    setInnerWidget(container);

    setMinimumSize(250, 150);

    new LanguageChangeWatcher(this, [this, prompt, cancelButton] {
        prompt->setText(promptText());
        setDefaultAccessibleName(m_nameEdit, spokenName(prompt->text()));
        m_okButton->setText(okText());
        cancelButton->setText(cancelText());
        if (!m_nameEdit->accessibleDescription().isEmpty())
            m_nameEdit->setAccessibleDescription(refusedNameTip());
    });
}

CInputFormulaNameDialog::CInputFormulaNameDialog(QWidget *parent)
    : CInputFormulaNameDialog(QString(), QString(), parent)
{}

CInputFormulaNameDialog::~CInputFormulaNameDialog() = default;

// The text comes back as typed, with any surrounding blanks that validateName() leaves out of its
// check.
QString CInputFormulaNameDialog::getText()
{
    return m_nameEdit->text();
}

bool CInputFormulaNameDialog::handleEvent(int type, int id, int param, QString text, void *data)
{
    if (type == eEventButtonClicked) {
        // The ids tell the buttons apart, and the close button counts as cancel. A click with
        // another id does nothing but is still consumed.
        if (id == kOkButtonId)
            done(QDialog::Accepted);
        else if (id == kCancelButtonId || id == eCloseButtonId)
            reject();
        return true;
    }
    // The sender's id is not looked at, since the dialog has a single text field.
    if (type == eEventTextChanged) {
        validateName();
        return true;
    }
    return CBaseDialog::handleEvent(type, id, param, text, data);
}

void CInputFormulaNameDialog::validateName()
{
    if (!m_okButton)
        return;

    const QString name = m_nameEdit->text().trimmed();
    const bool acceptable = name.isEmpty() || namePattern().match(name).hasMatch();
    if (!acceptable)
        CMessageTip::showTip(m_nameEdit, eAlignBottom, refusedNameTip(), kTipSeconds, kTipMaxWidth);
    // The tip goes away by itself; the line edit's description keeps the
    // reason for screen readers, which announce its change, while OK is off.
    const QString description = acceptable ? QString() : refusedNameTip();
    if (m_nameEdit->accessibleDescription() != description)
        m_nameEdit->setAccessibleDescription(description);
    m_okButton->setEnabled(acceptable);
}

} // namespace TC
