/*
 * Keeps one encrypted key-value box as an append-only file of frames, with an in-memory index
 * built from it. open sets up the folder, then an exclusive lock file, then deals with any
 * leftover compaction file, and load replays the frames, later ones replacing or deleting earlier
 * ones, and truncates the file at the first frame that fails its length or checksum. put and
 * remove build a frame, append it at m_writePos and only then change the index. m_deleted counts
 * frames that no longer hold a live value, and maybeCompact copies the live frames into a
 * compaction file that is renamed over the box.
 */
#include "BoxFile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "BoxCodec.h"
#include "net/NetLog.h"

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {
const QString boxExtension = QStringLiteral(".box");

// Little-endian 32-bit read, the byte order of each frame's length and checksum; putU32 below
// writes the same layout.
quint32 readU32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

void putU32(char *p, quint32 v)
{
    p[0] = char(v & 0xff);
    p[1] = char((v >> 8) & 0xff);
    p[2] = char((v >> 16) & 0xff);
    p[3] = char((v >> 24) & 0xff);
}

void setFileError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Non-blocking: if another process holds the lock this fails at once instead of waiting, which
// open reports as the box being in use.
bool lockExclusive(QFile &f)
{
#ifdef Q_OS_WIN
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(f.handle()));
    OVERLAPPED ov = {};
    return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &ov);
#else
    return ::flock(f.handle(), LOCK_EX | LOCK_NB) == 0;
#endif
}

void unlock(QFile &f)
{
#ifdef Q_OS_WIN
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(f.handle()));
    OVERLAPPED ov = {};
    UnlockFileEx(h, 0, MAXDWORD, MAXDWORD, &ov);
#else
    ::flock(f.handle(), LOCK_UN);
#endif
}

bool syncToDisk(QFile &f)
{
    // Qt's buffer is flushed first, then the operating system is asked to put the data on disk.
    if (!f.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(f.handle()) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

// Replaces the target (rename over an existing file).
bool replaceFile(const QString &from, const QString &to)
{
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing.
    std::filesystem::rename(std::filesystem::path(from.toStdWString()), std::filesystem::path(to.toStdWString()), ec);
    return !ec;
}

bool isAscii(const char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (quint8(p[i]) >= 0x80)
            return false;
    return true;
}

// Unbuffered means Qt keeps no written bytes of its own, so seek, write and resize act on the file
// itself.
constexpr QIODevice::OpenMode boxMode = QIODevice::ReadWrite | QIODevice::Unbuffered;

// The box's files are the student's own: readable and writable by their owner alone.
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// A folder needs the execute bit for its owner to enter it.
constexpr QFileDevice::Permissions ownerOnlyFolder = ownerOnly | QFileDevice::ExeOwner;

// Opens (creating owner-only when missing) and takes away what others could read of a
// file left by an earlier version.
bool openOwnerOnly(QFile &f, QIODevice::OpenMode mode)
{
    // These permissions take effect only when open creates the file.
    if (!f.open(mode, ownerOnly))
        return false;
#ifndef Q_OS_WIN
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (f.permissions() & others)
        f.setPermissions(ownerOnly);
#endif
    return true;
}

// The box folder; a folder made here is the owner's alone.
bool makeFolder(const QString &folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).absolutePath();
    if (!QDir().mkpath(parent))
        return false;
    // If mkdir fails because the folder appeared meanwhile, the second check still counts it as
    // made.
    return QDir().mkdir(folder, ownerOnlyFolder) || QFileInfo(folder).isDir();
}
} // namespace

QString BoxFile::boxPath(const QString &folder, const QString &name)
{
    // The name is lowercased, so "Notes" and "notes" share one file, folder/notes.box.
    return QDir::cleanPath(folder) + QLatin1Char('/') + name.toLower() + boxExtension;
}

QString BoxFile::compactionPath(const QString &folder, const QString &name)
{
    return boxPath(folder, name) + QLatin1Char('c');
}

