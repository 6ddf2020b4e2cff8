// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TCHOST_GLOBAL_H
#define TCHOST_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(TCHOST_LIBRARY)
#define TCHOST_EXPORT Q_DECL_EXPORT
#else
#define TCHOST_EXPORT Q_DECL_IMPORT
#endif

#endif // TCHOST_GLOBAL_H
