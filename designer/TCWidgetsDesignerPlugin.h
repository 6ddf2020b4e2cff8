// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#ifndef TC_TCWIDGETSDESIGNERPLUGIN_H
#define TC_TCWIDGETSDESIGNERPLUGIN_H

#include <QtCore/QObject>
#include <QtCore/QtPlugin>
#include <QtGui/QIcon>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace TC {

/**
 * One widget of the module as Qt Designer offers it: its entry in the widget
 * box (name, group, icon, tooltip, What's This), the header uic includes,
 * the XML a new instance starts from, and how to make one.
 */
class DesignerWidget : public QDesignerCustomWidgetInterface
{
public:
    struct Description
    {
        QString name;
        QString includeFile;
        QString toolTip;
        QString whatsThis;
        QString domXml;
        /** Draws the icon on a 22 by 22 canvas. */
        void (*drawIcon)(QPainter &);
        /** Makes the widget; the flag is true inside Designer's form editor. */
        std::function<QWidget *(QWidget *parent, bool inFormEditor)> create;
    };

    explicit DesignerWidget(Description description);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    Description m_description;
    QDesignerFormEditorInterface *m_core = nullptr;
    bool m_initialized = false;
};

/**
 * The plugin Qt Designer (and QUiLoader) loads from its plugins/designer
 * directory: TC::CStockTreeWidget, TC::CScrollDragListWidget and
 * TC::CInputFormulaNameDialog in the widget box group "TCWidgets".
 */
class TCWidgetsDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit TCWidgetsDesignerPlugin(QObject *parent = nullptr);
    ~TCWidgetsDesignerPlugin() override;

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    std::vector<std::unique_ptr<DesignerWidget>> m_widgets;
};

} // namespace TC

#endif // TC_TCWIDGETSDESIGNERPLUGIN_H
