// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CStyleSheetCenter.h"

#include "CUiResource.h"

namespace {

QString hex(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// Fills the placeholders {background}, {text}, ... with the current theme's
// colours (CUiResource::color) and {image:NAME} with the url of the toolkit's
// image NAME in that theme.
QString themed(const char *sheet)
{
    const CUiResource *ui = CSingletonT<CUiResource>::instance();
    QString result = QString::fromLatin1(sheet);
    static const char *const keys[] = {"background",    "text",          "border",
                                       "highlight",     "tip",           "title",
                                       "row_hover",     "row_selected",  "row_selected_hover",
                                       "selected_text", "text_disabled", "indicator"};
    for (const char *key : keys) {
        const QString name = QString::fromLatin1(key);
        result.replace(QLatin1Char('{') + name + QLatin1Char('}'), hex(ui->color(name)));
    }
    const QLatin1String imageTag("{image:");
    for (int at = result.indexOf(imageTag); at >= 0; at = result.indexOf(imageTag, at)) {
        const int end = result.indexOf(QLatin1Char('}'), at);
        if (end < 0)
            break;
        const QString name = result.mid(at + imageTag.size(), end - at - imageTag.size());
        const QString url = ui->imageUrl(name);
        result.replace(at, end - at + 1, url);
        at += url.size();
    }
    return result;
}

// Item views: rows in every state keep their text readable, and the branch
// area left of a selected row is painted like the row (not in the platform's
// highlight colour). Hover tints only the item: QTreeView also marks the
// branch of an open parent as hovered when the pointer is elsewhere, and Qt 6
// fills a hovered row's branch area from the item's hover rule, so the
// branch's hover state is styled explicitly (before its selected state).
const char kItemViewSheet[] =
    "QTreeView, QListView { background: {background}; color: {text}; border: 1px solid {border};"
    " alternate-background-color: {title}; outline: 0; show-decoration-selected: 1;"
    " selection-background-color: {row_selected}; selection-color: {selected_text}; }"
    " QTreeView::item, QListView::item { color: {text}; }"
    " QTreeView::item { height: 22px; }"
    " QTreeView::item:hover, QListView::item:hover { background: {row_hover}; }"
    " QTreeView::branch:hover { background: {background}; }"
    " QTreeView::item:selected, QListView::item:selected, QTreeView::branch:selected"
    " { background: {row_selected}; color: {selected_text}; }"
    " QTreeView::item:selected:hover, QListView::item:selected:hover"
    " { background: {row_selected_hover}; color: {selected_text}; }"
    " QTreeView::item:disabled, QListView::item:disabled { color: {text_disabled}; }"
    " QTreeView::branch:has-children:closed { image: {image:arrow-right}; }"
    " QTreeView::branch:has-children:open { image: {image:arrow-down}; }"
    " QTreeView::indicator, QListView::indicator { width: 14px; height: 14px; }"
    " QTreeView::indicator:unchecked { image: {image:check-unchecked}; }"
    " QTreeView::indicator:checked { image: {image:check-checked}; }"
    " QTreeView::indicator:indeterminate { image: {image:check-partial}; }"
    " QTreeView::indicator:unchecked:disabled { image: {image:check-unchecked-disabled}; }"
    " QTreeView::indicator:checked:disabled { image: {image:check-checked-disabled}; }"
    " QTreeView::indicator:indeterminate:disabled { image: {image:check-partial-disabled}; }";

} // namespace

QString CStyleSheetCenter::getStyle(const SS_ControlType &type, void *)
{
    switch (type) {
    case SS_Widget: return themed("QWidget { background: {background}; color: {text}; }");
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
    case SS_Label: return themed("QLabel { color: {text}; background: transparent; }");
    case SS_ScrollBar:
        return themed(
            "QScrollBar:vertical { background: {background}; width: 10px; margin: 0; }"
            " QScrollBar:horizontal { background: {background}; height: 10px; margin: 0; }"
            " QScrollBar::handle { background: {border}; border-radius: 4px; min-height: 24px; min-width: 24px; }"
            " QScrollBar::handle:hover { background: {highlight}; }"
            " QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
            " QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
    case SS_Dialog: return themed("QDialog { background: {background}; color: {text}; border: 1px solid {border}; }");
    case SS_DialogTitle:
        return themed("QWidget#dialog_title_bar { background: {title}; color: {text}; }"
                      " QPushButton#dialog_close_button { background: transparent; color: {text};"
                      " border: none; font-size: 16px; }"
                      " QPushButton#dialog_close_button:hover { background: {highlight}; color: #ffffff; }");
    case SS_MessageTip:
        return themed("QLabel { background: {tip}; color: {text}; border: 1px solid {border}; padding: 4px 8px; }");
    case SS_ListWidget: return themed("QWidget { background: {background}; color: {text}; }");
    case SS_TreeView: return themed(kItemViewSheet);
    case SS_ToolTip:
        return themed("QToolTip { background: {title}; color: {text}; border: 1px solid {border}; padding: 2px 4px; }");
    case SS_ComboBox:
        // The drop-down list is a list view of its own window: it takes the
        // item view colours.
        return themed("QComboBox { background: {background}; color: {text}; border: 1px solid {border};"
                      " padding: 2px 6px; min-height: 20px; }"
                      " QComboBox:editable { background: {background}; }"
                      " QComboBox::drop-down { width: 18px; border-left: 1px solid {border}; }"
                      " QComboBox::down-arrow { image: {image:arrow-down}; width: 12px; height: 12px; }"
                      " QComboBox QAbstractItemView { background: {background}; color: {text};"
                      " border: 1px solid {border}; selection-background-color: {row_selected};"
                      " selection-color: {selected_text}; outline: 0; }");
    case SS_SpinBox:
        return themed("QSpinBox { background: {background}; color: {text}; border: 1px solid {border};"
                      " padding: 2px 20px 2px 4px; min-height: 20px; }"
                      " QSpinBox::up-button, QSpinBox::down-button { subcontrol-origin: border; width: 18px;"
                      " border-left: 1px solid {border}; background: {title}; }"
                      " QSpinBox::up-button { subcontrol-position: top right; }"
                      " QSpinBox::down-button { subcontrol-position: bottom right; }"
                      " QSpinBox::up-button:hover, QSpinBox::down-button:hover { background: {row_hover}; }"
                      " QSpinBox::up-arrow { image: {image:arrow-up}; width: 10px; height: 10px; }"
                      " QSpinBox::down-arrow { image: {image:arrow-down}; width: 10px; height: 10px; }");
    }
    return QString();
}
