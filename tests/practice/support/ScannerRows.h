/*
 * Fills the current QTest data table for the bank scanner test with one valid bank and many
 * variants of it. Nearly every other row is a prefix of the good bank, a suffix added to it, or
 * one QByteArray::replace edit of it, so each row differs from the good case in a single feature.
 * It must run inside a _data function, since it declares the three columns before adding rows.
 */
#pragma once

#include <QByteArray>
#include <QTest>
#include <QVariant>

// Rows for the bank scanner test: a small bank with the awkward parts of the grammar
// (escapes, surrogate pairs, UTF-8, numbers, literals) and broken or unusual variants.
// Columns: json, level, scanned (whether the scanner answers rather than leaving the
// text to the whole parse). The subject is 12.
inline void addScannerRows()
{
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QVariant>("level");
        QTest::addColumn<bool>("scanned");
        const QByteArray q = R"("question":"q","options":["","1","2","3","4"],"right_ans":"1")";
        // The second element holds each kind of escape, a surrogate pair, a raw two-byte UTF-8
        // character and an "x" array of numbers, literals and an empty object. The rows below edit
        // exactly these substrings, and replace() leaves the text unchanged when its target is
        // missing, so changing this line can quietly turn a broken row into a copy of the good
        // bank.
        const QByteArray bank = R"({"status":200,"questionresult":[{"id":1,"category_id":"12","level_id":"8",)" + q
            + R"(},{"id":2,"category_id":"12","level_id":"8","question":"say \"hi\" \\ \/ \n \u00e9 \ud83d\ude00 é","options":["","1","2","3","4"],"right_ans":"2","x":[1,-2.5,0,true,false,null,{}]}]})";
        const auto row = [](const char *name, const QByteArray &json, const QVariant &level, bool scanned) {
            QTest::newRow(name) << json << level << scanned;
        };
        row("bank", bank, "8", true);
        row("trailing space", bank + " \n\t\r", "8", true);
        // Every prefix is unfinished JSON; the last cut drops only the final closing brace. The
        // row name is formatted, so addRow is used instead of the row helper.
        for (const qsizetype cut : {1, 20, 120, 200, 215, int(bank.size()) - 1})
            QTest::addRow("torn at %d", int(cut)) << bank.left(cut) << QVariant("8") << false;
        row("trailing garbage", bank + "x", "8", false);
        row("two documents", bank + bank, "8", false);
        row("bad escape", QByteArray(bank).replace("\\/", "\\x"), "8", false);
        row("lone surrogate", QByteArray(bank).replace("\\ud83d\\ude00", "\\ud83d"), "8", false);
        row("lone low surrogate", QByteArray(bank).replace("\\ud83d\\ude00", "\\ude00"), "8", false);
        row("short \\u", QByteArray(bank).replace("\\u00e9", "\\u0e"), "8", false);
        row("raw control", QByteArray(bank).replace("say", "s\ty"), "8", false);
        row("cut UTF-8", QByteArray(bank).replace("é\"", "\xc3\""), "8", false);
        // A lead byte of 0xC0 can only start an overlong form.
        row("overlong UTF-8", QByteArray(bank).replace("é", "\xc0\xaf"), "8", false);
        row("UTF-8 surrogate", QByteArray(bank).replace("é", "\xed\xa0\x80"), "8", false);
        row("Latin-1 byte", QByteArray(bank).replace("é", "\xe9"), "8", false);
        row("leading zero", QByteArray(bank).replace("\"id\":2", "\"id\":02"), "8", false);
        row("bare minus", QByteArray(bank).replace("-2.5", "-"), "8", false);
        row("bare point", QByteArray(bank).replace("-2.5", "2."), "8", false);
        row("exponent", QByteArray(bank).replace("-2.5", "1e400"), "8", false);
    // 400 nines lie beyond the range of any integer or double, like 1e400 above.
    row("long number", QByteArray(bank).replace("-2.5", QByteArray(400, '9')), "8", false);
        row("trailing comma", QByteArray(bank).replace("null,{}", "null,{},"), "8", false);
        row("misspelt literal", QByteArray(bank).replace("true", "ture"), "8", false);
        row("top-level list", "[" + bank + "]", "8", false);
        row("list not a list", R"({"questionresult":{"category_id":"12"}})", "8", false);
        row("no list", R"({"status":200})", "8", false);
        // mid(1) drops the bank's opening brace, so its keys continue an object that already holds
        // an empty "questionresult".
        row("two lists", R"({"questionresult":[],)" + bank.mid(1), "8", false);
        row("two subjects", QByteArray(bank).replace(R"("id":1,)", R"("id":1,"category_id":"3",)"), "8", false);
        row("two classes", QByteArray(bank).replace(R"("id":1,)", R"("id":1,"level_id":"9",)"), "8", false);
        row("escaped key", QByteArray(bank).replace(R"("id":1,"category_id")", R"("id":1,"category\u005fid")"), "8", false);
        // This row and the next share one JSON text with numeric ids; they differ only in whether
        // the expected level is the number 8 or the text "8", and both are scanned.
        row("ids as numbers", QByteArray(bank).replace(R"("12","level_id":"8")", R"(12,"level_id":8)"), 8, true);
        row("number id, text class", QByteArray(bank).replace(R"("12","level_id":"8")", R"(12,"level_id":8)"), "8", true);
        row("fraction id", QByteArray(bank).replace(R"("category_id":"12")", R"("category_id":12.0)"), 8, true);
        row("negative class", QByteArray(bank).replace(R"("level_id":"8")", R"("level_id":-8)"), -8, true);
        row("escaped id text", QByteArray(bank).replace(R"("category_id":"12")", R"("category_id":"1\u0032")"), "8", true);
        row("id of another kind", QByteArray(bank).replace(R"("category_id":"12")", R"("category_id":[12])"), "8", true);
        row("non-object elements", QByteArray(bank).replace(R"("questionresult":[)", R"("questionresult":[1,"x",null,[{"category_id":"12","level_id":"8",)" + q + "}],"), "8", true);
        // Unlike "two subjects", other ids inside a nested object are expected not to stop the
        // scan.
        row("nested id", QByteArray(bank).replace(R"("id":1,)", R"("id":1,"meta":{"category_id":"3","level_id":"9"},)"), "8", true);
        row("nested id only", QByteArray(bank).replace(R"("id":1,"category_id":"12","level_id":"8")", R"("id":1,"meta":{"category_id":"12","level_id":"8"})"), "8", true);
        row("repeated other key", QByteArray(bank).replace(R"("id":1,)", R"("id":1,"question":"first",)"), "8", true);
        // 600 opening and 600 closing brackets replace the empty object, nesting the "x" array 600
        // levels deeper.
        QByteArray deep = QByteArray(bank).replace("{}", QByteArray(600, '[') + QByteArray(600, ']'));
        row("deep", deep, "8", false);
}
