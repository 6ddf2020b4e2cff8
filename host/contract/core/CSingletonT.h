// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CSINGLETONT_H
#define CSINGLETONT_H

/**
 * @brief Process-wide instance of a host service, created on first use and
 * alive until the process ends.
 *
 * The library that provides @c T defines the explicit specialisation of
 * instance(), so every library of the process shares one object however it was
 * built.
 */
template<typename T> class CSingletonT
{
public:
    /** The one instance of @c T; never null. */
    static T *instance();
};

#endif // CSINGLETONT_H