QString BoxFile::lockPath(const QString &folder, const QString &name)
{
    return QDir::cleanPath(folder) + QLatin1Char('/') + name.toLower() + QStringLiteral(".lock");
}

// A text key is stored as byte 1, the UTF-8 length in one byte, then the bytes: "ab" becomes 01 02
// 61 62. The one-byte length is why keys over 255 bytes are refused, with an empty array returned
// and the error set.
QByteArray BoxFile::textKey(const QString &key, QString *error)
{
    const QByteArray utf8 = key.toUtf8();
    if (utf8.size() > 255) {
        setFileError(error, QStringLiteral("Cannot write, the key is longer than 255 bytes."));
        return {};
    }
    QByteArray stored;
    stored.reserve(2 + utf8.size());
    stored.append(char(1));
    stored.append(char(utf8.size()));
    stored.append(utf8);
    return stored;
}

BoxFile::BoxFile(const QString &folder, const QString &name, const QByteArray &key)
    : m_folder(QDir::cleanPath(folder)), m_name(name.toLower()), m_key(key), m_keyCrc(BoxCrypto::keyCrc(key)),
      m_cipher(key)
{
}

BoxFile::~BoxFile()
{
    m_file.close();
    // The lock is released only if open took it.
    if (m_locked)
        unlock(m_lock);
    m_lock.close();
}

std::unique_ptr<BoxFile> BoxFile::open(const QString &folder, const QString &name, const QByteArray &key,
                                       QString *error)
{
    // Checked before anything touches the disk.
    if (key.size() != 32) {
        setFileError(error, QStringLiteral("The encryption key has to be a 32 byte (256 bit) array."));
        return nullptr;
    }
    std::unique_ptr<BoxFile> box(new BoxFile(folder, name, key));
    if (!makeFolder(box->m_folder)) {
        setFileError(error, QStringLiteral("Could not create the box folder %1.").arg(box->m_folder));
        return nullptr;
    }

    // The lock comes first: a second opener must not touch the files of a box in use
    // (it could remove the compaction file that the holder is writing).
    box->m_lock.setFileName(lockPath(folder, name));
    // Truncated: the lock file holds no data, only the lock on it matters.
    if (!openOwnerOnly(box->m_lock, QIODevice::WriteOnly | QIODevice::Truncate)) {
        setFileError(error, QStringLiteral("Could not open the lock file %1: %2").arg(box->m_lock.fileName(),
                                                                                 box->m_lock.errorString()));
        return nullptr;
    }
    if (!lockExclusive(box->m_lock)) {
        setFileError(error, QStringLiteral("The box \"%1\" is already open in another process.").arg(box->m_name));
        return nullptr;
    }
    box->m_locked = true;

    const QString boxFile = boxPath(folder, name);
    const QString compaction = compactionPath(folder, name);
    // With a box file present, a compaction file is an unfinished copy and is dropped; with only
    // the compaction file present, it is renamed into place as the box.
    if (QFileInfo::exists(boxFile)) {
        if (QFileInfo::exists(compaction))
            QFile::remove(compaction);
    } else if (QFileInfo::exists(compaction)) {
        qCDebug(lcBox).noquote() << "Restoring compacted file.";
        if (!replaceFile(compaction, boxFile)) {
            setFileError(error, QStringLiteral("Could not restore the compacted box file %1.").arg(compaction));
            return nullptr;
        }
    }

    box->m_file.setFileName(boxFile);
    if (!openOwnerOnly(box->m_file, boxMode)) {
        setFileError(error, QStringLiteral("Could not open the box file %1: %2").arg(boxFile, box->m_file.errorString()));
        return nullptr;
    }
    // Returning null destroys box, whose destructor releases the lock taken above.
    if (!box->load(error))
        return nullptr;
    return box;
}

