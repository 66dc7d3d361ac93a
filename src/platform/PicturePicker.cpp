#include "PicturePicker.h"

#include <QDebug>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWindow>

namespace {
PicturePicker *s_picker = nullptr;

const char *const kDialogSource = R"(import QtQuick
import QtQuick.Dialogs
FileDialog {
    title: "Choose a profile picture"
    fileMode: FileDialog.OpenFile
}
)";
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
    auto answerLater = [this, done](const QString &path) {
        QTimer::singleShot(0, this, [done, path] {
            if (done)
                done(path);
        });
    };
    if (source == Camera) {
        qDebug() << "PicturePicker: this device has no camera";
        answerLater(QString());
        return;
    }
    if (m_dialog) {
        // One dialog at a time; the second request is answered as cancelled.
        answerLater(QString());
        return;
    }
    if (!engine) {
        qWarning() << "PicturePicker: no QML engine to show the file dialog in";
        answerLater(QString());
        return;
    }
    QQmlComponent component(engine);
    component.setData(kDialogSource, QUrl(QStringLiteral("qrc:/quillmere/PictureDialog.qml")));
    QObject *dialog = component.create();
    if (!dialog) {
        qWarning().noquote() << "PicturePicker: the file dialog could not be made:" << component.errorString();
        answerLater(QString());
        return;
    }
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(this);
    dialog->setProperty("nameFilters", nameFilters());
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(pictures));
    if (window)
        dialog->setProperty("parentWindow", QVariant::fromValue(window));
    connect(dialog, SIGNAL(accepted()), this, SLOT(dialogAccepted()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(dialogRejected()));
    m_dialog = dialog;
    m_done = std::move(done);
    QMetaObject::invokeMethod(dialog, "open");
}

void FileDialogPicturePicker::dialogAccepted()
{
    const QUrl url = m_dialog ? m_dialog->property("selectedFile").toUrl() : QUrl();
    finish(url.isLocalFile() ? checkedFile(url.toLocalFile()) : QString());
}

void FileDialogPicturePicker::dialogRejected()
{
    finish(QString());
}

void FileDialogPicturePicker::finish(const QString &path)
{
    if (m_dialog)
        m_dialog->deleteLater();
    m_dialog = nullptr;
    Done done = std::move(m_done);
    m_done = {};
    if (done)
        done(path);
}
