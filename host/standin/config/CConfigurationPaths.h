// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CCONFIGURATIONPATHS_H
#define CCONFIGURATIONPATHS_H

#include "tchost_global.h"

#include <string>

/**
 * @brief Where the stand-in's Configuration reader looks for a relative path.
 *
 * A relative path is resolved against the base directory: the application's
 * directory (QCoreApplication::applicationDirPath()), or the directory set
 * with setBaseDirectory(). The working directory plays no part. Tests point
 * the reader at their own files this way; a real host's reader resolves
 * paths by its own rules.
 */
class TCHOST_EXPORT CConfigurationPaths
{
public:
    CConfigurationPaths() = delete;

    /** The path Configuration::load() reads for @p path, after resolving it. */
    static std::string resolvePath(const std::string &path);

    /**
     * Makes relative paths resolve against @p directory instead of the
     * application's directory; an empty string restores the default.
     */
    static void setBaseDirectory(const std::string &directory);
    static std::string baseDirectory();
};

#endif // CCONFIGURATIONPATHS_H
