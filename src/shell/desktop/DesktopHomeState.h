#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The state of the desktop home page: the highlighted tile and the advert carousel's
// pages. start() loads the adverts, prepares the cache folder and lists it; the pages
// follow the connectivity state, the cached files and the adverts.
class DesktopHomeState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY pagesChanged)
    Q_PROPERTY(int dotCount READ dotCount NOTIFY pagesChanged)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(int highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)
    Q_PROPERTY(QStringList adverts READ adverts NOTIFY pagesChanged)
    Q_PROPERTY(QStringList cachedFiles READ cachedFiles NOTIFY pagesChanged)
    Q_PROPERTY(QString cacheFolder READ cacheFolder WRITE setCacheFolder NOTIFY pagesChanged)

public:
    // Answers the adverts' "images" names; ok false when the request failed.
    using AdvertFetcher = std::function<void(QObject *context, std::function<void(bool ok, QStringList images)>)>;

    explicit DesktopHomeState(QObject *parent = nullptr);

    QVariantList pages() const { return m_pages; }
    QString caption() const { return m_caption; }
    int dotCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current; }
    void setCurrentPage(int p);
    int highlighted() const { return m_highlighted; }
    void setHighlighted(int h);
    QStringList adverts() const { return m_adverts; }
    QStringList cachedFiles() const { return m_cached; }
    QString cacheFolder() const { return m_folder; }
    // Another cache folder (made when missing, as the default one is), listed at once.
    void setCacheFolder(const QString &folder);

    // The target screen of a tile index (0..3), or an empty text.
    Q_INVOKABLE static QString targetOf(int tile);
    // A click on a tile opens it (also without an earlier hover).
    Q_INVOKABLE void activate(int tile);

    Q_INVOKABLE void start();
    // The adverts as they arrived (after a successful request); the clean-up of the
    // cache runs against them.
    Q_INVOKABLE void setAdverts(const QStringList &images);
    Q_INVOKABLE void refreshFiles();
    Q_INVOKABLE void recompute();
    // Keeps the picture of a page of kind "download" in the cache: the bytes its view
    // fetched, which answered 200 and decode as a picture (PictureSource::fetched).
    Q_INVOKABLE void keep(int page, const QByteArray &bytes);

    static void setAdvertFetcher(AdvertFetcher fetcher);

signals:
    void pagesChanged();
    void currentPageChanged();
    void highlightedChanged();
    void kept(int page, bool ok);

private:
    QVariantList m_pages;
    QString m_caption;
    int m_current = 0;
    int m_highlighted = -1;
    QStringList m_adverts;
    QStringList m_cached;
    QString m_folder;
    bool m_folderSet = false;
};
