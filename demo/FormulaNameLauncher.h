// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCDEMO_FORMULANAMELAUNCHER_H
#define TCDEMO_FORMULANAMELAUNCHER_H

#include <QtCore/QObject>
#include <QtCore/QString>

class QAction;
class QLabel;
class QWidget;

/**
 * Asks for a formula name the way a host does: opens the formula name
 * dialog modally with the last accepted name, then shows the name the user
 * accepted, or that the dialog was cancelled.
 */
class FormulaNameLauncher : public QObject
{
    Q_OBJECT

public:
    /** @p dialogParent is the window the dialog opens over. */
    explicit FormulaNameLauncher(QWidget *dialogParent, QObject *parent = nullptr);

    /** Triggers open(). */
    QAction *action() const { return m_action; }
    /** The result of the last dialog. */
    QLabel *resultLabel() const { return m_result; }

    /** Runs the dialog and returns what exec() returned. */
    int open();

signals:
    void logged(const QString &line);

private:
    enum class Outcome { None, Named, Cancelled };
    void showResult();

    QWidget *m_dialogParent;
    QAction *m_action;
    QLabel *m_result;
    QString m_name;
    Outcome m_outcome = Outcome::None;
};

#endif // TCDEMO_FORMULANAMELAUNCHER_H
