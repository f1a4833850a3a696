#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariant>

#include "ActionGraphModel.h"
class GraphNodeFrame;
class QQmlComponent;
class QQuickText;

// The base of every graph node: its common fields, the frame (drawn by a `GraphNodeFrame`,
// objectName "nodeFrame"), the title bar (`header`, objectName "nodeTitleBar", 30 high), the
// content made from `contentComponent` below the bar, the running glow, the context menu,
// dragging by the bar, title editing and the port lookup. The pointer handling is the item's
// own: a right press opens the menu (none on a start node), a left press on the bar drags the
// node, a double click on the bar starts renaming; a press elsewhere on the node is taken so it
// reaches nothing below. With `isNode` false the node takes no input.
// The title is a text item of the node's own (objectName "nodeTitleText"), laid out once, when the
// node completes; the menu, the title's editor and the glow are made on demand from
// "NodeMenu.qml", "NodeTitleEditor.qml" and "NodeGlow.qml" in `partsFolder`, each given the node
// as `node`. GUI thread only.
class GraphNodeItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int nodeType READ nodeType WRITE setNodeType NOTIFY nodeTypeChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QColor titleBarColor READ titleBarColor WRITE setTitleBarColor NOTIFY titleBarColorChanged)
    Q_PROPERTY(QUrl titleIcon READ titleIcon WRITE setTitleIcon NOTIFY titleIconChanged)
    Q_PROPERTY(QString nodeId READ nodeId WRITE setNodeId NOTIFY nodeIdChanged)
    Q_PROPERTY(QString cmdText READ cmdText WRITE setCmdText NOTIFY cmdTextChanged)
    // Extra fields of the node's record: a list of records or one record.
    Q_PROPERTY(QVariant nodeAttributes READ nodeAttributes WRITE setNodeAttributes NOTIFY nodeAttributesChanged)
    Q_PROPERTY(bool isRunning READ isRunning WRITE setIsRunning NOTIFY isRunningChanged)
    Q_PROPERTY(bool isNode READ isNode WRITE setIsNode NOTIFY isNodeChanged)
    Q_PROPERTY(QQmlComponent *contentComponent READ contentComponent WRITE setContentComponent NOTIFY contentComponentChanged)
    Q_PROPERTY(QQuickItem *header READ header CONSTANT)
    // The content item the kind's component made: null without one, and while the node has not
    // yet been inside its drawn area (it is made when the node first enters it).
    Q_PROPERTY(QQuickItem *contentItem READ contentItem NOTIFY contentItemChanged)
    // The context menu, made at its first opening; null until then, and always on a start node.
    Q_PROPERTY(QObject *menu READ menu NOTIFY menuChanged)
    // The title's editor, made while the title is edited.
    Q_PROPERTY(QQuickItem *titleEditor READ titleEditor NOTIFY titleEditorChanged)
    Q_PROPERTY(bool isEditingTitle READ isEditingTitle NOTIFY titleEditorChanged)
    // The running glow, made while the node runs.
    Q_PROPERTY(QQuickItem *glow READ glow NOTIFY glowChanged)
    // The graph the node belongs to, set when the node attaches to it; its records are the graph's.
    Q_PROPERTY(ActionGraphModel *graph READ graph WRITE setGraph NOTIFY graphChanged)
    // The theme's colours of the frame's box and of the title.
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor NOTIFY frameColorChanged)
    Q_PROPERTY(QColor titleTextColor READ titleTextColor WRITE setTitleTextColor NOTIFY titleTextColorChanged)
    // With an area (in the parent's coordinates) the node is visible only while its box meets it.
    Q_PROPERTY(QRectF drawnArea READ drawnArea WRITE setDrawnArea NOTIFY drawnAreaChanged)
    // The folder of the files of the parts made on demand; a relative one is taken from the file
    // that declares the node's type.
    Q_PROPERTY(QUrl partsFolder READ partsFolder WRITE setPartsFolder NOTIFY partsFolderChanged)
