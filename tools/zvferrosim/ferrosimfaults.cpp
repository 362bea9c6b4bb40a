/*
 * Parses the comma-separated fault list into an existing FerroSimFaults, so fields whose keys are
 * not named keep the values they already hold. Each item is split at its first '=' into a trimmed
 * key and an untrimmed value. The first item that matches no rule stops parsing and fills `error`.
 */
#include "tools/zvferrosim/ferrosimfaults.h"

#include <QStringList>

bool FerroSimFaults::parse(const QString &text, FerroSimFaults &f, QString &error)
{
    // SkipEmptyParts lets an empty text or doubled commas pass with nothing set. An item of only
    // spaces is not empty, though: its key is empty, so it fails.
    for (const QString &item : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? item.trimmed() : item.left(eq).trimmed();
        // Without '=', the value is empty and toInt fails. Numeric keys therefore need a value,
        // while "type", "str", "tail" and "only" accept any value, even an empty one.
        const QString value = eq < 0 ? QString() : item.mid(eq + 1);
        bool ok = true;
        const int n = value.toInt(&ok);
        // Negative percentages are accepted here; for main, a negative value means the fault is
        // off.
        if (key == QLatin1String("error-at") && ok)
            f.errorAt = n;
        else if (key == QLatin1String("error-nocode-at") && ok)
            f.errorNoCodeAt = n;
        else if (key == QLatin1String("code") && ok)
            f.errorCode = n;
        else if (key == QLatin1String("type"))
            f.errorType = value;
        else if (key == QLatin1String("str"))
            f.errorStr = value;
        else if (key == QLatin1String("exit") && ok)
            f.exitCode = n;
        else if (key == QLatin1String("exit-at") && ok)
            f.exitAt = n;
        else if (key == QLatin1String("crash-at") && ok)
            f.crashAt = n;
        else if (key == QLatin1String("hang-at") && ok)
            f.hangAt = n;
        else if (key == QLatin1String("ignore-term") && eq < 0)
            f.ignoreTerm = true;
        else if (key == QLatin1String("malformed") && eq < 0)
            f.malformed = true;
        else if (key == QLatin1String("long-line") && ok && n >= 0)
            f.longLine = n;
        else if (key == QLatin1String("stderr") && ok && n >= 0)
            f.stderrBytes = n;
        else if (key == QLatin1String("tail"))
            f.tail = value;
        else if (key == QLatin1String("only"))
            f.only = value;
        else if (key == QLatin1String("no-handover") && eq < 0)
            f.noHandover = true;
        else {
            // The message quotes the whole item as written, spaces included.
            error = QStringLiteral("bad fault '%1'").arg(item);
            return false;
        }
    }
    return true;
}
