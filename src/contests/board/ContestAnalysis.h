#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The per-subject rows of one player's "analysis_json": a JSON list of objects of which
// "subject" and "score" (texts) and "time" (a scalar) are shown, in list order.
//
// Anything else is read without failing: a text that is not a list (the text "null" of
// a player without an analysis, the placeholder the game saves at its start, text that
// does not decode) gives no rows and a `message`; an element that is not an object
// gives a row of blank cells, and a "subject" or "score" that is not a text a blank
// cell.
class ContestAnalysis : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString analysisJson READ analysisJson WRITE setAnalysisJson NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)

public:
    struct Row
    {
        QString subject;
        QString score;
        QString time;
        bool operator==(const Row &o) const { return subject == o.subject && score == o.score && time == o.time; }
    };
    struct Decoded
    {
        QList<Row> rows;
        QString message; // empty when the text is a list
    };

    static Decoded decode(const QString &analysisJson);
    static QString noAnalysisMessage() { return QStringLiteral("No result has been saved for this player yet."); }
    static QString unreadableMessage() { return QStringLiteral("This result cannot be shown."); }

    explicit ContestAnalysis(QObject *parent = nullptr);

    QString analysisJson() const { return m_text; }
    void setAnalysisJson(const QString &text);
    QVariantList rows() const { return m_rows; }
    QString message() const { return m_message; }

signals:
    void changed();

private:
    QString m_text;
    QVariantList m_rows;
    QString m_message;
    bool m_decoded = false;
};
