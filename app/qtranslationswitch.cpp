/*
 * Keeps one switch for the whole process. It offers System, Russian and English as checkable
 * actions, only one of which can be checked, and reloads every registered translation file when
 * one of them is triggered. Triggering an action reaches onLanguageChanged, which passes the
 * action's data to setLanguage. setLanguage removes each file's translator, loads it for the new
 * locale and installs it again when the load succeeds. Files with an empty directory are looked up
 * in m_dir when they load, so setTranslationsDir should come before setLanguage.
 */
#include "app/qtranslationswitch.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

QTranslationSwitch::QTranslationSwitch()
    : m_group(new QActionGroup(this))
    , m_system(new QAction(m_group))
    , m_russian(new QAction(QIcon(QStringLiteral(":/qtranslationswitch/lang/ru.png")), QString(), m_group))
    , m_english(new QAction(QIcon(QStringLiteral(":/qtranslationswitch/lang/en.png")), QString(), m_group))
{
    m_group->setExclusive(true);
    m_system->setObjectName(QStringLiteral("actionLanguageSystem"));
    m_russian->setObjectName(QStringLiteral("actionLanguageRussian"));
    m_english->setObjectName(QStringLiteral("actionLanguageEnglish"));
    // The data is compared with the language name in setLanguage and onLanguageChanged. Empty data
    // stands for the system language.
    m_system->setData(QString());
    m_russian->setData(QStringLiteral("ru"));
    m_english->setData(QStringLiteral("en"));
    for (QAction *a : actions())
        a->setCheckable(true);
    connect(m_group, &QActionGroup::triggered, this, &QTranslationSwitch::onLanguageChanged);
    // Gives the actions their texts before any language has been set.
    retranslate();
}

QTranslationSwitch *QTranslationSwitch::instance()
{
    // Created on the first call. Later calls return the same object.
    static QTranslationSwitch *sw = new QTranslationSwitch;
    return sw;
}

QList<QAction *> QTranslationSwitch::actions() const
{
    return {m_system, m_russian, m_english};
}

void QTranslationSwitch::setTranslationsDir(const QString &path)
{
    // A relative "translations" becomes the application directory plus "/translations". An
    // absolute path is kept as it is.
    m_dir = QDir::isRelativePath(path) ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + path : path;
    // The standard files are registered on the first call only. A later call just changes m_dir,
    // which files with an empty directory use at the next setLanguage.
    if (!m_standardFiles) {
        m_standardFiles = true;
        addTranslationFile(QStringLiteral("qt"));
        addTranslationFile(QStringLiteral("qtranslationswitch"));
    }
}

void QTranslationSwitch::addTranslationFile(const QString &baseName, const QString &dir)
{
    // The same base name and directory registered twice is ignored, but the same base name with
    // another directory gets its own translator. A file added after setLanguage stays unloaded
    // until the next setLanguage.
    for (const File &f : std::as_const(m_files)) {
        if (f.baseName == baseName && f.dir == dir)
            return;
    }
    m_files.append({new QTranslator(this), baseName, dir});
}

void QTranslationSwitch::setLanguage(const QString &name)
{
    m_language = name;
    const QLocale locale = name.isEmpty() ? QLocale::system() : QLocale(name);
    // Checks the action whose data equals the name; the exclusive group unchecks the rest. A name
    // such as "de" matches no action and leaves the current check as it was.
    for (QAction *a : actions()) {
        if (a->data().toString() == name)
            a->setChecked(true);
    }
    for (const File &f : std::as_const(m_files)) {
        // Removing the translator first keeps a file whose load fails for the new locale from
        // staying installed. With base "qt" and locale ru, the load looks for files such as
        // "qt_ru" in the directory.
        QCoreApplication::removeTranslator(f.translator);
        // A file that is missing leaves its domain untranslated; nothing to report.
        if (f.translator->load(locale, f.baseName, QStringLiteral("_"), f.dir.isEmpty() ? m_dir : f.dir))
            QCoreApplication::installTranslator(f.translator);
    }
    // The switch is not a widget, so it renews its own action texts directly.
    retranslate();
}

void QTranslationSwitch::onLanguageChanged(QAction *action)
{
    // Triggering the action that is already current does not reload every translator. A null
    // action is ignored.
    if (action && action->data().toString() != m_language)
        setLanguage(action->data().toString());
}

void QTranslationSwitch::retranslate()
{
    m_system->setText(tr("System"));
    m_system->setToolTip(tr("Set system language"));
    m_russian->setText(tr("Russian"));
    m_russian->setToolTip(tr("Set russian language"));
    m_english->setText(tr("English"));
    m_english->setToolTip(tr("Set english language"));
}
