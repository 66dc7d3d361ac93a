/*
 * Decodes a player's analysis text into display rows and a message, and exposes them to QML.
 * decode() is a pure function of the text. setAnalysisJson() runs it, turns each row into a map
 * with subject, score and time keys, and emits changed().
 */
#include "ContestAnalysis.h"

#include "ContestRules.h"
#include "model/Record.h"

using Json = nlohmann::ordered_json;

ContestAnalysis::Decoded ContestAnalysis::decode(const QString &analysisJson)
{
    Decoded out;
    // A text of the service: its size in memory is bounded while it is parsed.
    const auto json = rec::parseReply(analysisJson.toUtf8());
    // Text that does not parse gives the unreadable message and no rows.
    if (!json) {
        out.message = unreadableMessage();
        return out;
    }
    if (!json->is_array()) {
        // "null" for a player without one, "\"{analysisJson}\"" while the game runs.
        out.message = (json->is_null() || json->is_string()) ? noAnalysisMessage() : unreadableMessage();
        return out;
    }
    // Elements past rec::kMaxAnalysisRows are logged once as dropped, and the loop below stops at
    // that count.
    if (qsizetype(json->size()) > rec::kMaxAnalysisRows)
        rec::logDropped("analysis_json", qsizetype(json->size()) - rec::kMaxAnalysisRows, rec::kMaxAnalysisRows);
    for (const Json &e : *json) {
        if (out.rows.size() == rec::kMaxAnalysisRows)
            break;
        Row row;
        // An element that is not an object still appends a row, with all three cells empty.
        if (e.is_object()) {
            // A missing key or a non-string value gives an empty cell.
            auto text = [&e](const char *key) {
                auto it = e.find(key);
                return (it != e.end() && it->is_string()) ? QString::fromStdString(it->get<std::string>()) : QString();
            };
            row.subject = text("subject");
            row.score = text("score");
            auto time = e.find("time");
            if (time != e.end())
                row.time = ContestRules::scalarText(*time);
        }
        out.rows.append(row);
    }
    return out;
}

ContestAnalysis::ContestAnalysis(QObject *parent) : QObject(parent)
{
    // Decoding the text "null" gives the no-analysis message, so a new object shows that message
    // before any text is set.
    setAnalysisJson(QStringLiteral("null"));
}

void ContestAnalysis::setAnalysisJson(const QString &text)
{
    // m_decoded makes the first call decode even when the text matches. After that, setting the
    // same text again emits nothing.
    if (m_decoded && text == m_text)
        return;
    m_text = text;
    const Decoded d = decode(text);
    QVariantList rows;
    for (const Row &r : d.rows)
        rows.append(QVariantMap{{QStringLiteral("subject"), r.subject},
                                {QStringLiteral("score"), r.score},
                                {QStringLiteral("time"), r.time}});
    m_rows = rows;
    m_message = d.message;
    m_decoded = true;
    Q_EMIT changed();
}
