#pragma once

#include <QObject>

// Text styles for QML (DesignCode.Title); the QML text component maps each to a theme font.
class DesignCode : public QObject
{
    Q_OBJECT
public:
    explicit DesignCode(QObject *parent = nullptr);

    enum FontType {
        Title = 0,
        SmallTitle,
        Content,
        About
    };
    Q_ENUM(FontType)
};
