/*
 * Keeps the desktop home page's carousel and tile state. Every input ends in recompute():
 * connectivity changes, the cache folder listing and the advert list. recompute() asks
 * CarouselSource::decide for the pages and emits pagesChanged only when pages or caption differ.
 * start() begins monitoring, settles the folder, lists it and asks for adverts through the
 * installed fetcher, or GetQuestionProvider when none is set. keep() writes a downloaded page's
 * bytes into the cache.
 */
#include "DesktopHomeState.h"

#include <QDebug>

#include "desktop/AdvertCache.h"
#include "net/ServiceConfig.h"
#include "quillmere_config.h"
#include "state/ConnectivityProvider.h"
#include "state/GetQuestionProvider.h"
#include "util/Navigator.h"
#include "ShellLog.h"

namespace {
// One fetcher for every instance; empty until setAdvertFetcher installs one.
DesktopHomeState::AdvertFetcher s_fetcher;
}

DesktopHomeState::DesktopHomeState(QObject *parent) : QObject(parent)
{
    if (ConnectivityProvider *c = ConnectivityProvider::instance())
        connect(c, &ConnectivityProvider::isOnlineChanged, this, &DesktopHomeState::recompute);
    // The pages exist at once, before start(), built from the connectivity state alone, since
    // cache and adverts are still empty.
    recompute();
}

void DesktopHomeState::setAdvertFetcher(AdvertFetcher fetcher)
{
    s_fetcher = std::move(fetcher);
}

void DesktopHomeState::setCurrentPage(int p)
{
    if (p == m_current)
        return;
    m_current = p;
    Q_EMIT currentPageChanged();
}

void DesktopHomeState::setHighlighted(int h)
{
    if (h == m_highlighted)
        return;
    m_highlighted = h;
    Q_EMIT highlightedChanged();
}

void DesktopHomeState::setCacheFolder(const QString &folder)
{
    // A folder that can't be made leaves m_folder empty, yet m_folderSet stays true, so start()
    // won't swap in the default folder.
    m_folder = AdvertCache::ensureFolder(folder);
    m_folderSet = true;
    refreshFiles();
}

QString DesktopHomeState::targetOf(int tile)
{
    switch (tile) {
    case 0: return QStringLiteral("CategoryScreen");
    case 1: return QStringLiteral("Contest");
    case 2: return QStringLiteral("SpelllingHomeScreen");
    case 3: return QStringLiteral("PracticeLeaderboard");
    default: return {};
    }
}

void DesktopHomeState::activate(int tile)
{
    const QString target = targetOf(tile);
    if (target.isEmpty())
        return;
    // The tile is highlighted before the screen is pushed.
    setHighlighted(tile);
    Navigator::instance()->push(target);
}

void DesktopHomeState::start()
{
    if (ConnectivityProvider *c = ConnectivityProvider::instance())
        c->startMonitoring();
    if (!m_folderSet)
        m_folder = AdvertCache::folder();
    refreshFiles();
    QPointer<DesktopHomeState> self(this);
    // A failed request leaves the previous adverts and cache alone; the QPointer drops a late
    // answer for a deleted state.
    auto done = [self](bool ok, QStringList images) {
        if (self && ok)
            self->setAdverts(images);
    };
    if (s_fetcher) {
        s_fetcher(this, done);
    } else {
        GetQuestionProvider::instance()->getAdvert([done](const QVariant &reply) {
            bool ok = false;
            const QStringList images = AdvertCache::advertImages(reply, &ok);
            done(ok, images);
        });
    }
}

void DesktopHomeState::setAdverts(const QStringList &images)
{
    m_adverts = images;
    // The clean-up waits for the list; an empty list deletes nothing.
    AdvertCache::cleanUp(m_folder, m_adverts);
    recompute();
}

void DesktopHomeState::refreshFiles()
{
    m_cached = AdvertCache::listFiles(m_folder);
    recompute();
}

void DesktopHomeState::recompute()
{
    // Stays unset, meaning unknown, when there is no connectivity provider.
    std::optional<bool> online;
    if (ConnectivityProvider *c = ConnectivityProvider::instance())
        online = c->isOnline();
    if (online)
        qCDebug(lcShell).noquote() << "network is true and file isnt empty is"
                           << ((*online && !m_cached.isEmpty()) ? "true" : "false");
    const auto d = CarouselSource::decide(online, m_cached, m_adverts,
                                          ServiceConfig::advertBaseUrl().toString(), m_folder);
    // An unchanged result emits nothing.
    if (d.pages == m_pages && d.caption == m_caption)
        return;
    m_pages = d.pages;
    m_caption = d.caption;
    // A current page past the new end returns to 0; with no pages this is a no-op.
    if (m_current >= m_pages.size())
        setCurrentPage(0);
    Q_EMIT pagesChanged();
}

void DesktopHomeState::keep(int page, const QByteArray &bytes)
{
    if (page < 0 || page >= m_pages.size())
        return;
    const QVariantMap p = m_pages.at(page).toMap();
    // Only download pages are stored, under the page's "name", which decide() took from a checked
    // advert name.
    if (p.value("kind").toString() != QLatin1String("download"))
        return;
    const bool ok = AdvertCache::store(m_folder, p.value("name").toString(), bytes);
    Q_EMIT kept(page, ok);
}