bool BoxFile::decodeKey(const char *frame, quint32 length, QByteArray &storedKey, const char *&value,
                        qsizetype &valueSize, QString &reason)
{
    // Between the length field and the CRC: key type, key, then the value (if any).
    const char *p = frame + 4;
    // end stops before the four-byte CRC, so the key and value are sought only between the length
    // field and the checksum; an 8-byte frame has nothing there and is refused.
    const char *end = frame + length - 4;
    if (p >= end) {
        reason = QStringLiteral("The key runs past the frame.");
        return false;
    }
    const quint8 keyType = quint8(*p);
    qsizetype keySize;
    if (keyType == 0) {
        // Type 0 is the type byte and a four-byte integer key.
        keySize = 5;
    } else if (keyType == 1) {
        if (end - p < 2) {
            reason = QStringLiteral("The key runs past the frame.");
            return false;
        }
        // Type 1 is the type byte, a length byte and that many UTF-8 bytes, so a 3-byte text key
        // takes 5.
        keySize = 2 + quint8(p[1]);
    } else {
        reason = QStringLiteral("Unsupported key type. Frame might be corrupted.");
        return false;
    }
    if (end - p < keySize) {
        reason = QStringLiteral("The key runs past the frame.");
        return false;
    }
    // Points into the frame: load() keeps a copy of the key only where it stays.
    storedKey = QByteArray::fromRawData(p, keySize);
    // Only non-ASCII keys go through the decoder, since ASCII is always valid UTF-8; the decoded
    // text is discarded, only the error flag counts.
    if (keyType == 1 && !isAscii(p + 2, keySize - 2)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(QByteArrayView(p + 2, keySize - 2));
        if (utf8.hasError()) {
            reason = QStringLiteral("Invalid UTF-8 key.");
            return false;
        }
    }
    p += keySize;
    value = p;
    valueSize = end - p; // none: a deletion
    return true;
}

bool BoxFile::decodeValue(const char *p, qsizetype valueSize, QVariant &value, QString &reason)
{
    QByteArray &plain = m_plain;
    // The first 16 bytes are the IV and the rest ciphertext; under 32 bytes there is no room for a
    // vector plus one block. m_plain is reused from frame to frame.
    if (valueSize < 32 || !m_cipher.decrypt(p + 16, valueSize - 16, reinterpret_cast<const unsigned char *>(p), plain)) {
        reason = QStringLiteral("Invalid or corrupted pad block");
        return false;
    }
    BoxReader reader(plain.constData(), plain.size());
    if (!reader.readValue(value)) {
        reason = reader.error();
        return false;
    }
    return true;
}

