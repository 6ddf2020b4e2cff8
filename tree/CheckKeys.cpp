/*
 * Indexes a vector of keys by text so that a tree walk can use up the keys that name its nodes.
 * The constructor links the keys in vector order and files each one that is not "SH" or "SZ" under
 * its text, either as unqualified or under the market name of the qualifier before it. take()
 * picks the earliest candidate of the two groups, unlinks it and refiles the following key if a
 * new qualifier now stands before it. The caller's vector stays as it was until writeBack()
 * follows the links that remain.
 */
#include "CheckKeys.h"

#include <QtGui/QStandardItem>

namespace TC {

namespace {

bool isQualifier(const QString &key)
{
    return key == QLatin1String("SH") || key == QLatin1String("SZ");
}

} // namespace

CheckKeys::CheckKeys(const QVector<QString> &keys, const QMap<QString, QString> &marketNames)
{
    const int count = keys.size();
    m_keys.reserve(size_t(count));
    m_byText.reserve(count);
    for (int i = 0; i < count; ++i) {
        Key key{keys.at(i), QString(), i - 1, i + 1 < count ? i + 1 : -1, isQualifier(keys.at(i))};
        SameText &same = m_byText[key.text];
        ++same.left;
        // A qualifier is counted in left but filed in neither group, so contains() finds it while
        // take() does not.
        if (key.qualifier) {
            // A look-up only: a market without a name qualifies nothing.
            key.market = marketNames.value(key.text);
        } else {
            // Keys are pushed in order, so back() is the key at i - 1.
            if (i > 0 && m_keys.back().qualifier)
                key.market = m_keys.back().market;
            if (key.market.isEmpty())
                same.unqualified.push_back(i);
            else
                same.qualified[key.market].insert(i);
        }
        m_keys.push_back(std::move(key));
    }
    m_first = count > 0 ? 0 : -1;
}

bool CheckKeys::contains(const QString &text) const
{
    const auto same = m_byText.constFind(text);
    return same != m_byText.constEnd() && same->left > 0;
}

// The cursor only moves forward: a taken key never returns, and a key that has gained a market
// keeps it until it is taken.
int CheckKeys::firstUnqualified(SameText &same)
{
    while (same.firstUnqualified < same.unqualified.size()) {
        const Key &key = m_keys[size_t(same.unqualified[same.firstUnqualified])];
        if (key.left && key.market.isEmpty())
            return same.unqualified[same.firstUnqualified];
        ++same.firstUnqualified;
    }
    return -1;
}

bool CheckKeys::take(const QString &text, const QStandardItem *parent)
{
    const auto found = m_byText.find(text);
    if (found == m_byText.end() || found->left == 0)
        return false;
    SameText &same = *found;

    int position = firstUnqualified(same);
    std::set<int> *marketKeys = nullptr;
    if (parent && !same.qualified.isEmpty()) {
        const QString parentText = parent->text();
        const auto qualified = same.qualified.find(parentText);
        if (!parentText.isEmpty() && qualified != same.qualified.end() && !qualified->empty()) {
            const int first = *qualified->begin();
            // The earlier position wins: with an unqualified key at 4 and a fitting qualified one
            // at 2, the key at 2 is taken.
            if (position < 0 || first < position) {
                position = first;
                marketKeys = &*qualified;
            }
        }
    }
    if (position < 0)
        return false;

    if (!marketKeys) {
        // Unqualified: the key before it is no qualifier with a name, so the
        // key after it keeps having none.
        remove(position);
        return true;
    }

    // Qualified: the key and its qualifier go. A qualifier before them now
    // stands right before the key after them.
    marketKeys->erase(marketKeys->begin());
    // A key gets its market only from the qualifier directly before it, so previous is that
    // qualifier here.
    const int qualifier = m_keys[size_t(position)].previous;
    const int before = m_keys[size_t(qualifier)].previous;
    const int after = m_keys[size_t(position)].next;
    remove(position);
    remove(qualifier);
    if (before >= 0 && after >= 0 && m_keys[size_t(before)].qualifier && !m_keys[size_t(after)].qualifier
        && !m_keys[size_t(before)].market.isEmpty()) {
        Key &next = m_keys[size_t(after)];
        next.market = m_keys[size_t(before)].market;
        // The position also stays in the unqualified list, where firstUnqualified() skips it
        // because its market is now set.
        m_byText[next.text].qualified[next.market].insert(after);
    }
    return true;
}

// The removed key keeps its own previous and next; only its neighbours and m_first are changed.
void CheckKeys::remove(int position)
{
    Key &key = m_keys[size_t(position)];
    key.left = false;
    --m_byText[key.text].left;
    if (key.previous >= 0)
        m_keys[size_t(key.previous)].next = key.next;
    else
        m_first = key.next;
    if (key.next >= 0)
        m_keys[size_t(key.next)].previous = key.previous;
    ++m_taken;
}

void CheckKeys::writeBack(QVector<QString> &keys) const
{
    if (m_taken == 0)
        return;
    QVector<QString> left;
    left.reserve(int(m_keys.size()) - m_taken);
    // Following next from m_first visits just the keys left, in their original order.
    for (int position = m_first; position >= 0; position = m_keys[size_t(position)].next)
        left.append(m_keys[size_t(position)].text);
    keys = std::move(left);
}

} // namespace TC