public:
    // As the QML enum I_Node.NodeType numbers them.
    static constexpr int kStartNode = 1;
    static constexpr qreal kBarHeight = 30;

    explicit GraphNodeItem(QQuickItem *parent = nullptr);
    ~GraphNodeItem() override;

    int nodeType() const { return m_nodeType; }
    QString title() const { return m_title; }
    QColor titleBarColor() const { return m_titleBarColor; }
    QUrl titleIcon() const { return m_titleIcon; }
    QString nodeId() const { return m_nodeId; }
    QString cmdText() const { return m_cmdText; }
    QVariant nodeAttributes() const { return m_nodeAttributes; }
    bool isRunning() const { return m_isRunning; }
    bool isNode() const { return m_isNode; }
    QQmlComponent *contentComponent() const { return m_contentComponent; }
    QQuickItem *header() const { return m_titleBar; }
    QQuickItem *contentItem() const { return m_contentItem; }
    QObject *menu() const { return m_menu; }
    QQuickItem *titleEditor() const { return m_titleEditor; }
    bool isEditingTitle() const { return !m_titleEditor.isNull(); }
    QQuickItem *glow() const { return m_glow; }
    ActionGraphModel *graph() const { return m_graph; }
    QColor frameColor() const { return m_frameColor; }
    QColor titleTextColor() const { return m_titleTextColor; }
    QRectF drawnArea() const { return m_drawnArea; }
    void setDrawnArea(const QRectF &area);
    QUrl partsFolder() const { return m_partsFolder; }
    void setPartsFolder(const QUrl &folder);
    void setNodeType(int type);
    void setTitle(const QString &title);
    void setTitleBarColor(const QColor &color);
    void setTitleIcon(const QUrl &icon);
    void setNodeId(const QString &id);
    void setCmdText(const QString &text);
    void setNodeAttributes(const QVariant &attributes);
    Q_INVOKABLE void setIsRunning(bool state);
    void setIsNode(bool isNode);
    void setContentComponent(QQmlComponent *component);
    void setGraph(ActionGraphModel *graph);
    void setFrameColor(const QColor &color);
    void setTitleTextColor(const QColor &color);

    // The node's record: the graph's, or for a node of no graph its own fields and attributes.
    Q_INVOKABLE QVariantMap serialize() const;
    Q_INVOKABLE QVariantMap getAllProperties() const;
    Q_INVOKABLE void openMenu();
    // The first direct child with that `portId`, else null (as a script function would take and
    // give it, for callers that invoke it by name).
    Q_INVOKABLE QVariant getPort(const QVariant &portId) const;
    // Every direct child with a `portId` whose `portType` is `portType`, in child order.
    Q_INVOKABLE QVariantList getPorts(int portType) const;
    Q_INVOKABLE void startTitleEditing(bool selectAll);
    // Ends title editing, keeping the text or giving back the title from before.
    Q_INVOKABLE void endTitleEditing(bool keep);

signals:
    void nodeTypeChanged();
    void titleChanged();
    void titleBarColorChanged();
    void titleIconChanged();
    void nodeIdChanged();
    void cmdTextChanged();
    void nodeAttributesChanged();
    void isRunningChanged();
    void isNodeChanged();
    void contentComponentChanged();
    void contentItemChanged();
    void menuChanged();
    void titleEditorChanged();
    void glowChanged();
    void graphChanged();
    void frameColorChanged();
    void titleTextColorChanged();
    void drawnAreaChanged();
    void partsFolderChanged();
    void aboutToDelete();
    void duplicate();
    void portConnGuid(const QVariant &fromPort, const QVariant &globalPos);
    void portConnected(const QVariant &fromPort, const QVariant &toPort);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;

private:
    QObject *make(const QString &file, QQuickItem *parent);
    void makeContent();
    void layOut();
    void showTitle();
    void styleFrame();
    bool onBar(QPointF point) const;
    void setDragging(bool dragging);
    bool isDrawn() const;
    void showIfDrawn();

    int m_nodeType = 0;
    QString m_title;
    QColor m_titleBarColor = QColor(0x88, 0x12, 0x38);
    QUrl m_titleIcon;
    QString m_nodeId;
    QString m_cmdText;
    QVariant m_nodeAttributes;
    bool m_isRunning = false;
    bool m_isNode = true;
    QPointer<QQmlComponent> m_contentComponent;
    QColor m_frameColor = Qt::white;
    QColor m_titleTextColor = Qt::white;
    QRectF m_drawnArea;
    GraphNodeFrame *m_frame = nullptr;  // child
    QQuickItem *m_titleBar = nullptr;   // child
    QQuickItem *m_titleField = nullptr; // child of the bar
    QQuickText *m_titleText = nullptr; // child of the title field
    QUrl m_partsFolder;
    QPointer<QQuickItem> m_contentItem; // child
    QPointer<QObject> m_menu;           // child
    QPointer<QQuickItem> m_titleEditor; // child of the title field while editing
    QPointer<QQuickItem> m_glow;        // child while running
    QPointer<ActionGraphModel> m_graph;
    ActionGraphModel *m_recordRules = nullptr; // child, for a node of no graph
    QString m_titleBefore;
    bool m_contentPending = false;
    bool m_titlePending = false;
    bool m_dragging = false;
    QPointF m_pressOffset;
};
