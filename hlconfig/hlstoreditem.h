#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "xwmeas/xwerror.h"

// Base of everything that reads or writes itself as a JSON object.
class HLJsonWriter;

class HLStoredItem
{
public:
    virtual ~HLStoredItem();

    // A non-empty key puts the item's JSON under that key of the root object.
    virtual QString storeKey() const { return QString(); }

    // A regular file stays intact until every byte of the new one is written;
    // devices and FIFOs are written straight. Loading reads at most
    // HLFile::MaxInputSize bytes.
    virtual void saveToFile(const QString &path, XwError &err) const;
    virtual void loadFromFile(const QString &path, XwError &err);

    // The bytes of a file as loadFromFile() reads them, with its errors.
    static QByteArray readFile(const QString &path, XwError &err);

    QByteArray saveToBytes() const;
    void loadFromBytes(const QByteArray &bytes, XwError &err);

    // Loads with the loading flag set; afterwards loading and modified are clear.
    void load(const QJsonObject &obj, XwError &err);
    // The same, but the item may take what it has loaded out of `obj`, so
    // that a whole file's JSON need not stay in memory beside everything
    // made from it.
    void loadTaking(QJsonObject &obj, XwError &err);
    void save(QJsonObject &obj) const { saveJson(obj); }

    bool isLoading() const { return m_loading; }
    bool isModified() const { return m_modified; }
    void notifyModified();

    static void loadChild(const QJsonObject &obj, HLStoredItem &child, const QString &key, XwError &err);
    // Takes the sub-object under `key` out of `obj` and lets the child take from it.
    static void loadChildTaking(QJsonObject &obj, HLStoredItem &child, const QString &key, XwError &err);
    static void saveChild(QJsonObject &obj, const HLStoredItem &child, const QString &key);

protected:
    virtual void loadJson(const QJsonObject &obj, XwError &err) = 0;
    // Items made of many large parts override this to free each part once loaded.
    virtual void loadJsonTaking(QJsonObject &obj, XwError &err) { loadJson(obj, err); }
    virtual void saveJson(QJsonObject &obj) const = 0;
    // Writes what saveJson() gives as text. Items of many large parts
    // override it to write each part as soon as it is made, instead of
    // building the whole JSON first.
    virtual void writeJson(HLJsonWriter &writer) const;
    static void writeChild(HLJsonWriter &writer, const HLStoredItem &child) { child.writeJson(writer); }
    virtual void modifiedHook() { }
    // Runs after every load, once the flags are cleared.
    virtual void loadFinished() { }

private:
    void loadFromDocument(QJsonDocument doc, XwError &err);
    void finishLoad();

    bool m_loading = false;
    bool m_modified = false;
};
