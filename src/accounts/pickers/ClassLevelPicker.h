#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The class-level picker of the registration and profile forms: the class levels of
// "assets/classLevel.json" in asset order, and the one chosen.
//
//   ClassLevelPicker { id: classes; Component.onCompleted: getLevel() }
//   model: classes.classLevels            // [{ id, name }], a missing name as ""
//   onActivated: classes.choose(index)
//   classes.chooseId(storedLevelId)       // pre-select a stored level (7 or "7")
class ClassLevelPicker : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList classLevels READ classLevels NOTIFY levelsChanged)
    // Empty, or why the list could not be read (the picker then offers nothing).
    Q_PROPERTY(QString loadError READ loadError NOTIFY levelsChanged)
    // The index of the chosen level in classLevels, -1 while none is chosen.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    // The chosen level's id, or null while none is chosen (or it has no id).
    Q_PROPERTY(QVariant selectedClassId READ selectedClassId NOTIFY selectionChanged)
    // The chosen level's id in decimal; "" while none is chosen or it has no id.
    Q_PROPERTY(QString selectedClassIdText READ selectedClassIdText NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY selectionChanged)

public:
    explicit ClassLevelPicker(QObject *parent = nullptr);

    QVariantList classLevels() const { return m_levels; }
    QString loadError() const { return m_error; }
    int selectedIndex() const { return m_selected; }
    QVariant selectedClassId() const;
    QString selectedClassIdText() const;
    QString selectedName() const;

    // Reads the class-level asset (through the shared subject catalogue's path). On
    // failure the list is empty and loadError says why; answers whether it was read.
    Q_INVOKABLE bool getLevel();
    // A choice from the list; an index outside it chooses nothing.
    Q_INVOKABLE void choose(int index);
    // Chooses the level with this id (an integer or its decimal text); answers whether
    // one was found (none found: nothing is chosen).
    Q_INVOKABLE bool chooseId(const QVariant &classLevelId);

signals:
    void levelsChanged();
    void selectionChanged();

private:
    QVariantList m_levels;
    QString m_error;
    int m_selected = -1;
};
