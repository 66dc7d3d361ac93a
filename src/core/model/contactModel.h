#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

// The feedback types; the request sends the chosen entry's name as its type.
namespace contactModel {

struct ContactModel
{
    QString name;
    int id = 0;

    static QList<ContactModel> all();
    static QVariantList allVariant(); // [{name, id}, ...] for QML
};

} // namespace contactModel

using contactModel::ContactModel;
