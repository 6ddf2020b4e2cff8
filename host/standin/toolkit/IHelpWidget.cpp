// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "IHelpWidget.h"

// Defined here so the interface's type information lives in this library only.
IHelpWidget::~IHelpWidget() = default;
