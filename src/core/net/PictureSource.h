#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QNetworkAccessManager;
class QNetworkReply;

// A picture made ready to draw (a profile picture, an advert). The picture is fetched
// (http, https) or read (a local file) and decoded here; `source` is then the decoded
// picture as a data address that an Image or a Canvas takes without a network or
// decoding error of its own. While it loads, and when it cannot be had (no answer, a
// status other than 200, a redirect, bytes that are no picture, another kind of
// address), `source` is empty, so a view draws its placeholder; the failure is written
// to the debug log only. A redirect is never followed: a picture comes from the
// address it was asked at, or not at all.
//
// The picture is kept at most maxSide pixels on its longer side (a profile picture
// is drawn at some 130 pixels). The application's own pictures (qrc:) are handed on
// as they are. `fetched` hands on the bytes of a fetched picture, once they answered
// 200 and decoded, for a cache to keep: one fetch serves the cache and the view.
//   PictureSource { id: pic; url: profileState.pictureUrl }
//   Image { source: pic.source }
class PictureSource : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(int maxSide READ maxSide WRITE setMaxSide NOTIFY maxSideChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY statusChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    static constexpr int defaultMaxSide = 512;

    explicit PictureSource(QObject *parent = nullptr);
    ~PictureSource() override;

    QUrl url() const { return m_url; }
    void setUrl(const QUrl &url);
    int maxSide() const { return m_maxSide; }
    void setMaxSide(int side);
    QUrl source() const { return m_source; }
    Status status() const { return m_status; }

    // The picture in `bytes` as a data address (PNG), scaled down to maxSide; empty
    // when the bytes are no picture.
    static QUrl decode(const QByteArray &bytes, int maxSide = defaultMaxSide);

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

signals:
    void urlChanged();
    void maxSideChanged();
    void statusChanged();
    void fetched(const QByteArray &bytes);

private:
    void finish(Status status, const QUrl &source = QUrl());
    void fetch();
    void dropReply();

    QUrl m_url;
    int m_maxSide = defaultMaxSide;
    QUrl m_source;
    Status m_status = Null;
    bool m_complete = true;
    QNetworkAccessManager *m_nam = nullptr;
    QPointer<QNetworkReply> m_reply;
};
