#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QQmlEngine;
class QWindow;

// Picks one picture file for the profile: from the picture library (a file dialog on
// desktop builds) or from the camera where the platform has one.
//
// The answer is the local path of an existing, readable file, or an empty text when
// the user cancelled (or the picker could not open). It comes once, on the UI thread.
class PicturePicker : public QObject
{
    Q_OBJECT

public:
    enum Source { Gallery = 0, Camera = 1 };
    Q_ENUM(Source)
    using Done = std::function<void(const QString &localPath)>;

    // The picker the app uses (a file dialog on desktop); a test may install its own.
    static PicturePicker *instance();
    static void setInstance(PicturePicker *picker);

    virtual bool hasCamera() const = 0;
    // engine: the QML engine of the asking screen; window: the window the dialog
    // belongs to (either may be null where the implementation does not need it).
    virtual void pick(Source source, QQmlEngine *engine, QWindow *window, Done done) = 0;

    // The file names a picture may have.
    static QStringList nameFilters();
    // path when it names an existing readable regular file, otherwise "".
    static QString checkedFile(const QString &path);

protected:
    explicit PicturePicker(QObject *parent = nullptr) : QObject(parent) {}
};

// Desktop: the app's own picture chooser (PictureChooser.qml) over the window, opening
// in the user's pictures folder (else the home folder). There is no camera.
class FileDialogPicturePicker : public PicturePicker
{
    Q_OBJECT

public:
    explicit FileDialogPicturePicker(QObject *parent = nullptr);
    ~FileDialogPicturePicker() override;

    bool hasCamera() const override { return false; }
    void pick(Source source, QQmlEngine *engine, QWindow *window, Done done) override;
    // Whether a dialog is open (a second pick is refused meanwhile).
    bool isOpen() const { return m_dialog != nullptr; }
    // The folder the next chooser opens in; "" (or a folder that is gone) for the
    // pictures folder.
    void setStartFolder(const QString &folder) { m_startFolder = folder; }

private slots:
    void dialogFinished(const QString &path);

private:
    void finish(const QString &path);

    QPointer<QObject> m_dialog;
    Done m_done;
    QString m_startFolder;
};
