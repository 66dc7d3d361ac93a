#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The kinds of key press that travel from the keyboard through the board to the
// checker (InputNotification: a kind and, for a letter key, its capital letter).
class BeeInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("only the key kinds")
public:
    enum InputType { SingleCharacter = 0, BackSpace = 1, InputConfirmation = 2 };
    Q_ENUM(InputType)

    // "InputType." followed by the value's name.
    static QString text(InputType type);
};
