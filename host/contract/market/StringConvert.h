// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef STRINGCONVERT_H
#define STRINGCONVERT_H

#include "tchost_global.h"

#include <QtCore/QString>

#include <string>

/** The host's strings are UTF-8: converts one to a QString. Invalid bytes become U+FFFD. */
TCHOST_EXPORT QString sToQs(const std::string &text);

#endif // STRINGCONVERT_H
