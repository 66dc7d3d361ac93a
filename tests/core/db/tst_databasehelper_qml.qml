import QtQuick
import QtTest
import Quillmere.Core

// The QML faces of the local database and the subject catalogue, as screens call them.
TestCase {
    name: "DatabaseHelperQml"

    function test_roundTripThroughCallbacks() {
        var id = -1
        var rows = null
        var error = null
        var row = SubjectCatalogue.entryToRow("3: MATHEMATICS", 11)
        compare(row._id, 3)
        compare(row.subject, " MATHEMATICS")
        DatabaseHelper.insert(row, "subjectsTable", function (value, err) { id = value })
        DatabaseHelper.querySubjectBtUser("subjectsTable", 11, function (value, err) { rows = value; error = err })
        tryVerify(function () { return rows !== null }, 3000)
        verify(id > 0)
        compare(error, "")
        compare(rows.length, 1)
        compare(SubjectCatalogue.rowToEntry(rows[0]), "3: MATHEMATICS")
    }

    function test_refusedNameReportsAnError() {
        var error = null
        DatabaseHelper.queryAll("sqlite_master", function (value, err) { error = err })
        tryVerify(function () { return error !== null }, 3000)
        verify(error.length > 0)
    }

    function test_classLabels() {
        compare(SubjectCatalogue.classLevelLabel(7), "JSS 1")
        compare(SubjectCatalogue.classLevelLabel("15"), "WAEC")
        compare(SubjectCatalogue.classLevelLabel(16), "BECD")
        compare(SubjectCatalogue.listForClass("10"), SubjectCatalogue.Sss)
    }
}
