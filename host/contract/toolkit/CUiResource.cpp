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

template <> CUiResource *CSingletonT<CUiResource>::instance()
{
    // Never destroyed: widgets that outlive static destruction may still ask.
    static CUiResource *resource = new CUiResource;
    return resource;
}

CUiResource::CUiResource()
    : m_fixFont(QStringLiteral("Monospace"))
{
    m_sizes = {
        {QStringLiteral("siz_account_btn_height"), 28},
        {QStringLiteral("siz_account_btn_width_small"), 72},
        {QStringLiteral("siz_medium_btn_height"), 28},
        {QStringLiteral("siz_medium_btn_width"), 72},
        {QStringLiteral("siz_title_bar_height"), 30},
        {QStringLiteral("siz_list_row_height"), 24},
        {QStringLiteral("siz_scroll_bar_width"), 10},
        {QStringLiteral("siz_tip_margin"), 6},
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
    const bool dark = m_theme == eThemeDark;
    if (key == QLatin1String("background"))
        return dark ? QColor(0x1e, 0x22, 0x2a) : QColor(0xff, 0xff, 0xff);
    if (key == QLatin1String("text"))
        return dark ? QColor(0xd8, 0xdc, 0xe3) : QColor(0x22, 0x22, 0x22);
    if (key == QLatin1String("border"))
        return dark ? QColor(0x3a, 0x40, 0x4c) : QColor(0xc8, 0xcc, 0xd2);
    if (key == QLatin1String("highlight"))
        return dark ? QColor(0x2f, 0x6f, 0xd0) : QColor(0x1f, 0x6f, 0xe0);
    if (key == QLatin1String("tip"))
        return dark ? QColor(0x5a, 0x2a, 0x2a) : QColor(0xff, 0xf4, 0xd6);
    if (key == QLatin1String("title"))
        return dark ? QColor(0x26, 0x2b, 0x35) : QColor(0xee, 0xf1, 0xf5);
    return dark ? QColor(0xd8, 0xdc, 0xe3) : QColor(0x22, 0x22, 0x22);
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
