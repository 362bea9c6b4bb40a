/*
 * Runs the load and save path shared by every stored item. Loading goes from a file or bytes to a
 * parsed document, unwraps the storeKey sub-object when there is one, and calls loadTaking.
 * loadTaking sets m_loading so change notifications are dropped, then clears both flags and calls
 * loadFinished. Saving streams through HLJsonWriter, wrapping under storeKey when there is one,
 * and files go through HLFile.
 */
#include "hlconfig/hlstoreditem.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include "hlconfig/hlerrors.h"
#include "hlconfig/hlfile.h"
#include "hlconfig/hljsonwriter.h"

HLStoredItem::~HLStoredItem() = default;

void HLStoredItem::notifyModified()
{
    // Changes made while loading are part of the load, not edits.
    if (m_loading)
        return;
    m_modified = true;
    modifiedHook();
}

void HLStoredItem::load(const QJsonObject &obj, XwError &err)
{
    m_loading = true;
    loadJson(obj, err);
    finishLoad();
}

void HLStoredItem::loadTaking(QJsonObject &obj, XwError &err)
{
    m_loading = true;
    loadJsonTaking(obj, err);
    finishLoad();
}

void HLStoredItem::finishLoad()
{
    m_loading = false;
    m_modified = false;
    loadFinished();
}

void HLStoredItem::loadChild(const QJsonObject &obj, HLStoredItem &child, const QString &key, XwError &err)
{
    // A key that is missing or not an object loads the child from an empty object.
    child.load(obj.value(key).toObject(), err);
}

void HLStoredItem::loadChildTaking(QJsonObject &obj, HLStoredItem &child, const QString &key, XwError &err)
{
    QJsonObject sub = obj.take(key).toObject();
    child.loadTaking(sub, err);
}

void HLStoredItem::saveChild(QJsonObject &obj, const HLStoredItem &child, const QString &key)
{
    QJsonObject sub;
    child.save(sub);
    obj.insert(key, sub);
}

void HLStoredItem::writeJson(HLJsonWriter &writer) const
{
    QJsonObject obj;
    saveJson(obj);
    writer.object(obj);
}

QByteArray HLStoredItem::saveToBytes() const
{
    HLJsonWriter writer;
    const QString key = storeKey();
    // With the key Config the output is {"Config":{...}}; without a key it is the item's object
    // alone.
    if (key.isEmpty()) {
        writeJson(writer);
    } else {
        writer.beginObject();
        writer.key(key);
        writeJson(writer);
        writer.endObject();
    }
    return writer.take();
}

void HLStoredItem::loadFromBytes(const QByteArray &bytes, XwError &err)
{
    if (err.isError())
        return;
    loadFromDocument(QJsonDocument::fromJson(bytes), err);
}

void HLStoredItem::loadFromDocument(QJsonDocument doc, XwError &err)
{
    // Text that fails to parse gives a null document, which also lands here as InvalidFormat.
    if (!doc.isObject()) {
        err = HLErrors::error(HLErrors::InvalidFormat);
        return;
    }
    QJsonObject root = doc.object();
    // The root now holds the only reference, so the item can free each
    // part it has loaded.
    doc = QJsonDocument();
    const QString key = storeKey();
    if (key.isEmpty()) {
        loadTaking(root, err);
        return;
    }
    if (!root.value(key).isObject()) {
        err = HLErrors::error(HLErrors::InvalidFormat);
        return;
    }
    QJsonObject sub = root.take(key).toObject();
    // Dropping the root leaves sub as the only holder of the item's data.
    root = QJsonObject();
    loadTaking(sub, err);
}

void HLStoredItem::saveToFile(const QString &path, XwError &err) const
{
    if (err.isError())
        return;
    // The target's directory is created if it is missing, before the save.
    QDir().mkpath(QFileInfo(path).absolutePath());
    switch (HLFile::save(path, saveToBytes())) {
    case HLFile::Result::Done:
        return;
    case HLFile::Result::CannotCreate:
        err = HLErrors::error(HLErrors::CannotCreateFile, path);
        return;
    // Any other failure, including failing to open the target, is reported as a write error.
    default:
        err = HLErrors::error(HLErrors::CannotWriteFile, path);
        return;
    }
}

void HLStoredItem::loadFromFile(const QString &path, XwError &err)
{
    QByteArray bytes = readFile(path, err);
    if (err.isError())
        return;
    // The file's bytes go once parsed.
    QJsonDocument doc = QJsonDocument::fromJson(bytes);
    bytes.clear();
    loadFromDocument(std::move(doc), err);
}

QByteArray HLStoredItem::readFile(const QString &path, XwError &err)
{
    if (err.isError())
        return {};
    QByteArray bytes;
    switch (HLFile::read(path, HLFile::MaxInputSize, bytes)) {
    case HLFile::Result::Done:
        return bytes;
    case HLFile::Result::TooLarge:
        err = HLErrors::error(HLErrors::FileTooLarge, path);
        return {};
    case HLFile::Result::CannotRead:
        err = HLErrors::error(HLErrors::CannotReadFile, path);
        return {};
    // CannotOpen and any other result become the open error.
    default:
        err = HLErrors::error(HLErrors::CannotOpenFile, path);
        return {};
    }
}
