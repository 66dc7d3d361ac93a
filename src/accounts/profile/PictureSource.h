#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkAccessManager;
class QNetworkReply;

// A profile picture made ready to draw. The picture is fetched (http, https) or read
// (a local file) and decoded here; `source` is then the decoded picture as a data
// address that an Image or a Canvas takes without a network or decoding error of its
// own. While it loads, and when it cannot be had (no answer, a status other than 200,
// bytes that are no picture, another kind of address), `source` is empty, so a view
// draws its placeholder; the failure is written to the debug log only.
//
// The picture is kept at most maxSide pixels on its longer side (a profile picture
// is drawn at some 130 pixels). The application's own pictures (qrc:) are handed on
// as they are.
//   PictureSource { id: pic; url: profileState.pictureUrl }
//   Image { source: pic.source }
class PictureSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY statusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    static constexpr int maxSide = 512;

    explicit PictureSource(QObject *parent = nullptr);
    ~PictureSource() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    QUrl source() const { return m_source; }
    Status status() const { return m_status; }

    // The picture in `bytes` as a data address (PNG), scaled down to maxSide; empty
    // when the bytes are no picture.
    static QUrl decode(const QByteArray &bytes);

signals:
    void urlChanged();
    void statusChanged();

private:
    void finish(Status status, const QUrl &source = QUrl());
    void fetch();
    void dropReply();

    QUrl m_url;
    QUrl m_source;
    Status m_status = Null;
    QNetworkAccessManager *m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
};
