// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TESTS_TEXTTYPING_H
#define TESTS_TEXTTYPING_H

#include <QtGui/QInputMethodEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace TestSupport {

/**
 * Types @p text into @p widget as a user would: ASCII characters key by
 * key, everything else (Chinese, accented letters, full-width forms,
 * characters beyond U+FFFF) as the committed string of an input method, since
 * QTest's key clicks carry ASCII only.
 */
inline void typeText(QWidget *widget, const QString &text)
{
    int start = 0;
    while (start < text.size()) {
        const bool ascii = text.at(start).unicode() < 0x80;
        int end = start;
        while (end < text.size() && (text.at(end).unicode() < 0x80) == ascii)
            ++end;
        const QString run = text.mid(start, end - start);
        if (ascii) {
            QTest::keyClicks(widget, run);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(run);
            QApplication::sendEvent(widget, &commit);
        }
        start = end;
    }
}

/** Selects everything in @p widget and types @p text over it; an empty text erases. */
inline void replaceText(QWidget *widget, const QString &text)
{
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(widget, Qt::Key_Backspace);
    else
        typeText(widget, text);
}

} // namespace TestSupport

#endif // TESTS_TEXTTYPING_H
