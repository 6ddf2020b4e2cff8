// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef CUIRESOURCE_H
#define CUIRESOURCE_H

#include "CSingletonT.h"
#include "tchost_global.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QFont>

class CUiResourceChangeHandler;

/**
 * @brief The toolkit's theme, sizes and fonts, reached through
 * CSingletonT<CUiResource>::instance().
 *
 * Sizes are looked up by key ("siz_account_btn_height", ...) in a size table
 * and multiplied by the current scale. Switching theme, scale or fixed font
 * notifies every live CUiResourceChangeHandler.
 */
class TCHOST_EXPORT CUiResource
{
public:
    enum ETheme { eThemeLight = 0, eThemeDark = 1 };

    CUiResource();
    CUiResource(const CUiResource &) = delete;
    CUiResource &operator=(const CUiResource &) = delete;

    /** Size in pixels for @p key at the current scale, clamped to the int range; 0 for an unknown key. */
    int getSize(const QString &key) const;
    /** Adds or replaces an entry of the size table (unscaled pixels). */
    void setSize(const QString &key, int pixels);

    ETheme theme() const { return m_theme; }
    /** Switches theme and calls themeChanged() on every handler (if it changed). */
    void setTheme(ETheme theme);

    /** The range of scales: a quarter of the table's sizes up to eight times them. */
    static constexpr double kMinimumScale = 0.25;
    static constexpr double kMaximumScale = 8.0;

    double scale() const { return m_scale; }
    /**
     * Changes the scale and calls scaleChanged() on every handler (if it
     * changed). A scale outside kMinimumScale..kMaximumScale is taken as the
     * nearer end of that range; zero, a negative scale or NaN changes nothing.
     */
    void setScale(double scale);

    QFont fixFont() const { return m_fixFont; }
    /** Changes the fixed font and calls setFixFont() on every handler. */
    void setFixFont(const QFont &font);

    /**
     * A colour of the current theme: "background", "text", "border",
     * "highlight", "tip", "title", and for item views "row_hover",
     * "row_selected", "row_selected_hover", "selected_text", "text_disabled"
     * and "indicator" (check box outline and arrows).
     */
    QColor color(const QString &key) const;
    /**
     * A style sheet url() of the toolkit's image @p name in the current theme
     * ("check-checked", "check-unchecked-disabled", "arrow-down", ...); the
     * images come in 1x and 2x.
     */
    QString imageUrl(const QString &name) const;

    /** Used by CUiResourceChangeHandler; hosts do not call these. */
    static void registerHandler(CUiResourceChangeHandler *handler);
    static void unregisterHandler(CUiResourceChangeHandler *handler);

private:
    enum class ENotice { FixFont, Theme, Scale };
    static void notifyAll(ENotice notice);

    QHash<QString, int> m_sizes;
    ETheme m_theme = eThemeLight;
    double m_scale = 1.0;
    QFont m_fixFont;
};

template<> TCHOST_EXPORT CUiResource *CSingletonT<CUiResource>::instance();

#endif // CUIRESOURCE_H
