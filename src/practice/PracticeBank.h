#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

// The offline question bank and the subject list of the practice games, shared by
// Millionaire and Fame: which subjects a class sees, which questions a subject and
// class draw, and the rich-text rule of the HTML subjects.
namespace PracticeBank {

enum class SubjectList { All, Junior, Senior, Class16 };

// A value that is an integer or the decimal text of one, as an int.
std::optional<int> asInt(const QVariant &v);

// The list that the stored class id ("level_id") picks: 7-9 junior, 10-12 senior,
// 16 class 16, anything else (13-15, none) every subject.
SubjectList listForClass(const QVariant &levelId);
// Whether a subject whose "level" is that value is in the list.
bool subjectInList(const QVariant &level, SubjectList list);

// "categoryResult" of the subject asset as maps in asset order; nothing when the
// text is not a subject list (then no subject is shown).
std::optional<QVariantList> readSubjects(const QByteArray &json);
QVariantList subjectsForClass(const QVariantList &allSubjects, const QVariant &levelId);

// A question the games can show: text question, an "options" list holding the
// positions 1 to 4 as texts, and "right_ans" one of "1" to "4".
bool isPlayable(const QVariantMap &question);

// The playable questions of "questionresult" whose "category_id" is the subject id
// (number or its text) and whose "level_id" equals the stored class id or its text,
// in bank order; nothing when the text is not a question bank.
std::optional<QVariantList> readQuestions(const QByteArray &json, int subjectId,
                                          const QVariant &levelId);
// The two ways readQuestions takes. readAllQuestions decodes the whole bank;
// scanQuestions checks the text in one pass and decodes only the chosen questions,
// and gives nothing whenever it is not sure (a malformed or unusual text: repeated
// or escaped keys where questions are chosen, exponents, deep nesting), leaving the
// answer to readAllQuestions. Where scanQuestions answers, both answers are equal.
std::optional<QVariantList> readAllQuestions(const QByteArray &json, int subjectId,
                                             const QVariant &levelId);
std::optional<QVariantList> scanQuestions(const QByteArray &json, int subjectId,
                                          const QVariant &levelId);
// Keeps the playable questions of a list, in order.
QVariantList playable(const QVariantList &questions);

// Reads an application asset (":/assets/<path>"); empty when missing.
QByteArray readAsset(const QString &path);

// Subjects 3, 10, 13, 17, 18 and 25 show their texts as HTML.
bool isHtmlSubject(const QVariant &subjectId);

// Rich text for an HTML subject: every element with a "src" is drawn as the
// application asset it names, at the given width; a "src" that leaves the assets
// (a scheme, an absolute path, "..") is dropped.
QString assetHtml(const QString &html, int pictureWidth);

} // namespace PracticeBank