bool BoxFile::load(QString *error)
{
    const QByteArray data = m_file.readAll();
    if (m_file.error() != QFileDevice::NoError) {
        setFileError(error, QStringLiteral("Could not read the box file %1: %2").arg(m_file.fileName(), m_file.errorString()));
        return false;
    }
    const char *base = data.constData();
    const qint64 size = data.size();
    qint64 pos = 0;
    // The index is made as large as the frames need, and their keys get one block.
    qsizetype frames = 0;
    qint64 keyBytes = 0;
    // A first pass reads only length fields to count frames, capped at 2^20, and sum key sizes,
    // without checking CRCs; it stops where a length is below 8 or runs past the end, and its
    // totals size the index and the key block.
    for (qint64 at = 0; at + 6 <= size && frames < (1 << 20); ++frames) {
        const quint32 length = readU32(base + at);
        if (length < 8 || qint64(length) > size - at)
            break;
        keyBytes += quint8(base[at + 4]) == 0 ? 5 : 2 + quint8(base[at + 5]);
        at += length;
    }
    m_entries.reserve(frames);
    // Capped at the file size, because corrupt length and key bytes in the first pass can add up
    // to more than the file holds.
    m_keyStore = QByteArray(qsizetype(std::min<qint64>(keyBytes, size)), Qt::Uninitialized);
    m_keyStoreUsed = 0;
    while (pos < size) {
        const qint64 remaining = size - pos;
        if (remaining < 4)
            break;
        const quint32 length = readU32(base + pos);
        // A length below 8 or past the end, or a CRC mismatch, ends the scan: the rest of the file
        // is treated as a torn or corrupt tail and cut off below.
        if (length < 8 || qint64(length) - 4 > remaining - 4)
            break;
        const quint32 stored = readU32(base + pos + length - 4);
        if (BoxCrypto::crc32(m_keyCrc, base + pos, length - 4) != stored)
            break;
        QByteArray key;
        const char *valueAt = nullptr;
        qsizetype valueSize = 0;
        QString reason;
        // A frame that passes its CRC but does not decode (a key or value type this
        // build does not know, bad padding) is whole: it is skipped and counted as dead,
        // so that every later frame is kept and the next compaction drops it.
        const auto skip = [&] {
            qWarning().noquote() << QStringLiteral("Skipping an undecodable frame at offset %1 of box \"%2\": %3")
                                        .arg(pos)
                                        .arg(m_name, reason);
            ++m_deleted;
            pos += length;
        };
        if (!decodeKey(base + pos, length, key, valueAt, valueSize, reason)) {
            skip();
            continue;
        }
        // A frame with a key and no value is a deletion; m_deleted grows only when it removed a
        // live key.
        if (valueSize == 0) {
            if (m_entries.remove(key))
                ++m_deleted;
            pos += length;
            continue;
        }
        // A new key's value is decoded where the index keeps it; one that replaces a
        // value is decoded aside, so that the old one stays if it does not decode.
        key = keptKey(key);
        // operator[] inserts a default Entry for a new key, which is how the length of 0 detects
        // it.
        Entry &slot = m_entries[key];
        if (slot.length == 0) { // a frame is never shorter than 8 bytes: the key is new
            if (!decodeValue(valueAt, valueSize, slot.value, reason)) {
                m_entries.remove(key);
                skip();
                continue;
            }
            attach(slot.value, key);
        } else {
            QVariant value;
            if (!decodeValue(valueAt, valueSize, value, reason)) {
                skip();
                continue;
            }
            attach(value, key);
            slot.value = std::move(value);
            // The earlier frame of this key is now dead.
            ++m_deleted;
        }
        slot.offset = pos;
        slot.length = length;
        pos += length;
    }
    // m_writePos is the end of the last good frame, where the next append goes.
    m_writePos = pos;
    if (pos < size) {
        qCDebug(lcBox).noquote() << "Recovering corrupted box.";
        // Cutting the tail keeps later frames from landing behind bytes that would stop the next
        // load before them.
        if (!m_file.resize(pos)) {
            setFileError(error, QStringLiteral("Could not truncate the box file %1: %2").arg(m_file.fileName(),
                                                                                        m_file.errorString()));
            return false;
        }
    }
    return true;
}

// A key of the file being read, as the index keeps it: in the key block while it has
// room (the block is written only here, and never grows), else a copy of its own.
QByteArray BoxFile::keptKey(const QByteArray &key)
{
    if (m_keyStore.size() - m_keyStoreUsed < key.size())
        return QByteArray(key.constData(), key.size());
    char *at = m_keyStore.data() + m_keyStoreUsed;
    std::memcpy(at, key.constData(), size_t(key.size()));
    m_keyStoreUsed += key.size();
    // The index key points into m_keyStore, which is not resized after load sets it up, so the
    // pointer stays valid.
    return QByteArray::fromRawData(at, key.size());
}

void BoxFile::attach(QVariant &value, const QByteArray &storedKey) const
{
    // Only user types can have a registered adapter; built-in kinds are left as they are.
    if (value.typeId() < QMetaType::User)
        return;
    const int typeId = BoxAdapters::typeIdFor(value.metaType());
    if (typeId < 0)
        return;
    // The adapter gets the key as text: a text key's UTF-8, or an integer key in decimal, so 00 2A
    // 00 00 00 becomes "42".
    const QString key = storedKey.at(0) == 1 ? QString::fromUtf8(storedKey.constData() + 2, storedKey.size() - 2)
                                             : QString::number(readU32(storedKey.constData() + 1));
    BoxAdapters::forTypeId(typeId)->attach(value, m_name, key);
}

