#ifndef TC_CHECKKEYS_H
#define TC_CHECKKEYS_H

#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <set>
#include <vector>

class QStandardItem;

namespace TC {

/**
 * The key vector of a check-by-key walk, indexed by text.
 *
 * A walk asks every node whether a key left names its text and, if one
 * does, takes the first key left that applies to the node: an unqualified
 * key, or a key right after "SH" or "SZ" whose market's display name is the
 * text of the node's parent. Taking a qualified key also takes its qualifier,
 * which can make a qualifier before them the qualifier of the key after
 * them. Both questions cost a hash look-up instead of a scan of the vector,
 * and keys taken are only marked until writeBack() rebuilds the vector once.
 */
class CheckKeys
{
public:
    CheckKeys(const QVector<QString> &keys, const QMap<QString, QString> &marketNames);

    /** Whether a key left (qualifiers included) equals @p text. */
    bool contains(const QString &text) const;
    /**
     * Takes the first key left that names a node showing @p text under
     * @p parent (null for a top-level node); false if none applies.
     */
    bool take(const QString &text, const QStandardItem *parent);
    /** Whether a key has been taken. */
    bool changed() const { return m_taken > 0; }
    /** Replaces @p keys by the keys left, in their order. */
    void writeBack(QVector<QString> &keys) const;

private:
    struct Key
    {
        QString text;
        QString market;  // a qualifier: its market's name; another key: that of the qualifier before it
        int previous;
        int next;
        bool qualifier;
        bool left = true;
    };
    // The keys left with one text, by the market that qualifies them.
    struct SameText
    {
        int left = 0;  // qualifiers included
        std::vector<int> unqualified;  // ascending; entries taken or qualified since are skipped
        size_t firstUnqualified = 0;
        QHash<QString, std::set<int>> qualified;
    };

    int firstUnqualified(SameText &same);
    void remove(int position);

    std::vector<Key> m_keys;
    QHash<QString, SameText> m_byText;
    int m_first = -1;
    int m_taken = 0;
};

} // namespace TC

#endif // TC_CHECKKEYS_H
