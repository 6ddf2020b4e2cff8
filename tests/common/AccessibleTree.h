// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TESTS_ACCESSIBLETREE_H
#define TESTS_ACCESSIBLETREE_H

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QAccessible>

#include <functional>

namespace TestSupport {

/** Every interface below @p root, depth first, as a screen reader walks them. */
inline QList<QAccessibleInterface *> accessibleDescendants(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> found;
    if (!root)
        return found;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        if (!child)
            continue;
        found << child << accessibleDescendants(child);
    }
    return found;
}

/** The first interface below @p root with @p role and name @p name, or null. */
inline QAccessibleInterface *findAccessible(QAccessibleInterface *root, QAccessible::Role role, const QString &name)
{
    for (QAccessibleInterface *iface : accessibleDescendants(root)) {
        if (iface->role() == role && iface->text(QAccessible::Name) == name)
            return iface;
    }
    return nullptr;
}

/** The names of the interfaces below @p root that have @p role, in walking order. */
inline QStringList accessibleNames(QAccessibleInterface *root, QAccessible::Role role)
{
    QStringList names;
    for (QAccessibleInterface *iface : accessibleDescendants(root)) {
        if (iface->role() == role)
            names << iface->text(QAccessible::Name);
    }
    return names;
}

} // namespace TestSupport

#endif // TESTS_ACCESSIBLETREE_H