const BoxFile::Entry *BoxFile::find(const QByteArray &storedKey) const
{
    // The pointer points into the index and holds only until the index next changes.
    auto it = m_entries.constFind(storedKey);
    return it == m_entries.cend() ? nullptr : &*it;
}

bool BoxFile::buildFrame(const QByteArray &storedKey, const QVariant *value, QByteArray &frame, QString *error)
{
    frame.clear();
    // Four placeholder bytes for the length, filled in once the frame size is known.
    frame.append(4, '\0');
    frame.append(storedKey);
    if (value) {
        BoxWriter writer;
        if (!writer.writeValue(*value, error))
            return false;
        unsigned char iv[16];
        if (!BoxCrypto::randomBytes(iv, 16)) {
            setFileError(error, QStringLiteral("Could not get random bytes for the initialisation vector."));
            return false;
        }
        frame.append(reinterpret_cast<const char *>(iv), 16);
        if (!m_cipher.encrypt(writer.buffer(), iv, frame)) {
            setFileError(error, QStringLiteral("Could not encrypt the value."));
            return false;
        }
    }
    // The length counts the whole frame with its CRC: text key "ab" with a 20-byte encoded value
    // gives 4 + 4 + 16 + 32 + 4 = 60, and its deletion frame is 4 + 4 + 4 = 12.
    const qsizetype length = frame.size() + 4;
    putU32(frame.data(), quint32(length));
    // The CRC covers the length field as well and is seeded with the key's CRC.
    const quint32 crc = BoxCrypto::crc32(m_keyCrc, frame.constData(), frame.size());
    frame.append(4, '\0');
    putU32(frame.data() + length - 4, crc);
    return true;
}

bool BoxFile::append(const QByteArray &frame, QString *error)
{
    if (!m_file.isOpen()) {
        setFileError(error, QStringLiteral("The box file %1 is not open.").arg(m_file.fileName()));
        return false;
    }
    qint64 written = -1;
    // Writes at m_writePos, not at the file's end; m_writePos is not moved here, callers advance
    // it only after success.
    if (!m_file.seek(m_writePos) || (written = m_file.write(frame)) != frame.size()) {
        const QString why = written >= 0
            ? QStringLiteral("only %1 of %2 bytes were written").arg(written).arg(frame.size())
            : m_file.errorString();
        // Nothing of a failed write may stay behind the last good frame.
        m_file.resize(m_writePos);
        setFileError(error, QStringLiteral("Could not write to the box file %1: %2").arg(m_file.fileName(), why));
        return false;
    }
    return true;
}

bool BoxFile::put(const QByteArray &storedKey, const QVariant &value, QString *error)
{
    QByteArray frame;
    if (!buildFrame(storedKey, &value, frame, error) || !append(frame, error))
        return false;
    QVariant stored = value;
    attach(stored, storedKey);
    // The offset is m_writePos before it is advanced past this frame.
    const Entry entry{std::move(stored), m_writePos, quint32(frame.size())};
    auto it = m_entries.find(storedKey);
    if (it != m_entries.end()) {
        *it = entry;
        // The replaced frame is now dead.
        ++m_deleted;
    } else {
        m_entries.insert(storedKey, entry);
    }
    m_writePos += frame.size();
    maybeCompact();
    return true;
}

bool BoxFile::remove(const QByteArray &storedKey, QString *error)
{
    // Removing a missing key succeeds without writing a frame.
    if (!m_entries.contains(storedKey))
        return true;
    QByteArray frame;
    if (!buildFrame(storedKey, nullptr, frame, error) || !append(frame, error))
        return false;
    m_entries.remove(storedKey);
    ++m_deleted;
    m_writePos += frame.size();
    maybeCompact();
    return true;
}

void BoxFile::maybeCompact()
{
    const qsizetype live = m_entries.size();
    // Compaction needs more than compactionMinDeleted dead frames and, while keys remain, a
    // dead-to-live ratio above compactionMinRatio; an empty index passes on the count alone. A
    // failure is only logged, since the write that led here already succeeded.
    if (m_deleted <= compactionMinDeleted)
        return;
    if (live > 0 && double(m_deleted) / double(live) <= compactionMinRatio)
        return;
    QString error;
    if (!compact(&error))
        qWarning().noquote() << error;
}

