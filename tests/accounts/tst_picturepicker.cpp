#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "PicturePicker.h"
#include "QmlWarningGate.h"
#include "theme/AppTheme.h"

// The desktop picture picker: the app's own chooser it opens (folders and pictures
// only, each row's date and size below its name), what a choice and a cancel answer,
// and that the camera is not offered where there is none.
class TstPicturePicker : public QObject
{
    Q_OBJECT

    QObject *dialogOf(FileDialogPicturePicker &picker)
    {
        return picker.findChild<QObject *>(QStringLiteral("pictureChooser"), Qt::FindDirectChildrenOnly);
    }

    // The chooser's rows on screen, top first (a popup's items live in the window's
    // overlay, not below the popup object).
    static void collectRows(QQuickItem *item, QList<QQuickItem *> &rows)
    {
        if (item->objectName() == QLatin1String("pictureChooserRow") && item->isVisible())
            rows << item;
        for (QQuickItem *child : item->childItems())
            collectRows(child, rows);
    }
    QList<QQuickItem *> rowsOf(QQuickWindow &window)
    {
        QList<QQuickItem *> rows;
        collectRows(window.contentItem(), rows);
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return rows;
    }
    static QQuickItem *itemNamed(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = itemNamed(child, name))
                return found;
        return nullptr;
    }

    static QString nameOf(QQuickItem *row)
    {
        QQuickItem *name = itemNamed(row, QStringLiteral("pictureChooserName"));
        return name ? name->property("text").toString() : QString();
    }

    // A folder with a sub-folder, two pictures (one with an upper-case suffix) and a
    // text file.
    static void fillFolder(const QTemporaryDir &dir)
    {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("holiday")));
        QImage image(64, 40, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(dir.filePath(QStringLiteral("a-long-file-name-of-my-best-side-at-school.png"))));
        QVERIFY(image.save(dir.filePath(QStringLiteral("me.JPG")), "JPG"));
        QFile text(dir.filePath(QStringLiteral("notes.txt")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }

    struct Opened
    {
        QQmlEngine engine;
        QQuickWindow window;
        FileDialogPicturePicker picker;
        QStringList answers;
        QObject *dialog = nullptr;
    };

    // Opens the chooser over a phone-sized window in dir; fails the test unless it shows.
    void open(Opened &o, const QString &folder)
    {
        // as the app's start does: the app's modules and their text font
        o.engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        AppTheme::applyApplicationFont();
        o.window.resize(412, 800);
        o.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&o.window));
        o.picker.setStartFolder(folder);
        o.picker.pick(PicturePicker::Gallery, &o.engine, &o.window, [&o](const QString &path) { o.answers << path; });
        QVERIFY(o.picker.isOpen());
        o.dialog = dialogOf(o.picker);
        QVERIFY(o.dialog);
        QTRY_VERIFY(o.dialog->property("opened").toBool());
    }

    static void click(QQuickWindow &window, QQuickItem *item)
    {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    }

private slots:
    void initTestCase() { QmlWarningGate::gateQtTest(); }

    // Only the folder and the pictures are listed, folder first; every row's date and
    // size line sits below its name inside the row, and nothing reaches past the row.
    void listsFoldersAndPicturesOnly()
    {
        QTemporaryDir dir;
        fillFolder(dir);
        Opened o;
        open(o, dir.path());
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(rowsOf(o.window).size(), 3);
        const auto rows = rowsOf(o.window);
        QQuickItem *list = itemNamed(o.window.contentItem(), QStringLiteral("pictureChooserList"));
        QVERIFY(list);
        QCOMPARE(nameOf(rows[0]), QStringLiteral("holiday"));
        QCOMPARE(QSet<QString>({nameOf(rows[1]), nameOf(rows[2])}),
                 QSet<QString>({QStringLiteral("a-long-file-name-of-my-best-side-at-school.png"), QStringLiteral("me.JPG")}));
        for (QQuickItem *row : rows) {
            QQuickItem *name = itemNamed(row, QStringLiteral("pictureChooserName"));
            QQuickItem *detail = itemNamed(row, QStringLiteral("pictureChooserDetail"));
            QVERIFY(name && detail);
            const QRectF nameBox = name->mapRectToItem(row, name->boundingRect());
            const QRectF detailBox = detail->mapRectToItem(row, detail->boundingRect());
            QVERIFY2(detailBox.top() >= nameBox.bottom(), qPrintable(nameOf(row)));
            QVERIFY(!detail->property("text").toString().isEmpty());
            QVERIFY(row->boundingRect().contains(nameBox) && row->boundingRect().contains(detailBox));
            QVERIFY(nameBox.right() <= row->width());
            // and the row is on screen inside the list, not cut away
            const QRectF rowBox = row->mapRectToItem(list, row->boundingRect());
            QVERIFY2(QRectF(0, 0, list->width(), list->height()).contains(rowBox), qPrintable(nameOf(row)));
            // a picture's thumbnail is decoded small, at the size it is drawn
            if (row != rows[0]) {
                QQuickItem *thumbnail = itemNamed(row, QStringLiteral("pictureChooserThumbnail"));
                QVERIFY(thumbnail);
                QTRY_COMPARE(thumbnail->property("status").toInt(), 1); // Image.Ready
                QVERIFY(thumbnail->property("sourceSize").toSize().width() <= 2 * thumbnail->width());
            }
        }
    }

    // Choosing a picture answers its absolute path; a folder row opens the folder and Up
    // goes back; Cancel answers "". A second pick while the chooser is open is "".
    void chooseAndCancelAnswer_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("choose") << false;
        QTest::newRow("cancel") << true;
    }
    void chooseAndCancelAnswer()
    {
        QFETCH(bool, cancel);
        QTemporaryDir dir;
        fillFolder(dir);
        QImage(8, 8, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("holiday/beach.png")));
        Opened o;
        open(o, dir.path());
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE(rowsOf(o.window).size(), 3);

        QStringList second;
        o.picker.pick(PicturePicker::Gallery, &o.engine, &o.window, [&](const QString &path) { second << path; });
        QTRY_COMPARE(second, QStringList{QString()});
        QVERIFY(o.picker.isOpen());

        click(o.window, rowsOf(o.window).first()); // into "holiday"
        QTRY_VERIFY(rowsOf(o.window).size() == 1 && nameOf(rowsOf(o.window).first()) == QStringLiteral("beach.png"));
        auto *up = itemNamed(o.window.contentItem(), QStringLiteral("pictureChooserUp"));
        QVERIFY(up);
        click(o.window, up);
        QTRY_COMPARE(rowsOf(o.window).size(), 3);

        if (cancel) {
            auto *cancelButton = itemNamed(o.window.contentItem(), QStringLiteral("pictureChooserCancel"));
            QVERIFY(cancelButton);
            click(o.window, cancelButton);
            QTRY_COMPARE(o.answers, QStringList{QString()});
        } else {
            QQuickItem *me = nullptr;
            for (QQuickItem *row : rowsOf(o.window))
                if (nameOf(row) == QStringLiteral("me.JPG"))
                    me = row;
            QVERIFY(me);
            click(o.window, me);
            QTRY_COMPARE(o.answers, QStringList{QFileInfo(dir.filePath(QStringLiteral("me.JPG"))).absoluteFilePath()});
        }
        QVERIFY(!o.picker.isOpen());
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

QUILLMERE_QML_TEST_MAIN(TstPicturePicker)
#include "tst_picturepicker.moc"
