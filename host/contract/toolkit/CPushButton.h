// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CPUSHBUTTON_H
#define CPUSHBUTTON_H

#include "CEventWidgetT.h"
#include "IHelpWidget.h"
#include "tchost_global.h"

#include <QtWidgets/QPushButton>

/**
 * @brief The toolkit's push button: a QPushButton that reports clicks as
 * toolkit events.
 *
 * A click raises CEventDeliverer::eEventButtonClicked with the button's id,
 * so the enclosing dialog or panel handles it in its handleEvent(). The help
 * text is shown as the button's tool tip. The button has no style of its own;
 * it takes the style of its surroundings (see CMediumNormalButton for the
 * styled one).
 */
class TCHOST_EXPORT CPushButton : public CEventWidgetT<QPushButton>, public IHelpWidget
{
    Q_OBJECT

public:
    /** @p id is the id that the button's click events carry. */
    explicit CPushButton(int id, QWidget *parent = nullptr);
    ~CPushButton() override;

    int id() const { return m_id; }

    QString helpText() const override;
    void setHelpText(const QString &text) override;

private:
    int m_id;
};

#endif // CPUSHBUTTON_H
