#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QTranslator;

// Switches the application's language at run time. Each registered
// translation file gets its own translator; switching reloads all of them for
// the new locale, which sends every widget a language-change event.
class QTranslationSwitch : public QObject
{
    Q_OBJECT
public:
    static QTranslationSwitch *instance();

    // A relative path is taken relative to the application's directory.
    // Registers the standard files "qt" and "qtranslationswitch" once.
    void setTranslationsDir(const QString &path);
    QString translationsDir() const { return m_dir; }

    // An empty directory means the translations directory.
    void addTranslationFile(const QString &baseName, const QString &dir = QString());

    QList<QAction *> actions() const;
    QString language() const { return m_language; }

public Q_SLOTS:
    // Empty: the system language; otherwise a locale name such as "ru".
    void setLanguage(const QString &name);
    void onLanguageChanged(QAction *action);

private:
    QTranslationSwitch();
    void retranslate();

    struct File
    {
        QTranslator *translator;
        QString baseName;
        QString dir;
    };

    QActionGroup *m_group;
    QAction *m_system;
    QAction *m_russian;
    QAction *m_english;
    QList<File> m_files;
    QString m_dir;
    QString m_language;
    bool m_standardFiles = false;
};
