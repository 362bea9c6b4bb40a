/*
 * Joins an error's message to the description text. A success or an empty message leaves the text
 * alone, and an empty text leaves the message alone.
 */
#include "devops/hlerrordescription.h"

HLErrorDescription::HLErrorDescription(const XwError &error, const QString &text)
    : error(error)
    , text(text)
{
}

QString HLErrorDescription::displayText() const
{
    if (error.isSuccess())
        return text;
    const QString message = error.text();
    if (message.isEmpty())
        return text;
    if (text.isEmpty())
        return message;
    // For example, text "Write" and message "Timeout" give "Write. Timeout!".
    return text + QStringLiteral(". ") + message + QLatin1Char('!');
}
