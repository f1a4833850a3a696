#include "WidgetPalette.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

WidgetPalette::WidgetPalette(QObject *parent) : QObject(parent)
{
}

void WidgetPalette::set(QColor &member, const QColor &value)
{
    if (member == value)
        return;
    member = value;
    emit changed();
    if (!m_complete || m_applyQueued)
        return;
    m_applyQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_applyQueued = false;
        apply();
    }, Qt::QueuedConnection);
}

void WidgetPalette::componentComplete()
{
    m_complete = true;
    apply();
}

QPalette WidgetPalette::palette() const
{
    // Light, dark and shadow follow from the button and window colours.
    QPalette p(m_button, m_window);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? m_disabledText : m_text;
        p.setColor(group, QPalette::Window, m_window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, m_base);
        p.setColor(group, QPalette::AlternateBase, m_alternateBase);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, m_button);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::PlaceholderText, m_disabledText);
        p.setColor(group, QPalette::Highlight, disabled ? m_mid : m_highlight);
        p.setColor(group, QPalette::HighlightedText, disabled ? m_disabledText : m_highlightedText);
        p.setColor(group, QPalette::ToolTipBase, m_toolTipBase);
        p.setColor(group, QPalette::ToolTipText, m_text);
        p.setColor(group, QPalette::Mid, m_mid);
        p.setColor(group, QPalette::Dark, m_border);
        p.setColor(group, QPalette::Link, m_accent);
        p.setColor(group, QPalette::LinkVisited, m_accent);
        p.setColor(group, QPalette::BrightText, m_accent);
    }
    return p;
}

void WidgetPalette::apply()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // The platform's own widget styles draw buttons and frames from the system's colours and
    // ignore a palette; Fusion draws everything from it.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Set for the widget classes only: Qt Quick's windows keep the palette of their style.
    QApplication::setPalette(palette(), "QWidget");
}