bool BoxFile::compact(QString *error)
{
    // Guards against re-entry; the Done destructor clears the flag on every return path.
    if (m_compacting)
        return true;
    m_compacting = true;
    struct Done
    {
        bool &flag;
        ~Done() { flag = false; }
    } done{m_compacting};

    std::vector<Entry *> frames;
    frames.reserve(m_entries.size());
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        frames.push_back(&it.value());
    // Sorted by offset, so the old file is read once front to back and live frames keep their
    // order.
    std::sort(frames.begin(), frames.end(), [](const Entry *a, const Entry *b) { return a->offset < b->offset; });

    const QString target = compactionPath(m_folder, m_name);
    QFile out(target);
    if (!openOwnerOnly(out, QIODevice::WriteOnly | QIODevice::Truncate)) {
        setFileError(error, QStringLiteral("Could not compact box: %1").arg(out.errorString()));
        return false;
    }
    const auto fail = [&](const QString &text) {
        out.close();
        QFile::remove(target);
        setFileError(error, text);
        return false;
    };

    // The old file is read forward in chunks; frames are copied unchanged.
    QByteArray window;
    qint64 windowStart = 0;
    QByteArray pending;
    std::vector<qint64> newOffsets;
    newOffsets.reserve(frames.size());
    qint64 written = 0;
    for (const Entry *e : frames) {
        // When the frame is not wholly in the window, the part from the frame's start is kept if
        // the frame begins inside it, otherwise the window is emptied; reading resumes right after
        // what is kept until the frame fits. With a window over offsets 0 to 99, a frame at 80 of
        // length 40 keeps 20 bytes and reads on from 100.
        if (e->offset < windowStart || e->offset + e->length > windowStart + window.size()) {
            if (e->offset >= windowStart && e->offset <= windowStart + window.size()) {
                window.remove(0, e->offset - windowStart);
            } else {
                window.clear();
            }
            windowStart = e->offset;
            if (!m_file.seek(windowStart + window.size()))
                return fail(QStringLiteral("Could not compact box: Unexpected EOF."));
            while (window.size() < qint64(e->length)) {
                const QByteArray chunk = m_file.read(compactionChunk);
                if (chunk.isEmpty())
                    return fail(QStringLiteral("Could not compact box: Unexpected EOF."));
                window.append(chunk);
            }
        }
        pending.append(window.constData() + (e->offset - windowStart), e->length);
        newOffsets.push_back(written);
        written += e->length;
        // Output goes out in batches of at least compactionChunk bytes.
        if (pending.size() >= compactionChunk) {
            if (out.write(pending) != pending.size())
                return fail(QStringLiteral("Could not compact box: %1").arg(out.errorString()));
            pending.clear();
        }
    }
    // The copy is synced to disk before it is renamed over the box.
    if ((!pending.isEmpty() && out.write(pending) != pending.size()) || !syncToDisk(out))
        return fail(QStringLiteral("Could not compact box: %1").arg(out.errorString()));
    out.close();

    const QString boxFile = m_file.fileName();
    m_file.close();
    if (!replaceFile(target, boxFile)) {
        QFile::remove(target);
        // After a failed rename the original file is reopened, and the index offsets are still its
        // own.
        m_file.open(boxMode);
        setFileError(error, QStringLiteral("Could not compact box: the compacted file could not replace %1.").arg(boxFile));
        return false;
    }
    // New offsets are set only after the rename, so on any earlier failure the index still matches
    // the old file.
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i]->offset = newOffsets[i];
    m_writePos = written;
    // Every copied frame is live, so the dead count restarts at zero.
    m_deleted = 0;
    if (!m_file.open(boxMode)) {
        setFileError(error, QStringLiteral("Could not reopen the box file %1: %2").arg(boxFile, m_file.errorString()));
        return false;
    }
    return true;
}
