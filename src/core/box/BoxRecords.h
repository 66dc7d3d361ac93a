#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <array>
#include <optional>

#include "BoxCodec.h"

// Base of the records a box stores: remembers the box and key it was read from or
// stored under (empty for a record that was never in a box).
struct BoxRecord
{
    QString boxName;
    QString boxKey;
};

// A subject with a score (type id 6).
struct SubjectModel : BoxRecord
{
    std::optional<qint64> id;
    std::optional<QString> subject;
    std::optional<QString> score;

    QVariantMap toJson() const;
    bool operator==(const SubjectModel &o) const { return id == o.id && subject == o.subject && score == o.score; }
};

// A value with eight lists (type id 7).
struct ScoreModel : BoxRecord
{
    QVariant value;
    std::array<std::optional<QVariantList>, 8> lists; // list1 .. list8

    bool operator==(const ScoreModel &o) const { return value == o.value && lists == o.lists; }
};

Q_DECLARE_METATYPE(SubjectModel)
Q_DECLARE_METATYPE(ScoreModel)

class SubjectModelAdapter : public BoxTypeAdapter
{
public:
    QMetaType metaType() const override { return QMetaType::fromType<SubjectModel>(); }
    bool write(BoxWriter &writer, const QVariant &value, QString *error) const override;
    bool read(BoxReader &reader, QVariant &value) const override;
    void attach(QVariant &value, const QString &boxName, const QString &key) const override
    {
        auto m = value.value<SubjectModel>();
        m.boxName = boxName;
        m.boxKey = key;
        value = QVariant::fromValue(m);
    }
};

class ScoreModelAdapter : public BoxTypeAdapter
{
public:
    QMetaType metaType() const override { return QMetaType::fromType<ScoreModel>(); }
    bool write(BoxWriter &writer, const QVariant &value, QString *error) const override;
    bool read(BoxReader &reader, QVariant &value) const override;
    void attach(QVariant &value, const QString &boxName, const QString &key) const override
    {
        auto m = value.value<ScoreModel>();
        m.boxName = boxName;
        m.boxKey = key;
        value = QVariant::fromValue(m);
    }
};
