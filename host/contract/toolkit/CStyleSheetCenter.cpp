/*
 * Builds the style sheet text for a control type by filling colour placeholders in a fixed
 * template. getStyle() picks the template, and themed() replaces the placeholders with colours
 * read from CUiResource at that moment. The returned string does not follow later theme switches,
 * so a widget has to fetch and apply it again from its themeChanged().
 */
#include "CStyleSheetCenter.h"

#include "CUiResource.h"

namespace {

// Gives "#rrggbb" without alpha; the dark theme's highlight becomes "#2f6fd0".
QString hex(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// Fills the placeholders {background}, {text}, {border}, {highlight}, {tip}
// and {title} with the current theme's colours.
QString themed(const char *sheet)
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    QString result = QString::fromLatin1(sheet);
    // A placeholder missing from this list would stay in the sheet as literal text. A name added
    // here also needs a case in CUiResource::color(), which otherwise answers with the text
    // colour.
    static const char *const keys[] = {"background", "text", "border", "highlight", "tip", "title"};
    for (const char *key : keys) {
        const QString name = QString::fromLatin1(key);
        // Matches only the name directly between braces, so the braces of a rule block, which are
        // followed by a space, survive. The inserted colours contain no braces, so the order of
        // the keys does not matter.
        result.replace(QLatin1Char('{') + name + QLatin1Char('}'), hex(ui->color(name)));
    }
    return result;
}

} // namespace

QString CStyleSheetCenter::getStyle(const SS_ControlType &type, void *)
{
    switch (type) {
    case SS_Widget:
        return themed("QWidget { background: {background}; color: {text}; }");
    case SS_PushButton:
        return themed("QPushButton { background: {title}; color: {text}; border: 1px solid {border};"
                      " border-radius: 3px; padding: 2px 10px; }"
                      " QPushButton:hover { border-color: {highlight}; }"
                      " QPushButton:disabled { color: {border}; }");
    case SS_LineEdit:
        // The toolkit's line edit paints its frame itself (a nine-grid image),
        // so the style leaves background and border to it.
        return themed("QLineEdit { background: transparent; color: {text}; border: none;"
                      " padding: 2px 4px; selection-background-color: {highlight}; selection-color: #ffffff; }");
    case SS_Label:
        return themed("QLabel { color: {text}; background: transparent; }");
    // The arrow buttons get zero size and the page areas no background, leaving just the handle on
    // the track. Its minimum of 24 pixels keeps it easy to grab when the content is long.
    case SS_ScrollBar:
        return themed("QScrollBar:vertical { background: {background}; width: 10px; margin: 0; }"
                      " QScrollBar:horizontal { background: {background}; height: 10px; margin: 0; }"
                      " QScrollBar::handle { background: {border}; border-radius: 4px; min-height: 24px; min-width: 24px; }"
                      " QScrollBar::handle:hover { background: {highlight}; }"
                      " QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
                      " QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
    case SS_Dialog:
        return themed("QDialog { background: {background}; color: {text}; border: 1px solid {border}; }");
    // These rules select by object name, so they apply only to widgets named dialog_title_bar and
    // dialog_close_button.
    case SS_DialogTitle:
        return themed("QWidget#dialog_title_bar { background: {title}; color: {text}; }"
                      " QPushButton#dialog_close_button { background: transparent; color: {text};"
                      " border: none; font-size: 16px; }"
                      " QPushButton#dialog_close_button:hover { background: {highlight}; color: #ffffff; }");
    case SS_MessageTip:
        return themed("QLabel { background: {tip}; color: {text}; border: 1px solid {border}; padding: 4px 8px; }");
    case SS_ListWidget:
        return themed("QWidget { background: {background}; color: {text}; }");
    case SS_TreeView:
        return themed("QTreeView { background: {background}; color: {text}; border: 1px solid {border};"
                      " alternate-background-color: {title}; outline: 0; }"
                      " QTreeView::item { height: 22px; }"
                      " QTreeView::item:selected { background: {highlight}; color: #ffffff; }"
                      " QTreeView::item:hover { background: {title}; }");
    }
    // Reached only for a value that matches none of the cases above.
    return QString();
}
