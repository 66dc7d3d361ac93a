/*
 * Provides the process-wide picture picker and its desktop implementation, which shows a QML
 * chooser over a Quick window and hands the chosen path to a callback. pick() either answers empty
 * on a later event-loop turn or builds the chooser, stores the callback and opens it. The
 * chooser's finished(QString) signal then reaches finish(), which checks the path, drops the
 * dialog and calls the callback once.
 */
#include "PicturePicker.h"
#include "PlatformLog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {
// Created lazily by instance(); setInstance replaces it without deleting the previous one.
PicturePicker *s_picker = nullptr;

const char *const kChooserUrl = "qrc:/qt/qml/Quillmere/Platform/PictureChooser.qml";

// "Pictures (*.png *.jpg)" -> {"*.png", "*.jpg"}
QStringList globsOf(const QStringList &filters)
{
    QStringList globs;
    // Only a star, a dot and an alphanumeric extension match, so a filter such as "All (*)" adds
    // nothing.
    static const QRegularExpression glob(QStringLiteral("\\*\\.[A-Za-z0-9]+"));
    for (const QString &filter : filters)
        for (auto it = glob.globalMatch(filter); it.hasNext();)
            globs << it.next().captured();
    return globs;
}

// Tries the asked folder, then the pictures location, then home; each must exist as a folder, so a
// removed start folder falls through.
QString startFolder(const QString &asked)
{
    if (!asked.isEmpty() && QFileInfo(asked).isDir())
        return asked;
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}
} // namespace

PicturePicker *PicturePicker::instance()
{
    if (!s_picker)
        s_picker = new FileDialogPicturePicker();
    return s_picker;
}

void PicturePicker::setInstance(PicturePicker *picker)
{
    s_picker = picker;
}

QStringList PicturePicker::nameFilters()
{
    return {QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.webp)")};
}

QString PicturePicker::checkedFile(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return {};
    return info.absoluteFilePath();
}

FileDialogPicturePicker::FileDialogPicturePicker(QObject *parent) : PicturePicker(parent) {}

FileDialogPicturePicker::~FileDialogPicturePicker()
{
    delete m_dialog;
}

void FileDialogPicturePicker::pick(Source source, QQmlEngine *engine, QWindow *window, Done done)
{
    // Each early answer is deferred by a zero-time timer so done never runs inside pick(); the
    // timer is tied to this, so destroying the picker drops it.
    auto answerLater = [this, done](const QString &path) {
        QTimer::singleShot(0, this, [done, path] {
            if (done)
                done(path);
        });
    };
    if (source == Camera) {
        qCDebug(lcPlatform) << "PicturePicker: this device has no camera";
        answerLater(QString());
        return;
    }
    if (m_dialog) {
        // One dialog at a time; the second request is answered as cancelled.
        answerLater(QString());
        return;
    }
    if (!engine) {
        qWarning() << "PicturePicker: no QML engine to show the picture chooser in";
        answerLater(QString());
        return;
    }
    auto *quickWindow = qobject_cast<QQuickWindow *>(window);
    if (!quickWindow) {
        qWarning() << "PicturePicker: no window to show the picture chooser in";
        answerLater(QString());
        return;
    }
    QQmlComponent component(engine, QUrl(QString::fromLatin1(kChooserUrl)));
    // beginCreate lets the properties below be set before the chooser completes; completeCreate
    // follows them.
    QObject *dialog = component.isReady() ? component.beginCreate(engine->rootContext()) : nullptr;
    if (!dialog) {
        qWarning().noquote() << "PicturePicker: the picture chooser could not be made:" << component.errorString();
        answerLater(QString());
        return;
    }
    dialog->setProperty("parent", QVariant::fromValue(quickWindow->contentItem()));
    dialog->setProperty("nameFilters", globsOf(nameFilters()));
    dialog->setProperty("folder", QUrl::fromLocalFile(startFolder(m_startFolder)));
    component.completeCreate();
    // C++ ownership keeps the QML engine from deleting the chooser; this picker, as its parent,
    // and finish() decide its lifetime.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(this);
    connect(dialog, SIGNAL(finished(QString)), this, SLOT(dialogFinished(QString)));
    m_dialog = dialog;
    // The callback is stored only once the chooser exists, so a non-null m_dialog always has a
    // pending callback.
    m_done = std::move(done);
    QMetaObject::invokeMethod(dialog, "open");
}

void FileDialogPicturePicker::dialogFinished(const QString &path)
{
    finish(checkedFile(path));
}

void FileDialogPicturePicker::finish(const QString &path)
{
    if (m_dialog)
        m_dialog->deleteLater();
    m_dialog = nullptr;
    // State is cleared before the call, so done may start a new pick() without the old dialog
    // counting as open.
    Done done = std::move(m_done);
    m_done = {};
    if (done)
        done(path);
}
