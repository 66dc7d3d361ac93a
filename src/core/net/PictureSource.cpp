/*
 * Turns a URL into a picture address that a view can draw, plus a status. setUrl and
 * componentComplete start fetch, which first drops any reply still in flight. It then settles at
 * once for an empty URL, a qrc URL, a local file or a scheme it does not fetch, and starts a
 * bounded GET for http and https. The finished handler decodes the body and emits fetched with the
 * raw bytes, and only then sets Ready. finish is the one place in this file that changes status
 * and source, and it emits statusChanged only when either of them differs.
 */
#include "PictureSource.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "RequestTimeout.h"
#include "NetLog.h"

PictureSource::PictureSource(QObject *parent) : QObject(parent) {}

PictureSource::~PictureSource()
{
    dropReply();
}

void PictureSource::setUrl(const QUrl &url)
{
    if (url == m_url)
        return;
    m_url = url;
    Q_EMIT urlChanged();
    // Between classBegin and componentComplete, m_complete is false, so each url that QML sets is
    // only stored, and the last one is fetched once, at componentComplete. Outside QML m_complete
    // starts true, so each change fetches at once.
    if (m_complete)
        fetch();
}

void PictureSource::setMaxSide(int side)
{
    // A side below 1 is raised to 1, so the scale target is never zero or negative. A new maxSide
    // does not refetch; it takes effect from the next fetch.
    side = qMax(side, 1);
    if (side == m_maxSide)
        return;
    m_maxSide = side;
    Q_EMIT maxSideChanged();
}

void PictureSource::componentComplete()
{
    m_complete = true;
    fetch();
}

QUrl PictureSource::decode(const QByteArray &bytes, int maxSide)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // The size comes from the header alone. When it is known and too large, the decoder scales
    // while reading: 4000x3000 with maxSide 512 is read as 512x384.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > maxSide || size.height() > maxSide))
        reader.setScaledSize(size.scaled(maxSide, maxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    // This catches formats whose size is not known ahead of reading, or whose decoded image is
    // still larger than maxSide.
    if (image.width() > maxSide || image.height() > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG"))
        return {};
    // The picture is always re-encoded as PNG, so source is a self-contained data URL whatever the
    // input format was.
    return QUrl(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
}

void PictureSource::finish(Status status, const QUrl &source)
{
    // An unchanged status and source pair emits nothing, so refetching the same url with the same
    // outcome leaves bindings alone.
    if (status == m_status && source == m_source)
        return;
    m_status = status;
    m_source = source;
    Q_EMIT statusChanged();
}

void PictureSource::dropReply()
{
    if (!m_reply)
        return;
    // m_reply is cleared and the reply disconnected before abort, since abort can emit finished;
    // otherwise the handler would report the dropped reply as Error.
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void PictureSource::fetch()
{
    dropReply();
    // The scheme is lowercased, so "HTTP:" and "QRC:" match too.
    const QString scheme = m_url.scheme().toLower();
    if (m_url.isEmpty())
        return finish(Null);
    // The application's qrc pictures are handed on as they are, neither decoded nor scaled.
    if (scheme == QLatin1String("qrc"))
        return finish(Ready, m_url);
    if (m_url.isLocalFile()) {
        QFile file(m_url.toLocalFile());
        // The file is read whole and decoded on this thread. A file that cannot be opened and
        // bytes that are no picture both end as Error with an empty source.
        const QUrl decoded = file.open(QIODevice::ReadOnly) ? decode(file.readAll(), m_maxSide) : QUrl();
        if (decoded.isEmpty())
            qCDebug(lcPicture).noquote() << "picture not readable:" << m_url.toLocalFile();
        return finish(decoded.isEmpty() ? Error : Ready, decoded);
    }
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCDebug(lcPicture).noquote() << "picture address not fetched:" << m_url.toString();
        return finish(Error);
    }

    // Loading clears source, so the view shows its placeholder while it waits.
    finish(Loading);
    if (!m_nam)
        m_nam = new QNetworkAccessManager(this);
    QNetworkRequest request(m_url);
    request.setTransferTimeout(0); // the whole wait is bounded by RequestTimeout
    // A redirect ends as its own status (3xx), which is no picture.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = m_nam->get(request);
    m_reply = reply;
    // arm aborts the reply past the configured wait or past 8 MiB, and reports it to
    // ServiceReplies.
    RequestTimeout::arm(reply, RequestTimeout::kMaxPictureBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // Only the reply this object is still waiting for is handled.
        if (reply != m_reply)
            return;
        m_reply = nullptr;
        reply->deleteLater();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QString stopped = RequestTimeout::stopMessage(reply);
        QUrl decoded;
        QByteArray bytes;
        // The checks run in order: stopped by a bound, no HTTP status at all, a status other than
        // 200 (which includes an unfollowed 3xx), then bytes that do not decode. In each failing
        // case decoded stays empty and the result is Error.
        if (!stopped.isEmpty())
            qCDebug(lcPicture).noquote() << "picture not fetched:" << stopped;
        else if (!status.isValid())
            qCDebug(lcPicture).noquote() << "picture not fetched:" << reply->errorString();
        else if (status.toInt() != 200)
            qCDebug(lcPicture).noquote() << "picture not fetched: HTTP status" << status.toInt();
        else if ((decoded = decode(bytes = reply->readAll(), m_maxSide)).isEmpty())
            qCDebug(lcPicture).noquote() << "picture not readable:" << reply->url().toString();
        if (decoded.isEmpty())
            return finish(Error);
        // A receiver of fetched may delete this object; the QPointer tells whether it still exists
        // before Ready is set.
        QPointer<PictureSource> self(this);
        Q_EMIT fetched(bytes);
        if (self)
            finish(Ready, decoded);
    });
}
