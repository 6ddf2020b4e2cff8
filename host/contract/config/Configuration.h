// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CONFIGURATION_H
#define CONFIGURATION_H

#include "tchost_global.h"

#include <memory>
#include <string>
#include <vector>

/**
 * @brief The host's reader of INI-style configuration files.
 *
 * Sections are "[name]" lines, keys "key=value" lines; ';' and '#' start
 * comments. Files are read as UTF-8 (a byte-order mark is skipped; bytes that
 * are not UTF-8 are passed through unchanged; UTF-16 and UTF-32 files with a
 * byte-order mark are converted to UTF-8), with LF or CRLF line ends and no
 * limit on line length. Section and key names are case-sensitive; a section
 * or key given twice keeps its last value.
 *
 * Damaged files are read as far as they make sense, with a qWarning: a NUL
 * byte ends its line, and a section line without its "]" reads as if it had
 * one, so that the keys below it stay in their own section. Lines that are
 * neither sections, keys nor comments are skipped. docs/robustness.md lists
 * what the reader makes of damaged input.
 *
 * Only regular files are read: a FIFO, a device, a socket or a directory,
 * also behind a symbolic link, reads as a missing file, with a qWarning
 * naming it, and nothing waits on it. So does a file of more than 256 MiB
 * (268,435,456 bytes).
 *
 * A file whose sections and "stocklist" codes come to more rows than the
 * instrument tree shows of it (200,000: CStockTreeWidget::addItemFutContracts)
 * is read whole, with a qWarning naming how many the tree leaves out.
 *
 * A relative path is resolved as CConfigurationPaths says.
 */
class TCHOST_EXPORT Configuration
{
public:
    /**
     * A reader of the file at @p path. @p utf8 true reads the file as UTF-8
     * text, false as plain bytes. Nothing is read before load().
     */
    Configuration(std::string path, bool utf8 = true);
    virtual ~Configuration();
    Configuration(const Configuration &) = delete;
    Configuration &operator=(const Configuration &) = delete;

    /**
     * Reads the file: the constructor's path if @p path is empty, else
     * @p path. Returns false if the file cannot be read or parsed; the
     * reader then holds no sections.
     */
    bool load(std::string path);

    /** The names of the sections, in the order in which they stand in the file. Sections without keys are included. */
    std::vector<std::string> getSections();

    /** The value of @p key in @p section, or an empty string if there is none. */
    std::string read(std::string section, std::string key);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif // CONFIGURATION_H
