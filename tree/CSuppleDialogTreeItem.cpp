#include "CSuppleDialogTreeItem.h"

namespace TC {

CSuppleDialogTreeItem::CSuppleDialogTreeItem(QString text)
    : QStandardItem(text)
{
}

CSuppleDialogTreeItem::CSuppleDialogTreeItem(const CSuppleDialogTreeItem &other)
    : QStandardItem(other)
    , m_children(other.m_children)
{
}

CSuppleDialogTreeItem &CSuppleDialogTreeItem::operator=(const CSuppleDialogTreeItem &other)
{
    if (this != &other) {
        QStandardItem::operator=(other);
        m_children = other.m_children;
    }
    return *this;
}

CSuppleDialogTreeItem::~CSuppleDialogTreeItem() = default;

void CSuppleDialogTreeItem::appendChild(CSuppleDialogTreeItem *child)
{
    m_children.append(child);
}

namespace {

// Shared walk of the three getters: one string per checked direct child. The
// size is read at every step, as a handler may change the list meanwhile.
template <typename Describe>
QList<QString> checkedChildren(const QList<CSuppleDialogTreeItem *> &children, Describe describe)
{
    QList<QString> result;
    for (int i = 0; i < children.size(); ++i) {
        CSuppleDialogTreeItem *child = children.at(i);
        if (child->checkState() == Qt::Checked)
            result.append(describe(child));
    }
    return result;
}

} // namespace

QList<QString> CSuppleDialogTreeItem::checkDataList()
{
    return checkedChildren(m_children, [](CSuppleDialogTreeItem *child) {
        return child->data(Qt::UserRole + 1).toString();
    });
}

QList<QString> CSuppleDialogTreeItem::checkTextList()
{
    return checkedChildren(m_children, [](CSuppleDialogTreeItem *child) { return child->text(); });
}

QList<QString> CSuppleDialogTreeItem::checkdList()
{
    return checkedChildren(m_children, [](CSuppleDialogTreeItem *child) {
        const QString text = child->text();
        const int space = text.indexOf(QLatin1Char(' '));
        return space < 0 ? text : text.left(space);
    });
}

void CSuppleDialogTreeItem::checkedAll()
{
    for (int i = 0; i < m_children.size(); ++i)
        m_children.at(i)->setCheckState(Qt::Checked);
    setCheckState(Qt::Checked);
}

void CSuppleDialogTreeItem::unCheckedAll()
{
    for (int i = 0; i < m_children.size(); ++i)
        m_children.at(i)->setCheckState(Qt::Unchecked);
    setCheckState(Qt::Unchecked);
}

} // namespace TC
