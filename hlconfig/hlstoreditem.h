#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "xwmeas/xwerror.h"

// Base of everything that reads or writes itself as a JSON object.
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
    void save(QJsonObject &obj) const { saveJson(obj); }

    bool isLoading() const { return m_loading; }
    bool isModified() const { return m_modified; }
    void notifyModified();

    static void loadChild(const QJsonObject &obj, HLStoredItem &child, const QString &key, XwError &err);
    static void saveChild(QJsonObject &obj, const HLStoredItem &child, const QString &key);

protected:
    virtual void loadJson(const QJsonObject &obj, XwError &err) = 0;
    virtual void saveJson(QJsonObject &obj) const = 0;
    virtual void modifiedHook() { }
    // Runs after every load, once the flags are cleared.
    virtual void loadFinished() { }

private:
    bool m_loading = false;
    bool m_modified = false;
};
