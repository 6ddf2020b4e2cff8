// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCWIDGETS_GLOBAL_H
#define TCWIDGETS_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(TCWIDGETS_LIBRARY)
#define TCWIDGETS_EXPORT Q_DECL_EXPORT
#else
#define TCWIDGETS_EXPORT Q_DECL_IMPORT
#endif

#endif // TCWIDGETS_GLOBAL_H
