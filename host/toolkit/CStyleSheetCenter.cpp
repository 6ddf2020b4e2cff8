/*
 * Builds Qt style sheets for the toolkit's controls in the colours of the current theme.
 * getStyle() picks a template by control type, and themed() replaces its numbered placeholders
 * with colours asked from the shared CUiResource. Nothing is cached: a returned sheet keeps the
 * colours of the moment it was made, so a widget has to fetch and set it again after a theme
 * change.
 */
#include "CStyleSheetCenter.h"

#include "CUiResource.h"

namespace {

// Gives "#rrggbb" and drops any alpha: red 255, green 128, blue 0 becomes "#ff8000".
QString hex(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// Fills %1 .. %6 with the theme's colours: background, text, border,
// highlight, tip, title. Each placeholder is replaced by its own number;
// QString::arg would hand the colours to the placeholders that a sheet
// happens to use, in order, whatever their numbers.
QString themed(const char *sheet)
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    // The position decides the placeholder: keys[3], "highlight", fills %4. Reordering the list
    // would recolour every sheet, and a new key also needs the loop bound raised.
    static const char *const keys[] = {"background", "text", "border", "highlight", "tip", "title"};
    QString result = QString::fromLatin1(sheet);
    // An inserted colour contains no "%", so later rounds cannot alter it. Numbers must stay
    // single digits, as the round for %1 would also hit the start of "%10".
    for (int i = 0; i < 6; ++i)
        result.replace(QLatin1Char('%') + QString::number(i + 1),
                       hex(ui->color(QLatin1String(keys[i]))));
    return result;
}

} // namespace

// The second parameter is ignored.
QString CStyleSheetCenter::getStyle(const SS_ControlType &type, void *)
{
    switch (type) {
    case SS_Widget:
        return themed("QWidget { background: %1; color: %2; }");
    case SS_PushButton:
        return themed("QPushButton { background: %6; color: %2; border: 1px solid %3;"
                      " border-radius: 3px; padding: 2px 10px; }"
                      " QPushButton:hover { border-color: %4; }"
                      " QPushButton:disabled { color: %3; }");
    case SS_LineEdit:
        // The toolkit's line edit paints its frame itself (a nine-grid image),
        // so the style leaves background and border to it.
        return themed("QLineEdit { background: transparent; color: %2; border: none;"
                      " padding: 2px 4px; selection-background-color: %4; selection-color: #ffffff; }");
    case SS_Label:
        return themed("QLabel { color: %2; background: transparent; }");
    case SS_ScrollBar:
        // One handle rule serves both directions, hence a minimum for height and for width. The
        // zero-sized add-line and sub-line remove the arrow buttons.
        return themed("QScrollBar:vertical { background: %1; width: 10px; margin: 0; }"
                      " QScrollBar:horizontal { background: %1; height: 10px; margin: 0; }"
                      " QScrollBar::handle { background: %3; border-radius: 4px; min-height: 24px; min-width: 24px; }"
                      " QScrollBar::handle:hover { background: %4; }"
                      " QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
                      " QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
    case SS_Dialog:
        return themed("QDialog { background: %1; color: %2; border: 1px solid %3; }");
    case SS_DialogTitle:
        // These rules match by object name, so the title bar and its close button must carry
        // exactly these names to be styled.
        return themed("QWidget#dialog_title_bar { background: %6; color: %2; }"
                      " QPushButton#dialog_close_button { background: transparent; color: %2;"
                      " border: none; font-size: 16px; }"
                      " QPushButton#dialog_close_button:hover { background: %4; color: #ffffff; }");
    case SS_MessageTip:
        return themed("QLabel { background: %5; color: %2; border: 1px solid %3; padding: 4px 8px; }");
    case SS_ListWidget:
        return themed("QWidget { background: %1; color: %2; }");
    case SS_TreeView:
        // The alternate colour shows only in a view that has alternating row colours switched on.
        return themed("QTreeView { background: %1; color: %2; border: 1px solid %3;"
                      " alternate-background-color: %6; outline: 0; }"
                      " QTreeView::item { height: 22px; }"
                      " QTreeView::item:selected { background: %4; color: #ffffff; }"
                      " QTreeView::item:hover { background: %6; }");
    }
    // A type without a case gets an empty sheet.
    return QString();
}
