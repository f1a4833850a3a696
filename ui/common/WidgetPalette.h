#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QQmlParserStatus>

// The theme's colours for the program's widget windows (Qt's file dialogs, the recorded-data
// viewer), which Qt Quick's bindings do not reach: the theme object binds its colours to the
// properties, and the palette built from them becomes the palette of every widget, open or opened
// later. Qt Quick's own palette is left alone. Several changes in one event (a theme switch
// assigns its colours one by one) are applied once. GUI thread only.
class WidgetPalette : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // Surfaces: dialogs and windows, input fields and lists, alternate rows, buttons.
    Q_PROPERTY(QColor window MEMBER m_window WRITE setWindow NOTIFY changed)
    Q_PROPERTY(QColor base MEMBER m_base WRITE setBase NOTIFY changed)
    Q_PROPERTY(QColor alternateBase MEMBER m_alternateBase WRITE setAlternateBase NOTIFY changed)
    Q_PROPERTY(QColor button MEMBER m_button WRITE setButton NOTIFY changed)
    // Texts on every surface, and those of disabled controls.
    Q_PROPERTY(QColor text MEMBER m_text WRITE setText NOTIFY changed)
    Q_PROPERTY(QColor disabledText MEMBER m_disabledText WRITE setDisabledText NOTIFY changed)
    // A selected row or choice, and its text.
    Q_PROPERTY(QColor highlight MEMBER m_highlight WRITE setHighlight NOTIFY changed)
    Q_PROPERTY(QColor highlightedText MEMBER m_highlightedText WRITE setHighlightedText NOTIFY changed)
    // Tool tips (their text is `text`).
    Q_PROPERTY(QColor toolTipBase MEMBER m_toolTipBase WRITE setToolTipBase NOTIFY changed)
    // Frames and grid lines (a chart's grid is drawn in `mid`).
    Q_PROPERTY(QColor mid MEMBER m_mid WRITE setMid NOTIFY changed)
    Q_PROPERTY(QColor border MEMBER m_border WRITE setBorder NOTIFY changed)
    // Accents: links and warnings.
    Q_PROPERTY(QColor accent MEMBER m_accent WRITE setAccent NOTIFY changed)

public:
    explicit WidgetPalette(QObject *parent = nullptr);

    void setWindow(const QColor &c) { set(m_window, c); }
    void setBase(const QColor &c) { set(m_base, c); }
    void setAlternateBase(const QColor &c) { set(m_alternateBase, c); }
    void setButton(const QColor &c) { set(m_button, c); }
    void setText(const QColor &c) { set(m_text, c); }
    void setDisabledText(const QColor &c) { set(m_disabledText, c); }
    void setHighlight(const QColor &c) { set(m_highlight, c); }
    void setHighlightedText(const QColor &c) { set(m_highlightedText, c); }
    void setToolTipBase(const QColor &c) { set(m_toolTipBase, c); }
    void setMid(const QColor &c) { set(m_mid, c); }
    void setBorder(const QColor &c) { set(m_border, c); }
    void setAccent(const QColor &c) { set(m_accent, c); }

    // The palette of the colours now held.
    QPalette palette() const;
    // Makes it the palette of every widget at once.
    Q_INVOKABLE void apply();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void set(QColor &member, const QColor &value);

    QColor m_window;
    QColor m_base;
    QColor m_alternateBase;
    QColor m_button;
    QColor m_text;
    QColor m_disabledText;
    QColor m_highlight;
    QColor m_highlightedText;
    QColor m_toolTipBase;
    QColor m_mid;
    QColor m_border;
    QColor m_accent;
    bool m_complete = false;
    bool m_applyQueued = false;
};
