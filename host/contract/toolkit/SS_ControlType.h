// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef SS_CONTROLTYPE_H
#define SS_CONTROLTYPE_H

/**
 * Control types for which CStyleSheetCenter has a style sheet. The type is an
 * int underneath, so a number that names no control is a valid value (for
 * which CStyleSheetCenter has no sheet) rather than undefined behaviour.
 */
enum SS_ControlType : int {
    SS_Widget = 0,
    SS_PushButton = 1,
    SS_LineEdit = 2,
    SS_Label = 3,
    SS_ScrollBar = 4,
    SS_Dialog = 5,
    SS_DialogTitle = 6,
    SS_MessageTip = 7,
    SS_ListWidget = 8,
    SS_ToolTip = 9,
    SS_ComboBox = 10,
    SS_SpinBox = 11,
    SS_TreeView = 14
};

#endif // SS_CONTROLTYPE_H
