// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CMANUALSINGLETONT_H
#define CMANUALSINGLETONT_H

/**
 * @brief Instance of a host service whose lifetime the host controls.
 *
 * instance() creates the object when there is none; destroyInstance() frees it
 * so the host can tear the service down before its own shutdown. As with
 * CSingletonT, the library that provides @c T defines both functions.
 */
template<typename T> class CManualSingletonT
{
public:
    /** The current instance, created on demand; never null. */
    static T *instance();
    /** Frees the current instance; the next instance() creates a new one. */
    static void destroyInstance();
};

#endif // CMANUALSINGLETONT_H
