#pragma once

#include <QObject>

#include "xwmeas/xwerror.h"

class HLConfig;

// Connects the configuration document to the user's .zvcfg files and keeps
// the working configuration in the settings between runs.
class ZvConfigStorage : public QObject
{
    Q_OBJECT
public:
    explicit ZvConfigStorage(QObject *parent = nullptr);

    HLConfig *config() const { return m_config; }

    // Start-up: the document from "LastConfig"; any failure leaves it empty.
    void restoreLast();
    // Close: the document into "LastConfig".
    void saveLast();

    // ".zvcfg" is appended unless the path already ends with it exactly.
    static QString withExtension(const QString &path);
    static QString fileFilter();

    // The path last chosen to save or load the document; empty if none.
    QString lastFile() const;

    // Loads the document from `path`; on any error the document is left
    // exactly as it was.
    void loadFile(const QString &path, XwError &err);

public Q_SLOTS:
    void createNew();
    // Each asks for a file; true when a file was written or loaded.
    bool saveToFile();
    bool loadFromFile();

private:
    HLConfig *m_config;
};
