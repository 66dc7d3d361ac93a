#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include "PicturePicker.h"

// The desktop picture picker: the Qt Quick file dialog it opens, what a choice and a
// cancel answer, and that the camera is not offered where there is none.
class TstPicturePicker : public QObject
{
    Q_OBJECT

    QObject *dialogOf(FileDialogPicturePicker &picker)
    {
        const auto children = picker.findChildren<QObject *>(QString(), Qt::FindDirectChildrenOnly);
        for (QObject *c : children)
            if (c->metaObject()->indexOfProperty("selectedFile") >= 0)
                return c;
        return nullptr;
    }

private slots:
    // The dialog opens over the window with the picture filters; a second pick while it
    // is open and a cancel both answer "" (nothing picked).
    void dialogOpensAndCancelAnswersNothing()
    {
        QQmlEngine engine;
        QQuickWindow window;
        window.resize(400, 600);
        window.show();
        FileDialogPicturePicker picker;
        QVERIFY(!picker.hasCamera());
        QStringList answers;
        picker.pick(PicturePicker::Gallery, &engine, &window, [&](const QString &path) { answers << path; });
        QVERIFY(picker.isOpen());
        QObject *dialog = dialogOf(picker);
        QVERIFY(dialog);
        QCOMPARE(dialog->property("nameFilters").toStringList(), PicturePicker::nameFilters());
        QTRY_VERIFY(dialog->property("visible").toBool());
        QStringList second;
        picker.pick(PicturePicker::Gallery, &engine, &window, [&](const QString &path) { second << path; });
        QTRY_COMPARE(second, QStringList{QString()});
        QMetaObject::invokeMethod(dialog, "reject");
        QTRY_COMPARE(answers, QStringList{QString()});
        QVERIFY(!picker.isOpen());
    }

    void onlyExistingFilesAreAnswered()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("me.png");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("png");
        f.close();
        QCOMPARE(PicturePicker::checkedFile(file), QFileInfo(file).absoluteFilePath());
        QCOMPARE(PicturePicker::checkedFile(dir.filePath("gone.png")), QString());
        QCOMPARE(PicturePicker::checkedFile(dir.path()), QString());
        QCOMPARE(PicturePicker::checkedFile(QString()), QString());
    }

    void noCameraAnswersNothing()
    {
        FileDialogPicturePicker picker;
        QStringList answers;
        picker.pick(PicturePicker::Camera, nullptr, nullptr, [&](const QString &path) { answers << path; });
        QVERIFY(!picker.isOpen());
        QTRY_COMPARE(answers, QStringList{QString()});
    }
};

QTEST_MAIN(TstPicturePicker)
#include "tst_picturepicker.moc"
