/*
 * Turns each InputType into "InputType." plus its name, and any value outside the enum into an
 * empty string.
 */
#include "BeeInput.h"

QString BeeInput::text(InputType type)
{
    switch (type) {
    case SingleCharacter: return QStringLiteral("InputType.singleCharacter");
    case BackSpace: return QStringLiteral("InputType.backSpace");
    case InputConfirmation: return QStringLiteral("InputType.inputConfirmation");
    }
    return {};
}
