#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

// A graph node's text field: its text shows as a plain label, and an editable text exists only
// while the field is edited (an editable text made with every node was most of the cost of
// building a large graph). A left press starts editing with the cursor where pressed (unless
// `editOnPress` is off, for a host that takes the presses itself and calls `startEditing`); the
// editor's losing the focus ends it. As in an editable text, `text` is what is shown and typed: it
// takes `value` (where the host binds its field) at each change of it; each edit is reported with
// `textEdited(text)`, the end of editing with `editingFinished(text)`.
// The label is a text item of the field's own, made with it and laid out once, when the field
// completes; the editors are the files "NodeFieldEditor.qml" (one line) and
// "NodeFieldTextEditor.qml" (several lines) in `partsFolder`, made with `field` set to this item.
// With a `boxColor` that is not transparent the field draws its 1 px outline along its edges, the
// corners cut round by a pixel as a small rounded rectangle's are; it is drawn opaque and
// unsmoothed, so the renderer draws the outlines of every node in one pass beneath the texts,
// which then batch across nodes. GUI thread only.
class QQuickText;

class GraphTextField : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText NOTIFY placeholderTextChanged)
    Q_PROPERTY(QColor placeholderTextColor READ placeholderTextColor WRITE setPlaceholderTextColor NOTIFY placeholderTextColorChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY pixelSizeChanged)
    // True: a multi-line text (Return breaks the line); false: one line.
    Q_PROPERTY(bool multiLine READ multiLine WRITE setMultiLine NOTIFY multiLineChanged)
    Q_PROPERTY(bool editOnPress READ editOnPress WRITE setEditOnPress NOTIFY editOnPressChanged)
    Q_PROPERTY(qreal padding READ padding WRITE setPadding NOTIFY paddingChanged)
    Q_PROPERTY(QColor boxColor READ boxColor WRITE setBoxColor NOTIFY boxColorChanged)
    // The editable text while editing, else null.
    Q_PROPERTY(QQuickItem *editor READ editor NOTIFY editorChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY editorChanged)
    Q_PROPERTY(QQuickItem *label READ label CONSTANT)
    // The folder of the editors' files; a relative one is taken from the file that declares the
    // field's type.
    Q_PROPERTY(QUrl partsFolder READ partsFolder WRITE setPartsFolder NOTIFY partsFolderChanged)
public:
    explicit GraphTextField(QQuickItem *parent = nullptr);

    QString value() const { return m_value; }
    QString text() const { return m_text; }
    QString placeholderText() const { return m_placeholderText; }
    QColor placeholderTextColor() const { return m_placeholderTextColor; }
    QColor color() const { return m_color; }
    int pixelSize() const { return m_pixelSize; }
    bool multiLine() const { return m_multiLine; }
    bool editOnPress() const { return m_editOnPress; }
    qreal padding() const { return m_padding; }
    QColor boxColor() const { return m_boxColor; }
    QQuickItem *editor() const { return m_editor; }
    bool editing() const { return !m_editor.isNull(); }
    QQuickItem *label() const;
    QUrl partsFolder() const { return m_partsFolder; }
    void setPartsFolder(const QUrl &folder);
    void setValue(const QString &value);
    void setText(const QString &text);
    void setPlaceholderText(const QString &text);
    void setPlaceholderTextColor(const QColor &color);
    void setColor(const QColor &color);
    void setPixelSize(int size);
    void setMultiLine(bool multiLine);
    void setEditOnPress(bool editOnPress);
    void setPadding(qreal padding);
    void setBoxColor(const QColor &color);

    // Starts editing with the cursor at (x, y) of the field, or after the last character without a point.
    Q_INVOKABLE void startEditing();
    Q_INVOKABLE void startEditing(qreal x, qreal y);
    Q_INVOKABLE void endEditing();
    // An edit from the editor.
    Q_INVOKABLE void typed(const QString &text);

signals:
    void valueChanged();
    void textChanged();
    void placeholderTextChanged();
    void placeholderTextColorChanged();
    void colorChanged();
    void pixelSizeChanged();
    void multiLineChanged();
    void editOnPressChanged();
    void paddingChanged();
    void boxColorChanged();
    void partsFolderChanged();
    void editorChanged();
    void textEdited(const QString &text);
    void editingFinished(const QString &text);

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void mousePressEvent(QMouseEvent *event) override;
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;

private:
    void edit(bool atPoint, qreal x, qreal y);
    void layOutLabel();
    void showOnLabel();
    void styleLabel();
    void completeLabel();

    QString m_value;
    QString m_text;
    QString m_placeholderText;
    QColor m_placeholderTextColor = Qt::gray;
    QColor m_color = Qt::black;
    int m_pixelSize = 12;
    bool m_multiLine = false;
    bool m_editOnPress = true;
    qreal m_padding = 0;
    QColor m_boxColor = Qt::transparent;
    QQuickText *m_label = nullptr; // child
    bool m_labelPending = false;
    QUrl m_partsFolder;
    QPointer<QQuickItem> m_editor; // child while editing
};
