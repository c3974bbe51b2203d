/*
 * Checks and cuts player names by characters rather than UTF-16 units, so a surrogate pair counts
 * once and is never split when a name is cut to kNameLimit.
 */
#include "playername.h"

namespace vexo {
namespace {

// Where the character at `at` ends: a surrogate pair is one character.
qsizetype nextCharacter(const QString& text, qsizetype at)
{
    // A high surrogate at the end, or without a low one after it, counts as one character alone.
    if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
        return at + 2;
    return at + 1;
}

int characters(const QString& text)
{
    int n = 0;
    for (qsizetype at = 0; at < text.size(); at = nextCharacter(text, at))
        ++n;
    return n;
}

} // namespace

QString withoutControls(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph)
            kept += c;
    }
    return kept;
}

QString nameRefusal(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Nothing Entered");
    if (characters(name) > kNameLimit)
        return QStringLiteral("Name Too Long");
    return {};
}

QString shownName(const QString& name)
{
    qsizetype end = 0;
    // Walks at most kNameLimit characters, so a name of 14 is cut after its 12th, and an emoji
    // takes two units but one step.
    for (int n = 0; n < kNameLimit && end < name.size(); ++n)
        end = nextCharacter(name, end);
    return name.left(end);
}

QString slotName(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("Vacant") : shownName(name).toUpper();
}

} // namespace vexo
