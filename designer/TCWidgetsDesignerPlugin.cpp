// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "TCWidgetsDesignerPlugin.h"

#include <CInputFormulaNameDialog.h>
#include <CScrollDragListWidget.h>
#include <CStockTreeWidget.h>

#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace TC {

namespace {

const QString kGroup = QStringLiteral("TCWidgets");

// The widget box icons are drawn here rather than shipped as image files:
// a few strokes in the palette's text colour, so that they read on light and
// dark Designer themes alike.
QIcon drawnIcon(void (*draw)(QPainter &))
{
    QIcon icon;
    for (const int side : {16, 22, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / 22.0, side / 22.0);
        painter.setPen(QPen(QColor(0x40, 0x40, 0x48), 1.2));
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A checked box and two indented rows with boxes: a checkable tree.
void drawTree(QPainter &p)
{
    p.drawRect(QRectF(2.5, 2.5, 5, 5));
    p.drawLine(QPointF(3.5, 5), QPointF(5, 6.5));
    p.drawLine(QPointF(5, 6.5), QPointF(7, 3.5));
    p.drawLine(QPointF(5, 8), QPointF(5, 17));
    for (const qreal y : {9.5, 15.5}) {
        p.drawLine(QPointF(5, y + 2.5), QPointF(8, y + 2.5));
        p.drawRect(QRectF(8.5, y, 5, 5));
        p.drawLine(QPointF(15.5, y + 2.5), QPointF(20, y + 2.5));
    }
}

// Entries beside a scroll bar with its handle.
void drawDragList(QPainter &p)
{
    for (const qreal y : {4.0, 9.0, 14.0})
        p.drawRect(QRectF(2.5, y, 12, 3.5));
    p.drawRect(QRectF(17, 2.5, 3, 17));
    p.fillRect(QRectF(17.5, 5, 2, 6), p.pen().color());
}

// A window frame with a title bar, a line edit and a button.
void drawDialog(QPainter &p)
{
    p.drawRect(QRectF(1.5, 2.5, 19, 17));
    p.fillRect(QRectF(1.5, 2.5, 19, 3.5), p.pen().color());
    p.drawRect(QRectF(4, 9, 14, 3.5));
    p.drawRect(QRectF(12, 15, 6, 2.5));
}

QString widgetXml(const QString &className, const QString &objectName, int width, int height)
{
    return QStringLiteral("<ui language=\"c++\">\n"
                          " <widget class=\"%1\" name=\"%2\">\n"
                          "  <property name=\"geometry\">\n"
                          "   <rect><x>0</x><y>0</y><width>%3</width><height>%4</height></rect>\n"
                          "  </property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(className, objectName)
        .arg(width)
        .arg(height);
}

} // namespace

DesignerWidget::DesignerWidget(Description description)
    : m_description(std::move(description))
{}

QString DesignerWidget::name() const
{
    return m_description.name;
}

QString DesignerWidget::group() const
{
    return kGroup;
}

QString DesignerWidget::toolTip() const
{
    return m_description.toolTip;
}

QString DesignerWidget::whatsThis() const
{
    return m_description.whatsThis;
}

QString DesignerWidget::includeFile() const
{
    return m_description.includeFile;
}

QIcon DesignerWidget::icon() const
{
    // Drawn when asked, not when the plugin is loaded: pixmaps need the
    // application object, which a loader that only reads the plugin's
    // metadata may not have.
    return drawnIcon(m_description.drawIcon);
}

bool DesignerWidget::isContainer() const
{
    return false;
}

QWidget *DesignerWidget::createWidget(QWidget *parent)
{
    return m_description.create(parent, m_core != nullptr);
}

bool DesignerWidget::isInitialized() const
{
    return m_initialized;
}

void DesignerWidget::initialize(QDesignerFormEditorInterface *core)
{
    m_core = core;
    m_initialized = true;
}

QString DesignerWidget::domXml() const
{
    return m_description.domXml;
}

TCWidgetsDesignerPlugin::TCWidgetsDesignerPlugin(QObject *parent)
    : QObject(parent)
{
    m_widgets.push_back(std::make_unique<DesignerWidget>(DesignerWidget::Description{
        QStringLiteral("TC::CStockTreeWidget"), QStringLiteral("CStockTreeWidget.h"),
        QStringLiteral("Checkable tree of markets, categories and instruments"),
        QStringLiteral("A checkable tree of markets, instrument categories and instruments, built from "
                       "the host's instrument lists when it is constructed and by reload(). Connect a line "
                       "edit's textChanged(QString) to setSearchText(QString) for find as you type; "
                       "showInstruments off shows market and category rows only. The host loads its "
                       "instrument data before the tree is built: in Designer the tree is empty."),
        widgetXml(QStringLiteral("TC::CStockTreeWidget"), QStringLiteral("stockTree"), 240, 320), drawTree,
        [](QWidget *parent, bool) -> QWidget * { return new CStockTreeWidget(parent); }}));
    m_widgets.push_back(std::make_unique<DesignerWidget>(DesignerWidget::Description{
        QStringLiteral("TC::CScrollDragListWidget"), QStringLiteral("CScrollDragListWidget.h"),
        QStringLiteral("Drag-and-drop list beside a scroll bar"),
        QStringLiteral("The toolkit's drag-and-drop list beside a vertical scroll bar that appears when "
                       "the entries are taller than the panel. Fill it in code through "
                       "getDragListWidget()."),
        widgetXml(QStringLiteral("TC::CScrollDragListWidget"), QStringLiteral("dragList"), 200, 240), drawDragList,
        [](QWidget *parent, bool) -> QWidget * { return new CScrollDragListWidget(parent); }}));
    m_widgets.push_back(std::make_unique<DesignerWidget>(DesignerWidget::Description{
        QStringLiteral("TC::CInputFormulaNameDialog"), QStringLiteral("CInputFormulaNameDialog.h"),
        QStringLiteral("Modal dialog asking for a formula name"),
        QStringLiteral("A modal dialog that asks for a formula name and refuses, while the user types, "
                       "names of more than 100 characters or with characters other than letters, digits, "
                       "underscores and Chinese characters. On a form it is a dialog the form owns: run "
                       "it with exec() and read getText(). Designer shows it in place as a preview."),
        widgetXml(QStringLiteral("TC::CInputFormulaNameDialog"), QStringLiteral("formulaNameDialog"), 250, 150),
        drawDialog, [](QWidget *parent, bool inFormEditor) -> QWidget * {
            auto *dialog = new CInputFormulaNameDialog(parent);
            // On Designer's form a window would open beside the form; shown
            // in place, it can be placed and previewed. Elsewhere (QUiLoader)
            // it is the dialog, as in code that uic generates.
            if (inFormEditor)
                dialog->setWindowFlags(Qt::Widget);
            return dialog;
        }}));
}

TCWidgetsDesignerPlugin::~TCWidgetsDesignerPlugin() = default;

QList<QDesignerCustomWidgetInterface *> TCWidgetsDesignerPlugin::customWidgets() const
{
    QList<QDesignerCustomWidgetInterface *> widgets;
    for (const std::unique_ptr<DesignerWidget> &widget : m_widgets)
        widgets.append(widget.get());
    return widgets;
}

} // namespace TC
