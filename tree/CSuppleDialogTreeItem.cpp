#include "CSuppleDialogTreeItem.h"

#include "CheckStateEngine.h"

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

namespace {

// Children first, then the item. In a tree widget's model the engine makes
// each change together with what the widget's handler would do for it, in
// one batch; elsewhere every change is reported by the model as usual.
void setChildrenThenItem(CSuppleDialogTreeItem *item, const QList<CSuppleDialogTreeItem *> &children,
                         Qt::CheckState state)
{
    CheckStateEngine *engine = CheckStateEngine::of(item);
    if (!engine) {
        for (int i = 0; i < children.size(); ++i)
            children.at(i)->setCheckState(state);
        item->setCheckState(state);
        return;
    }
    CheckStateEngine::Batch batch(engine);
    for (int i = 0; i < children.size(); ++i)
        engine->setState(children.at(i), state);
    engine->setState(item, state);
}

} // namespace

void CSuppleDialogTreeItem::checkedAll()
{
    setChildrenThenItem(this, m_children, Qt::Checked);
}

void CSuppleDialogTreeItem::unCheckedAll()
{
    setChildrenThenItem(this, m_children, Qt::Unchecked);
}

} // namespace TC
