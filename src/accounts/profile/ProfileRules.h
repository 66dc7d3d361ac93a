#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

class Box;

// What the profile screens show of the loaded profile and the session in the box
// "score", free of any screen.
namespace ProfileRules {

// The first record of a ProfileModel's "result" list, or an empty map.
QVariantMap firstRecord(const QVariantMap &profileModel);
bool hasRecord(const QVariantMap &profileModel);

// A value as the screens show it: absent or null is "", a whole number is written
// without a fraction, anything else as its text.
QString text(const QVariant &value);

// The record's value of the key when a profile record is loaded, otherwise the box's.
QString profileValue(const QVariantMap &profileModel, const Box *box, const QString &key);

// The name line of the header: the full name; when it is empty, the record's e-mail.
QString nameLine(const QVariantMap &profileModel, const Box *box);

// The record's picture address when it may be shown: https anywhere, or the scheme,
// host and port of the configured service. Anything else (file:, data:, another
// plain-http host, no record) is "".
QString pictureUrl(const QVariantMap &profileModel);
bool isAllowedPictureUrl(const QString &url);

} // namespace ProfileRules
