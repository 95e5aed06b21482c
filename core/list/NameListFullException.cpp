/*
 * Keeps the message and its UTF-8 form, which what() returns.
 */
#include "list/NameListFullException.h"

NameListFullException::NameListFullException()
    : m_message(QStringLiteral("おなまえリストシートに名前を追加できません!"))
    , m_utf8(m_message.toUtf8())
{
}
