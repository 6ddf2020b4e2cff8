// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CUiResource.h"

#include "CUiResourceChangeHandler.h"

#include <QtCore/QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

namespace {

// Registration order is kept so notifications arrive in a stable order; the
// set makes the "still alive?" test of a running notification cheap.
struct HandlerRegistry
{
    std::vector<CUiResourceChangeHandler *> order;
    std::unordered_set<CUiResourceChangeHandler *> alive;
};

HandlerRegistry &registry()
{
    static HandlerRegistry r;
    return r;
}

} // namespace

template<> CUiResource *CSingletonT<CUiResource>::instance()
{
    // Never destroyed: widgets that outlive static destruction may still ask.
    static CUiResource *resource = new CUiResource;
    return resource;
}

CUiResource::CUiResource()
    : m_fixFont(QStringLiteral("Monospace"))
{
    m_sizes = {
        {QStringLiteral("siz_account_btn_height"), 28}, {QStringLiteral("siz_account_btn_width_small"), 72},
        {QStringLiteral("siz_medium_btn_height"), 28},  {QStringLiteral("siz_medium_btn_width"), 72},
        {QStringLiteral("siz_title_bar_height"), 30},   {QStringLiteral("siz_list_row_height"), 24},
        {QStringLiteral("siz_scroll_bar_width"), 10},   {QStringLiteral("siz_tip_margin"), 6},
    };
    m_fixFont.setStyleHint(QFont::Monospace);
}

int CUiResource::getSize(const QString &key) const
{
    const auto it = m_sizes.constFind(key);
    if (it == m_sizes.constEnd())
        return 0;
    // A large entry at a large scale would not fit an int: the product is
    // clamped to the int range before it is rounded.
    const double pixels = std::round(it.value() * m_scale);
    return int(qBound<double>(std::numeric_limits<int>::min(), pixels, std::numeric_limits<int>::max()));
}

void CUiResource::setSize(const QString &key, int pixels)
{
    m_sizes.insert(key, pixels);
}

void CUiResource::setTheme(ETheme theme)
{
    if (theme == m_theme)
        return;
    m_theme = theme;
    notifyAll(ENotice::Theme);
}

void CUiResource::setScale(double scale)
{
    if (!(scale > 0.0))
        return;
    scale = qBound(kMinimumScale, scale, kMaximumScale);
    if (qFuzzyCompare(scale, m_scale))
        return;
    m_scale = scale;
    notifyAll(ENotice::Scale);
}

void CUiResource::setFixFont(const QFont &font)
{
    m_fixFont = font;
    notifyAll(ENotice::FixFont);
}

QColor CUiResource::color(const QString &key) const
{
    // Row colours keep text at 4.5:1 or more and the check box outline and
    // arrows (drawn from the images in :/tchost/images) at 3:1 or more
    // against every row state; render-toolkit-images.py bakes the same
    // outline and fill colours into those images.
    struct Pair
    {
        const char *key;
        QRgb light;
        QRgb dark;
    };
    static const Pair colours[] = {
        {"background", 0xffffff, 0x1e222a},
        {"text", 0x222222, 0xd8dce3},
        {"border", 0xc8ccd2, 0x3a404c},
        {"highlight", 0x1f6fe0, 0x2f6fd0},
        {"tip", 0xfff4d6, 0x5a2a2a},
        {"title", 0xeef1f5, 0x262b35},
        {"row_hover", 0xe8eef7, 0x2b313c},
        {"row_selected", 0xcfe2ff, 0x1f3f6b},
        {"row_selected_hover", 0xb7d3fb, 0x28508a},
        {"selected_text", 0x0b1a33, 0xffffff},
        {"text_disabled", 0x6b7280, 0x8a919c},
        {"indicator", 0x5b6472, 0xa3acb9},
    };
    const bool dark = m_theme == eThemeDark;
    for (const Pair &pair : colours) {
        if (key == QLatin1String(pair.key))
            return QColor(dark ? pair.dark : pair.light);
    }
    return QColor(QRgb(dark ? 0xd8dce3 : 0x222222));
}

QString CUiResource::imageUrl(const QString &name) const
{
    const QLatin1String theme(m_theme == eThemeDark ? "dark" : "light");
    return QStringLiteral("url(:/tchost/images/%1-%2.png)").arg(theme, name);
}

void CUiResource::registerHandler(CUiResourceChangeHandler *handler)
{
    HandlerRegistry &r = registry();
    if (r.alive.insert(handler).second)
        r.order.push_back(handler);
}

void CUiResource::unregisterHandler(CUiResourceChangeHandler *handler)
{
    HandlerRegistry &r = registry();
    if (r.alive.erase(handler))
        r.order.erase(std::remove(r.order.begin(), r.order.end(), handler), r.order.end());
}

void CUiResource::notifyAll(ENotice notice)
{
    // A handler may create or destroy others while it is notified: walk a
    // snapshot and skip whatever died in the meantime.
    const std::vector<CUiResourceChangeHandler *> snapshot = registry().order;
    for (CUiResourceChangeHandler *handler : snapshot) {
        if (!registry().alive.count(handler))
            continue;
        switch (notice) {
        case ENotice::FixFont: handler->setFixFont(); break;
        case ENotice::Theme: handler->themeChanged(); break;
        case ENotice::Scale: handler->scaleChanged(); break;
        }
    }
}
