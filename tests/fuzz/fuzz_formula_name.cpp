// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
// Fuzzes the formula name dialog's check of the name with arbitrary UTF-16
// text. Each input (read as UTF-16 code units, little-endian) is put into the
// dialog's line edit, which reports the change through the toolkit's event
// hook as a user's edit does; whether OK is then enabled must agree with the
// rule stated independently below, and a refused name must raise the tip.
#include <CInputFormulaNameDialog.h>
#include <CLineEdit.h>
#include <CMediumNormalButton.h>
#include <CMessageTip.h>
#include <CMessageTipFinder.h>

#include <QtWidgets/QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool condition, const char *what, const QString &name)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_formula_name: violated: %s\nname (UTF-16, %d units): %s\n", what, int(name.size()),
                     QByteArray(reinterpret_cast<const char *>(name.utf16()), name.size() * 2).toHex().constData());
        std::abort();
    }
}

// The rule: blanks (QChar::isSpace) around the name do not count; no name at
// all is acceptable; otherwise 1 to 100 UTF-16 code units, each an ASCII
// letter, digit or underscore or one of U+4E00 to U+9FA5.
bool acceptable(const QString &text)
{
    int first = 0;
    int last = text.size();
    while (first < last && text.at(first).isSpace())
        ++first;
    while (last > first && text.at(last - 1).isSpace())
        --last;
    if (last - first > 100)
        return false;
    for (int i = first; i < last; ++i) {
        const ushort c = text.at(i).unicode();
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'
            || (c >= 0x4E00 && c <= 0x9FA5);
        if (!allowed)
            return false;
    }
    return true;
}

struct Dialog
{
    TC::CInputFormulaNameDialog *dialog = nullptr;
    CLineEdit *edit = nullptr;
    CMediumNormalButton *ok = nullptr;
};

Dialog &theDialog()
{
    static Dialog d;
    return d;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt gets arguments of its own: it would take libFuzzer's flags apart.
    static int argc = 1;
    static char name[] = "fuzz_formula_name";
    static char *argv[] = {name, nullptr};
    // Never deleted: a function-local static would be destroyed after Qt's
    // own globals at exit, which Qt 6 does not survive.
    new QApplication(argc, argv);
    // The offscreen platform warns of what it cannot do (size hints, raise)
    // at every tip it shows; millions of inputs would bury the fuzzer's own
    // report under those lines.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtWarningMsg || !message.startsWith(QLatin1String("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    });

    Dialog &d = theDialog();
    d.dialog = new TC::CInputFormulaNameDialog(QStringLiteral("新建公式"), QString(), nullptr);
    d.edit = d.dialog->findChild<CLineEdit *>();
    for (CMediumNormalButton *button : d.dialog->findChildren<CMediumNormalButton *>()) {
        if (button->text() == QStringLiteral("确定"))
            d.ok = button;
    }
    if (!d.edit || !d.ok)
        std::abort();
    d.dialog->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString input(int(size / 2), Qt::Uninitialized);
    std::memcpy(input.data(), data, (size / 2) * 2);

    Dialog &d = theDialog();
    CMessageTip::hideTip();
    // Clearing first makes every input a change that the dialog checks.
    d.edit->clear();
    d.edit->setText(input);

    const QString shown = d.edit->text();
    require(d.dialog->getText() == shown, "getText() returns the edit's text", input);
    require(shown == input.left(d.edit->maxLength()), "the edit holds the input", input);
    const bool expected = acceptable(shown);
    require(d.ok->isEnabled() == expected,
            expected ? "an acceptable name leaves OK enabled" : "a refused name disables OK", shown);
    if (!expected) {
        const CMessageTip *tip = CMessageTipFinder::tipWindow();
        require(tip && tip->isVisible() && tip->text().startsWith(QStringLiteral("名称非法")),
                "a refused name raises the tip", shown);
    }
    // Deliver what the edits posted (layout, paint, show and hide of the tip),
    // as the event loop does between two keystrokes; left in the queue it
    // would pile up over a million inputs.
    QCoreApplication::processEvents();
    return 0;
}
